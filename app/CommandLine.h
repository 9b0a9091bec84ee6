// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace app {

// What the editor's command line asks for.
struct CommandLine {
  enum class Request { Edit, Help, Version, Refuse };
  Request request = Request::Edit;
  QStringList files;  // Edit: the file names in the order given
  QString refused;    // Refuse: the option the program does not know, or one without its value
  QString language;   // Edit: the language asked for with --language, empty for the system's
};

// The arguments after the program's name. "--language CODE" (or "--language=CODE") chooses
// the window's language. The first of "--help" ("-h"), "--version" and an unknown option
// decides; "--" ends the options, so that a name may start with "-"; a lone
// "-" is a name.
[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

// The answer to a request that ends the program at once, before any window.
struct Answer {
  std::string out;
  std::string err;
  int exitCode = 0;
};
[[nodiscard]] Answer answerOf(const CommandLine& line);

}  // namespace app

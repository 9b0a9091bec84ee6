// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#include "app/CommandLine.h"

#include "app/ZarvelVersion.h"
#include "platform/Paths.h"

namespace app {

namespace {

// The exit code of a command line the program cannot follow, as elsewhere.
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Usage: zarvel [FILE]\n"
    "Zarvel edits and rolls random W:A scheme files (.wsc).\n"
    "\n"
    "Opens FILE, a scheme file, in the editor; a copy that runs already takes the\n"
    "file and comes to the front. The editor lives in the game's folder, beside\n"
    "WA.exe, and saves into User/Schemes/ there.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "      --language CODE\n"
    "                 show the window in this language (de, en, es, fr, pl, ru);\n"
    "                 without it, the system's language, or English\n"
    "  --             end of options: a FILE that follows may start with '-'\n";

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  CommandLine line;
  bool options = true;
  const QString languageOption = QStringLiteral("--language");
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& word = arguments[i];
    if (!options || !word.startsWith(u'-') || word == QStringLiteral("-")) {
      line.files.push_back(word);
    } else if (word == QStringLiteral("--")) {
      options = false;
    } else if (word == QStringLiteral("--help") || word == QStringLiteral("-h")) {
      return {CommandLine::Request::Help, {}, {}, {}};
    } else if (word == QStringLiteral("--version")) {
      return {CommandLine::Request::Version, {}, {}, {}};
    } else if (word.startsWith(languageOption + u'=')) {
      line.language = word.mid(languageOption.size() + 1);
      if (line.language.isEmpty()) return {CommandLine::Request::Refuse, {}, word, {}};
    } else if (word == languageOption) {
      if (i + 1 == arguments.size() || arguments[i + 1].isEmpty()) {
        return {CommandLine::Request::Refuse, {}, word, {}};
      }
      line.language = arguments[++i];
    } else {
      return {CommandLine::Request::Refuse, {}, word, {}};
    }
  }
  return line;
}

Answer answerOf(const CommandLine& line) {
  switch (line.request) {
    case CommandLine::Request::Help:
      return {kUsage, {}, 0};
    case CommandLine::Request::Version: {
      const ProgramVersion& v = kProgramVersion;
      return {"Zarvel " + std::to_string(v.major) + '.' + std::to_string(v.minor) + '.' +
                  std::to_string(v.revision) + '\n',
              {},
              0};
    }
    case CommandLine::Request::Refuse:
      if (line.refused.startsWith(QStringLiteral("--language"))) {
        return {{},
                "zarvel: option '--language' needs a language code, such as de\n"
                "Try 'zarvel --help' for more information.\n",
                kUsageError};
      }
      // Told back as typed, every byte of it.
      return {{},
              "zarvel: unknown option '" + platform::toPathBytes(line.refused).toStdString() +
                  "'\nTry 'zarvel --help' for more information.\n",
              kUsageError};
    case CommandLine::Request::Edit:
      break;
  }
  return {};
}

}  // namespace app

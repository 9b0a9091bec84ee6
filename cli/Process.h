// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <string>
#include <vector>

#include "cli/Console.h"
#include "cli/Output.h"

namespace zarvelcli {

// The process's own streams, set up for the commands' bytes: on Windows the console shows
// UTF-8 and nothing turns "\n" into "\r\n", so output matches Linux byte for byte, and
// standard input is read as the bytes it is. The
// console's code page is given back at the end. Results go through a CheckedOutput, so a
// write that fails is seen and told. On Unix a standard stream the process was started
// without (">&-") is taken by /dev/null opened read-only: writes to it still fail, as to
// a closed one, and no file the commands open can take its number and receive the output.
class ProcessConsole {
 public:
  ProcessConsole();
  ~ProcessConsole();
  ProcessConsole(const ProcessConsole&) = delete;
  ProcessConsole& operator=(const ProcessConsole&) = delete;

  Console& console() { return console_; }

 private:
  CheckedOutput outBuffer_;
  std::ostream out_;
  Console console_;
  [[maybe_unused]] unsigned previousCodePage_ = 0;  // Windows only
};

// The command line as UTF-8 words, the program's name first.
#ifdef _WIN32
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv);
#else
std::vector<std::string> utf8Arguments(int argc, char** argv);
#endif

}  // namespace zarvelcli

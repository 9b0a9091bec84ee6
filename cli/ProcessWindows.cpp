// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "cli/Process.h"
#include "core/WindowsError.h"

namespace zarvelcli {

namespace {

bool errIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

}  // namespace

ProcessConsole::ProcessConsole()
    : outBuffer_(stdout), out_(&outBuffer_), console_{out_, std::cerr, errIsTerminal(), &std::cin} {
  // CheckedOutput keeps the buffer: each of its writes meets the system at once.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ::_setmode(::_fileno(stdout), _O_BINARY);
  // A scheme file piped in arrives whole: no CR LF turned into LF, no stop at a ^Z byte.
  ::_setmode(::_fileno(stdin), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  // Without a console the answer is 0: nothing to set, nothing to give back.
  const unsigned current = ::GetConsoleOutputCP();
  if (current != 0 && current != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
    previousCodePage_ = current;
  }
}

ProcessConsole::~ProcessConsole() {
  // Whatever is still buffered is shown in UTF-8 too.
  out_.flush();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  if (previousCodePage_ != 0) ::SetConsoleOutputCP(previousCodePage_);
}

std::vector<std::string> utf8Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.push_back(modSchemes::utf8FromWide(argv[i]));
  return words;
}

}  // namespace zarvelcli

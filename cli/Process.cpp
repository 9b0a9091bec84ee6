// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/Process.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include "core/WindowsError.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zarvelcli {

#ifdef _WIN32

namespace {

bool errIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

}  // namespace

ProcessConsole::ProcessConsole()
    : outBuffer_(stdout), out_(&outBuffer_), console_{out_, std::cerr, errIsTerminal()} {
  // CheckedOutput keeps the buffer: each of its writes meets the system at once.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ::_setmode(::_fileno(stdout), _O_BINARY);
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

#else

namespace {

// Before anything else is opened: a missing stdout or stderr gets a stand-in that refuses
// every write (EBADF), as the missing one did.
bool standInForClosed(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int opened = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (opened >= 0 && opened != fd) {
    ::dup2(opened, fd);
    ::close(opened);
  }
  return true;
}

const bool kStandInsReady = [] {
  standInForClosed(STDOUT_FILENO);
  standInForClosed(STDERR_FILENO);
  return true;
}();

}  // namespace

ProcessConsole::ProcessConsole()
    : outBuffer_(stdout),
      out_(&outBuffer_),
      console_{out_, std::cerr, kStandInsReady && ::isatty(STDERR_FILENO) == 1} {
  // CheckedOutput keeps the buffer: each of its writes meets the system at once.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

ProcessConsole::~ProcessConsole() { out_.flush(); }

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

#endif

}  // namespace zarvelcli

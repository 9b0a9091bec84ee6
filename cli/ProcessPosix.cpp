// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/Process.h"

namespace zarvelcli {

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
      console_{out_, std::cerr, kStandInsReady && ::isatty(STDERR_FILENO) == 1, &std::cin} {
  // CheckedOutput keeps the buffer: each of its writes meets the system at once.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

ProcessConsole::~ProcessConsole() { out_.flush(); }

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

}  // namespace zarvelcli

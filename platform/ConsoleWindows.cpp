// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/Console.h"

namespace platform {

namespace {

bool leadsNowhere(DWORD which) {
  const HANDLE handle = ::GetStdHandle(which);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

void binary(std::FILE* stream) {
  // A stream without a file has nothing to set.
  if (const int fd = ::_fileno(stream); fd >= 0) ::_setmode(fd, _O_BINARY);
}

}  // namespace

void prepareStandardOutput() {
  const bool out = leadsNowhere(STD_OUTPUT_HANDLE);
  const bool err = leadsNowhere(STD_ERROR_HANDLE);
  if ((out || err) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (out) (void)std::freopen("CONOUT$", "w", stdout);
    if (err) (void)std::freopen("CONOUT$", "w", stderr);
  }
  binary(stdout);
  binary(stderr);
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <windows.h>

#include <string>

#include "core/ProgramFile.h"

namespace modSchemes {

std::filesystem::path runningProgramFile() {
  // The name grows until it fits: a long path does not fit MAX_PATH.
  std::wstring self(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (length == 0) return {};
    if (length < self.size()) {
      self.resize(length);
      return std::filesystem::path(self);
    }
    self.resize(self.size() * 2);
  }
}

}  // namespace modSchemes

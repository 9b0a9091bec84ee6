// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <system_error>

#include "core/ProgramFile.h"

namespace modSchemes {

std::filesystem::path runningProgramFile() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self;
}

}  // namespace modSchemes

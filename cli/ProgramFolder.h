// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zarvelcli {

// What the system tells about the running program.
struct ProgramClues {
  // Its own record of the program's file (/proc/self/exe, or the module's file name on
  // Windows); empty when it keeps none.
  std::filesystem::path self{};
  std::string searchPath{};  // PATH, in UTF-8
  std::string extensions{};  // PATHEXT: the endings a bare name may be run by on Windows
};

ProgramClues systemClues();

// The folder that holds the running program: the system's own record when there is one,
// else argv0 taken as a path, or looked up in the search path like the shell does.
std::filesystem::path programFolder(std::string_view argv0,
                                    const ProgramClues& clues = systemClues());

}  // namespace zarvelcli

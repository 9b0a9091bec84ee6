// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// One run of a built program, with everything it said.
struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Starts program straight, without a shell, from folder; argv0 is the name it is told it was
// run by. Its output passes through files in scratch; its standard input is the file input
// when one is given.
ProgramRun runProgram(const std::filesystem::path& program, const std::string& argv0,
                      const std::vector<std::string>& args, const std::filesystem::path& scratch,
                      const std::filesystem::path& folder, const std::filesystem::path& input = {});

}  // namespace testsupport

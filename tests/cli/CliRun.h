// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace testsupport {

// One run of the command line through the library, with everything it said.
struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A path as the command line spells it: UTF-8 everywhere, not the ANSI code page of Windows.
inline std::string utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

inline CliRun runCli(std::vector<std::string> args, const std::filesystem::path& programFolder = {},
                     bool errIsTerminal = false) {
  std::ostringstream out, err;
  zarvelcli::Console console{out, err, errIsTerminal};
  CliRun run;
  run.exitCode = zarvelcli::run(args, console, programFolder);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The same with input on standard input, for "-".
inline CliRun runCliWithInput(std::vector<std::string> args, const std::string& input,
                              const std::filesystem::path& programFolder = {}) {
  std::ostringstream out, err;
  std::istringstream in(input);
  zarvelcli::Console console{out, err, false, &in};
  CliRun run;
  run.exitCode = zarvelcli::run(args, console, programFolder);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace testsupport

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "generator/GenerateRandomScheme.h"

namespace zarvelcli {

struct HelpRequest {};

struct GenerateOptions {
  modSchemes::GenerationMode mode = modSchemes::GenerationMode::Default;
  bool overkill = false;
  std::uint32_t count = 1;
  std::optional<std::uint32_t> seed;         // a clock seed when absent
  std::optional<std::filesystem::path> out;  // the game's scheme folder when absent
};

struct FingerprintOptions {
  std::vector<std::filesystem::path> files;
};

struct CheckOptions {
  std::vector<std::filesystem::path> files;
};

struct FixOptions {
  std::filesystem::path file;
  std::optional<std::filesystem::path> out;  // the file itself when absent
};

struct ShowOptions {
  std::filesystem::path file;
  bool json = false;
};

// Where a scheme comes from, as typed (UTF-8): a scheme file, a file holding a scheme code
// or the JSON of show --json, "-" for standard input, or a scheme code itself.
using SchemeInput = std::string;

struct CodeOptions {
  std::vector<SchemeInput> inputs;
};

struct BuildOptions {
  SchemeInput input;
  std::optional<std::filesystem::path> out;  // User/Schemes beside the program when absent
};

struct DiffOptions {
  SchemeInput from;
  SchemeInput to;
  bool json = false;
};

struct PruneOptions {
  std::filesystem::path folder;
  std::uint32_t keep = 0;
  bool dryRun = false;
};

using Command =
    std::variant<HelpRequest, GenerateOptions, FingerprintOptions, CheckOptions, FixOptions,
                 ShowOptions, CodeOptions, BuildOptions, DiffOptions, PruneOptions>;

struct ParsedArguments {
  std::optional<Command> command;  // set exactly when error is empty
  std::string error;
};

// The arguments after the program's name.
ParsedArguments parseArguments(std::span<const std::string> args);

std::string_view usageText();

}  // namespace zarvelcli

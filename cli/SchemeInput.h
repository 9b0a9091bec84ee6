// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "core/SchemeRecord.h"

namespace zarvelcli {

// A scheme taken from an INPUT, or why there is none.
struct LoadedScheme {
  std::optional<modSchemes::SchemeRecord> record;  // set exactly when error is empty
  std::string error;
  // How the messages name the input: its file name, "standard input"; empty for a code
  // given as the argument, whose own messages say so.
  std::string label;
};

// Reads an INPUT: "-" is standard input; a file is read as a scheme file, else as the text
// of a scheme code or of show --json; a word that is no file but begins as a code does is
// taken as the code itself. Standard input and files may hold any of the three.
[[nodiscard]] LoadedScheme loadScheme(const SchemeInput& input, Console& console);

// "zarvel-cli: LABEL: ERROR" on the error stream.
void reportUnloaded(Console& console, const LoadedScheme& loaded);

}  // namespace zarvelcli

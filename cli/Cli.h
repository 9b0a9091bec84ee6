// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "cli/Console.h"

namespace zarvelcli {

// Runs one command line (the words after the program's name) and returns the exit status.
// programFolder is where the game's folder layout starts.
int run(std::span<const std::string> args, Console& console,
        const std::filesystem::path& programFolder);

}  // namespace zarvelcli

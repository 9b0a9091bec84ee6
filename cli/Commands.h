// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>
#include <string>

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "core/SchemeFile.h"

namespace zarvelcli {

int runGenerate(const GenerateOptions& options, Console& console,
                const std::filesystem::path& programFolder);
int runFingerprint(const FingerprintOptions& options, Console& console);
int runCheck(const CheckOptions& options, Console& console);
int runFix(const FixOptions& options, Console& console);
int runShow(const ShowOptions& options, Console& console);
int runCode(const CodeOptions& options, Console& console);
int runBuild(const BuildOptions& options, Console& console,
             const std::filesystem::path& programFolder);
int runDiff(const DiffOptions& options, Console& console);
int runPrune(const PruneOptions& options, Console& console);

// Why a file was not taken, in a few words.
std::string readErrorText(const modSchemes::ReadResult& result);

// Tells on the error stream why a file was not taken, in a few words.
void reportUnread(Console& console, const std::filesystem::path& file,
                  const modSchemes::ReadResult& result);

}  // namespace zarvelcli

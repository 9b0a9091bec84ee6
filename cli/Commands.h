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

// Why a file was not taken, in a few words.
std::string readErrorText(const modSchemes::ReadResult& result);

}  // namespace zarvelcli

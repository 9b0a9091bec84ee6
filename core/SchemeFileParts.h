// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

// What the scheme file's two system parts (SchemeFilePosix.cpp, SchemeFileWindows.cpp)
// share with SchemeFile.cpp. Not for use outside core/.

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/SchemeFile.h"

namespace modSchemes::schemefile {

// One byte more than the longest scheme, so that a longer file is seen as such.
inline constexpr std::size_t kReadLimit = kSchemeSize + 1;

[[nodiscard]] ReadResult failure(ReadError error, std::string detail = {});
[[nodiscard]] WriteResult writeFailure(std::string text);

// The system calls would stop at a NUL and use another file.
bool holdsNul(const std::filesystem::path& path);

// The name of a temporary file beside `target` for the given try: the first try takes
// this process's own name, later tries fresh ones. A leading dot keeps the half-written
// file out of the game's scheme list.
std::filesystem::path tempPathBeside(const std::filesystem::path& target, int attempt);

// The system's own write: writeSchemeFile without the look for leftovers.
[[nodiscard]] WriteResult writeFile(const std::filesystem::path& path, const SchemeRecord& record,
                                    Durability durability);

}  // namespace modSchemes::schemefile

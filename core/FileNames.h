// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modSchemes {

// Why Windows cannot hold this file name (the last part of a path, no folders), or
// nothing when it can. The same rules on every system, so that a name chosen anywhere is
// judged alike; only the Windows writer refuses such names.
[[nodiscard]] std::optional<std::string> windowsNameProblem(std::wstring_view fileName);

}  // namespace modSchemes

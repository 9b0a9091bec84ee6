// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>

namespace modSchemes {

// The running program's own file as the system records it (/proc/self/exe on Linux, the
// module's file name on Windows), or an empty path when it keeps none.
std::filesystem::path runningProgramFile();

}  // namespace modSchemes

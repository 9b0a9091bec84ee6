// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <string>

#include "core/SchemeRecord.h"
#include "generator/GenerateRandomScheme.h"

namespace modSchemes {

// "~" + the mode's letter (D, N or W) + "O" for overkill + "_".
std::string generatedNamePrefix(GenerationMode mode, bool overkill);

// The same from the editor's two mode boxes: with both ticked the name keeps both
// letters, "WN", though the scheme is rolled as WalkForWeapons.
std::string generatedNamePrefix(bool noWeapons, bool walkForWeapons, bool overkill);

// A generated scheme's file name: the prefix, its fingerprint and ".wsc", so a
// scheme rolled twice in one mode lands in the same file.
std::string generatedFileName(const std::string& prefix, const SchemeRecord& record);

}  // namespace modSchemes

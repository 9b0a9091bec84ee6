// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include "core/SchemeRecord.h"
#include "generator/RandomSource.h"

namespace modSchemes {

enum class GenerationMode { Default, NoWeapons, WalkForWeapons };

// The mode two check boxes choose: walkForWeapons wins over noWeapons.
constexpr GenerationMode effectiveMode(bool noWeapons, bool walkForWeapons) {
  if (walkForWeapons) return GenerationMode::WalkForWeapons;
  if (noWeapons) return GenerationMode::NoWeapons;
  return GenerationMode::Default;
}

// A fresh, complete version-2 record rolled from the source.
SchemeRecord GenerateRandomScheme(RandomSource& source, GenerationMode mode, bool overkill);

}  // namespace modSchemes

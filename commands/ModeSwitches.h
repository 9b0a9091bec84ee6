// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>

#include "core/SchemeRecord.h"
#include "generator/RandomSource.h"

namespace commands {

// The random-mode check boxes N, W and O as every generating command reads them.
struct ModeSwitches {
  bool noWeapons = false;
  bool walkForWeapons = false;
  bool overkill = false;

  bool operator==(const ModeSwitches&) const = default;
};

// The Randomize command: a fresh record in the mode the switches choose.
modSchemes::SchemeRecord Randomize(modSchemes::RandomSource& source, const ModeSwitches& switches);

// The check boxes D, N and W with the enabled state of N and W.
struct ModeBoxes {
  bool defaultTicked = true;
  bool noWeapons = false;
  bool walkForWeapons = false;
  bool noWeaponsEnabled = true;
  bool walkForWeaponsEnabled = true;

  bool operator==(const ModeBoxes&) const = default;
};

enum class ModeBox { Default, NoWeapons, WalkForWeapons };

// What the boxes settle to after a click on one of them; `flipped` is the
// state right after the toolkit flipped the clicked box. N and W exclude each
// other, and D is ticked exactly when neither is.
ModeBoxes settleModeBoxes(ModeBoxes flipped, ModeBox clicked);

}  // namespace commands

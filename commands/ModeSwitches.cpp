// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/ModeSwitches.h"

#include "generator/GenerateRandomScheme.h"

namespace commands {

modSchemes::SchemeRecord Randomize(modSchemes::RandomSource& source, const ModeSwitches& switches) {
  return modSchemes::GenerateRandomScheme(
      source, modSchemes::effectiveMode(switches.noWeapons, switches.walkForWeapons),
      switches.overkill);
}

ModeBoxes settleModeBoxes(ModeBoxes flipped, ModeBox clicked) {
  ModeBoxes boxes = flipped;
  switch (clicked) {
    case ModeBox::NoWeapons:
      if (boxes.walkForWeapons)
        boxes.noWeapons = false;
      else
        boxes.walkForWeaponsEnabled = !boxes.noWeapons;
      break;
    case ModeBox::WalkForWeapons:
      if (boxes.noWeapons)
        boxes.walkForWeapons = false;
      else
        boxes.noWeaponsEnabled = !boxes.walkForWeapons;
      break;
    case ModeBox::Default:
      break;
  }
  boxes.defaultTicked = !boxes.noWeapons && !boxes.walkForWeapons;
  return boxes;
}

}  // namespace commands

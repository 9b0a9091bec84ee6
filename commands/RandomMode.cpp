// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/RandomMode.h"

namespace commands {

void RandomMode::click(ModeBox which) {
  ModeBoxes flipped = boxes_;
  switch (which) {
    case ModeBox::Default:
      flipped.defaultTicked = !flipped.defaultTicked;
      break;
    case ModeBox::NoWeapons:
      flipped.noWeapons = !flipped.noWeapons;
      break;
    case ModeBox::WalkForWeapons:
      flipped.walkForWeapons = !flipped.walkForWeapons;
      break;
  }
  boxes_ = settleModeBoxes(flipped, which);
  emit changed();
}

void RandomMode::setOverkill(bool on) {
  if (overkill_ == on) return;
  overkill_ = on;
  emit changed();
}

}  // namespace commands

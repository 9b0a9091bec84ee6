// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/LandscapeObjects.h"

#include "core/SchemeRecord.h"

namespace landscape {

namespace {
constexpr int kStep = 4;  // one step of the amount code
}

std::optional<std::uint8_t> afterClick(std::uint8_t byte, Button button, bool modifierHeld) {
  int a = byte;
  if (!modifierHeld) {
    switch (button) {
      case Button::Left:
        if (a <= modSchemes::kLandscapeMax - kStep) a += kStep;
        break;
      case Button::Right:
        if (a >= modSchemes::kLandscapeMin + kStep) a -= kStep;
        break;
      case Button::Other:
        return std::nullopt;
      case Button::None:
        break;
    }
  }
  auto result = modSchemes::clampLandscape(static_cast<std::uint8_t>(a));
  if (modifierHeld) {
    // Kinds cycle 0, 1, 2, 3 and back to 0 without touching the amount.
    result = (result & 1) ? static_cast<std::uint8_t>(result ^ 3)
                          : static_cast<std::uint8_t>(result | 1);
  }
  return result;
}

bool hasLandmines(std::uint8_t byte) { return (modSchemes::landscapeKind(byte) & 1) != 0; }

}  // namespace landscape

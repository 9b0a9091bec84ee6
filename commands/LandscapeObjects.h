// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>
#include <optional>

namespace landscape {

enum class Button { None, Left, Right, Other };

// The landscape-objects byte after a mouse button is released on its label.
// Without a modifier the buttons step the amount (Left up, Right down); with
// Shift, Ctrl or Alt any button steps the kind instead. None only brings the
// byte into 12..247; a button other than Left and Right without a modifier
// writes nothing (no value).
std::optional<std::uint8_t> afterClick(std::uint8_t byte, Button button, bool modifierHeld);

// "Fake mines" only means something while landmines are scattered.
bool hasLandmines(std::uint8_t byte);

}  // namespace landscape

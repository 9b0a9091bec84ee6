// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>
#include <string_view>

namespace numbertext {

// What a value box holds, read as a number: blanks anywhere are ignored, the
// leading numeric part (sign, digits, decimal point, exponent) is taken and
// rounded to a whole number, halves to even. No number at all reads as 0.
// Typing only ever brings digits; the rest arrives by pasting.
std::int64_t readNumber(std::u16string_view text);

// A main-option box: above 255 keeps the first two digits (256..999 become
// 25..99), below 0 becomes 0.
int mainOptionValue(std::int64_t number);

// A weapon box or an "Edit all" box: clamped to 0..255.
int clampToByte(std::int64_t number);

}  // namespace numbertext

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>

#include "generator/RandomSource.h"

namespace modSchemes {

// u * (n + 1) truncated toward zero for n >= 0, u * (n - 1) for n < 0. One draw.
inline std::int32_t RandomUpTo(RandomSource& source, std::int32_t n) {
  const double u = source.RandomUnit();
  // n + 1 and n - 1 are formed in double so the extremes of int32 cannot overflow.
  const double span = n >= 0 ? static_cast<double>(n) + 1.0 : static_cast<double>(n) - 1.0;
  return static_cast<std::int32_t>(u * span);
}

// One draw; true when u <= p. p is held as the nearest single-precision value
// of the threshold written in the rules.
inline bool Chance(RandomSource& source, float p) { return source.RandomUnit() <= p; }

// C++ leaves the order of argument evaluation open: draw the condition and
// both candidates into named values first, in that order, then Pick.
template <typename T>
constexpr T Pick(bool condition, T a, T b) {
  return condition ? a : b;
}

}  // namespace modSchemes

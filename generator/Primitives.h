#pragma once

#include <cstdint>

#include "RandomSource.h"

namespace modSchemes {

// u * (n + 1) truncated toward zero for n >= 0, u * (n - 1) for n < 0. One draw.
std::int32_t RandomUpTo(RandomSource& source, std::int32_t n);

// One draw; true when u <= p. p is held as the nearest single-precision value
// of the threshold written in the rules.
bool Chance(RandomSource& source, float p);

// C++ leaves the order of argument evaluation open: draw the condition and
// both candidates into named values first, in that order, then Pick.
template <typename T>
constexpr T Pick(bool condition, T a, T b) {
  return condition ? a : b;
}

}  // namespace modSchemes

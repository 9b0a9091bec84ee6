// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>

namespace modSchemes {

// splitmix64's finaliser: every bit of the input reaches every bit of the output, so
// inputs that differ little, as clock readings do, come out far apart.
constexpr std::uint64_t splitMix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "generator/RandomSource.h"

#include <chrono>

#include "core/SplitMix.h"

namespace modSchemes {

std::uint32_t clockSeed() {
  const auto fine = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const auto wall =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Every bit of both clocks reaches the seed.
  const std::uint64_t z = splitMix64(fine ^ (wall * 0x9E3779B97F4A7C15ull));
  return static_cast<std::uint32_t>(z ^ (z >> 32));
}

}  // namespace modSchemes

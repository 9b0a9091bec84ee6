// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SplitMix.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// splitmix64 seeded with 0 adds 0x9E3779B97F4A7C15 per step and finalises the sum; its
// first outputs are published with the generator.
TEST(SplitMix64, FinalisesTheSeedZeroSequence) {
  constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ULL;
  constexpr std::uint64_t kOutputs[] = {0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL,
                                        0x06C45D188009454FULL};
  std::uint64_t state = 0;
  for (const std::uint64_t expected : kOutputs) {
    state += kGamma;
    EXPECT_EQ(modSchemes::splitMix64(state), expected) << "state " << state;
  }
}

}  // namespace

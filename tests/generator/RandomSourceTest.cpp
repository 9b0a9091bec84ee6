// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "generator/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>

#include "generator/Mt19937.h"

namespace {

using modSchemes::MersenneSource;

// These tests hold the generator's random source to the standard mt19937 stream, from the raw
// engine up to the unit floats made from it. Seeds are fixed wherever a stream is judged, so those
// results repeat; the clock seed test alone depends on real time.
TEST(MersenneSource, FollowsTheStandardEngineStream) {
  // The standard fixes the 10000th output of a default-seeded mt19937: 4123659995.
  MersenneSource source(5489u);
  for (int i = 1; i < 10000; ++i) source.RandomUnit();
  // The float keeps the top 24 bits of the draw: 4123659995 >> 8 is 16108046, and over 2^24 that
  // is about 0.9601.
  EXPECT_EQ(source.RandomUnit(), static_cast<float>(4123659995u >> 8) / 16777216.0f);
}

// 5000 draws outlast the 624-word state eight times, so its regeneration is compared too, not just
// the seeding.
TEST(Mt19937, MatchesTheStandardEngineAcrossManyTwists) {
  for (const std::uint32_t seed : {0u, 1u, 5489u, 0xFFFFFFFFu}) {
    std::mt19937 expected(seed);
    modSchemes::Mt19937 engine(seed);
    for (int i = 0; i < 5000; ++i)
      ASSERT_EQ(engine(), expected()) << "seed " << seed << " draw " << i;
  }
}

TEST(MersenneSource, DrawsLieOnThe24BitGridOfTheUnitInterval) {
  MersenneSource source(20240611u);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 200000; ++i) {
    const float u = source.RandomUnit();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    const float scaled = u * 16777216.0f;
    ASSERT_EQ(scaled, std::floor(scaled)) << "draw " << i << " is " << u;
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
  }
  EXPECT_LT(lowest, 0.0001f);
  EXPECT_GT(highest, 0.9999f);
}

TEST(MersenneSource, SeedDecidesTheStream) {
  MersenneSource a(7u);
  MersenneSource b(7u);
  MersenneSource c(8u);
  int sameAsC = 0;
  for (int i = 0; i < 100; ++i) {
    const float u = a.RandomUnit();
    EXPECT_EQ(u, b.RandomUnit());
    sameAsC += u == c.RandomUnit() ? 1 : 0;
  }
  // Unequal streams may still meet by chance on a grid of 2^24 values, so a few matches are
  // allowed.
  EXPECT_LT(sameAsC, 5);
}

TEST(ClockSeed, ChangesWithTheClock) {
  const std::uint32_t first = modSchemes::clockSeed();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::uint32_t later = first;
  while (later == first && std::chrono::steady_clock::now() < deadline) {
    later = modSchemes::clockSeed();
  }
  EXPECT_NE(later, first);
}

}  // namespace

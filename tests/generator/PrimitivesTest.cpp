// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "generator/Primitives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "GeneratorTestKit.h"
#include "support/ScriptedSource.h"

namespace {

using gentest::JustAbove;
using gentest::kTop;
using modSchemes::Chance;
using modSchemes::RandomUpTo;
using testsupport::ScriptedSource;

// Checks the two primitives that turn one draw into a decision: RandomUpTo, which scales it to a
// whole number between 0 and n, and Chance, which compares it with a threshold. Each test feeds a
// single scripted draw and also checks that exactly one was taken, because the draw positions in
// the option tests depend on that.
struct UpToCase {
  const char* name;
  std::int32_t n;
  float u;
  std::int32_t expected;
};

class RandomUpToTest : public testing::TestWithParam<UpToCase> {};

TEST_P(RandomUpToTest, TruncatesTheProductWithOneDrawPerCall) {
  const UpToCase& c = GetParam();
  ScriptedSource source({c.u});
  EXPECT_EQ(RandomUpTo(source, c.n), c.expected);
  EXPECT_EQ(source.taken(), 1u);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The results fit a draw times n moved one away from zero, with the fraction cut off: 0.5 times 11
// gives 5, and 0.5 times -4 gives -2. The large cases need more than single precision: 100000001
// times 0.3f is about 30000001.49, which a single would round to 30000002. For kMax the added one
// doesn't fit in 32 bits, so the sum has to be made in a wider type.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomUpToTest,
    testing::Values(UpToCase{"ZeroAtZero", 0, 0.0f, 0}, UpToCase{"ZeroAtTop", 0, kTop, 0},
                    UpToCase{"TenAtZero", 10, 0.0f, 0}, UpToCase{"TenAtHalf", 10, 0.5f, 5},
                    UpToCase{"TenAtTopTruncatesNotRounds", 10, kTop, 10},
                    UpToCase{"OneAtPointThreeTruncates", 1, 0.3f, 0},
                    UpToCase{"OneAtHalf", 1, 0.5f, 1}, UpToCase{"MinusThreeAtZero", -3, 0.0f, 0},
                    UpToCase{"MinusThreeAtHalf", -3, 0.5f, -2},
                    UpToCase{"MinusThreeAtTop", -3, kTop, -3},
                    UpToCase{"MinusThreeTruncatesTowardZero", -3, 0.3f, -1},
                    UpToCase{"SingleProductWouldLeaveRange", 16777218, kTop, 16777217},
                    UpToCase{"SingleProductWouldRoundUp", 100000000, 0.3f, 30000001},
                    UpToCase{"Int32MaxDoesNotOverflow", kMax, kTop, 2147483520},
                    UpToCase{"Int32MinDoesNotOverflow", kMin, 0.5f, -1073741824}),
    [](const testing::TestParamInfo<UpToCase>& info) { return std::string(info.param.name); });

struct ChanceCase {
  const char* name;
  float p;
  float u;
  bool expected;
};

class ChanceTest : public testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceTest, HoldsAtOrBelowTheThresholdWithOneDrawPerCall) {
  const ChanceCase& c = GetParam();
  ScriptedSource source({c.u});
  EXPECT_EQ(Chance(source, c.p), c.expected);
  EXPECT_EQ(source.taken(), 1u);
}

// The threshold itself counts as a hit, so Chance with 0 still holds for a draw of exactly 0. The
// 0.4 rows need a comparison in single precision: 0.4f is slightly above the double 0.4 and would
// fail against it.
INSTANTIATE_TEST_SUITE_P(Cases, ChanceTest,
                         testing::Values(ChanceCase{"HalfAtHalf", 0.5f, 0.5f, true},
                                         ChanceCase{"HalfJustAbove", 0.5f, JustAbove(0.5f), false},
                                         ChanceCase{"FortyAtItsNearestSingle", 0.4f, 0.4f, true},
                                         ChanceCase{"FortyJustAbove", 0.4f, JustAbove(0.4f), false},
                                         ChanceCase{"ZeroAtZero", 0.0f, 0.0f, true},
                                         ChanceCase{"ZeroJustAbove", 0.0f, JustAbove(0.0f), false},
                                         ChanceCase{"NinetyAtTop", 0.9f, kTop, false}),
                         [](const testing::TestParamInfo<ChanceCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

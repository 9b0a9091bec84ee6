// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "GeneratorTestKit.h"

namespace {

using enum modSchemes::GenerationMode;
using gentest::Flags;
using gentest::Generate;
using gentest::JustAbove;
using gentest::kTop;
using gentest::Script;
using modSchemes::Field;
using modSchemes::SchemeRecord;

// Checks the option bytes of a generated scheme against hand-placed draws. A constant source first
// shows the values at both ends of the draw range. Then single draws are overwritten at fixed
// positions in a longer script, to reach the wide overkill ranges, the exact threshold of a
// chance, and the rounding of LandscapeObjects. The positions are counted from the start of the
// call, so adding, removing or moving a draw in the generator makes these tables point at the
// wrong rule.
constexpr Flags kDefault{Default, false};
constexpr Flags kNoWeapons{NoWeapons, false};
constexpr Flags kWalk{WalkForWeapons, false};

// Turns the C string of a row into the std::string that GoogleTest wants from a name generator;
// the suites below share it.
std::string Name(const char* name) { return name; }

struct ExampleCase {
  const char* name;
  float u;
  Flags flags;
  // Only the fields listed are compared. The NoWeapons and WalkForWeapons rows name mostly the
  // options that the mode fixes or limits, and say nothing of the rest.
  std::vector<std::pair<Field, int>> expected;
};

class OptionExampleTest : public testing::TestWithParam<ExampleCase> {};

// The braces around c.u make a script of one value, which then serves for each draw of the call.
// The cast prints the field as its byte offset, so a failure names the place in the record.
TEST_P(OptionExampleTest, ConstantSourceGivesTheseOptions) {
  const ExampleCase& c = GetParam();
  const SchemeRecord record = Generate({c.u}, c.flags);
  for (const auto& [field, value] : c.expected) {
    EXPECT_EQ(record[field], value) << "byte " << static_cast<int>(field);
  }
}

// At 0 a chance holds and RandomUpTo gives 0; at kTop a chance below 1 fails and RandomUpTo gives
// its maximum. So WormsHealth runs from 22 to 178, while TurnOrder goes the other way, 2 at zero
// and 0 at the top, because a chance that holds picks the 2. AquaSheep is 0 in both rows: at zero
// its chance holds but the value drawn next is 0, and at the top the chance fails. Only mixed
// draws give 1, as the threshold cases show.
INSTANTIATE_TEST_SUITE_P(
    Examples, OptionExampleTest,
    testing::Values(ExampleCase{"ZeroDefault",
                                0.0f,
                                kDefault,
                                {{Field::TurnSwitchTime, 0},    {Field::FallbackTime, 0},
                                 {Field::RopeFallbackTime, 0},  {Field::ShowSuddenDeathTimer, 0},
                                 {Field::FallDamage, 0},        {Field::WormsAreFixed, 1},
                                 {Field::Byte12, 42},           {Field::AmmoStrategy, 0},
                                 {Field::TurnOrder, 2},         {Field::SuddenDeathType, 1},
                                 {Field::WaterUpSpeed, 0},      {Field::WeaponChance, 0},
                                 {Field::DonorCards, 0},        {Field::HealthChance, 0},
                                 {Field::HpAmount, 1},          {Field::UtilityChance, 0},
                                 {Field::LandscapeObjects, 13}, {Field::LandmineTimer, 0},
                                 {Field::FakeMines, 0},         {Field::WormsHealth, 22},
                                 {Field::TurnTime, 8},          {Field::RoundTime, 6},
                                 {Field::RoundsToVictory, 1},   {Field::Blood, 0},
                                 {Field::GrenadePowerup, 0},    {Field::ShotgunPowerup, 0},
                                 {Field::ClusterPowerup, 0},    {Field::LongbowPowerup, 0},
                                 {Field::AquaSheep, 0},         {Field::SheepInEveryBox, 0},
                                 {Field::TeamWeapons, 0},       {Field::Superweapons, 1},
                                 {Field::DamageX2, 0}}},
                    ExampleCase{"TopDefault",
                                kTop,
                                kDefault,
                                {{Field::TurnSwitchTime, 12},   {Field::FallbackTime, 7},
                                 {Field::RopeFallbackTime, 7},  {Field::ShowSuddenDeathTimer, 1},
                                 {Field::FallDamage, 1},        {Field::WormsAreFixed, 0},
                                 {Field::Byte12, 42},           {Field::AmmoStrategy, 2},
                                 {Field::TurnOrder, 0},         {Field::SuddenDeathType, 3},
                                 {Field::WaterUpSpeed, 3},      {Field::WeaponChance, 100},
                                 {Field::DonorCards, 1},        {Field::HealthChance, 100},
                                 {Field::HpAmount, 76},         {Field::UtilityChance, 100},
                                 {Field::LandscapeObjects, 92}, {Field::LandmineTimer, 4},
                                 {Field::FakeMines, 1},         {Field::WormsHealth, 178},
                                 {Field::TurnTime, 32},         {Field::RoundTime, 20},
                                 {Field::RoundsToVictory, 1},   {Field::Blood, 1},
                                 {Field::TeamWeapons, 1},       {Field::Superweapons, 0},
                                 {Field::AquaSheep, 0},         {Field::SheepInEveryBox, 0},
                                 {Field::GrenadePowerup, 0},    {Field::ShotgunPowerup, 0},
                                 {Field::ClusterPowerup, 0},    {Field::LongbowPowerup, 0},
                                 {Field::DamageX2, 0}}},
                    ExampleCase{"ZeroNoWeapons",
                                0.0f,
                                kNoWeapons,
                                {{Field::WeaponChance, 100},
                                 {Field::HealthChance, 0},
                                 {Field::UtilityChance, 50},
                                 {Field::AmmoStrategy, 2},
                                 {Field::TeamWeapons, 0},
                                 {Field::WormsAreFixed, 0},
                                 {Field::RoundTime, 21}}},
                    ExampleCase{"TopNoWeapons",
                                kTop,
                                kNoWeapons,
                                {{Field::WeaponChance, 100},
                                 {Field::HealthChance, 0},
                                 {Field::UtilityChance, 50},
                                 {Field::AmmoStrategy, 2},
                                 {Field::TeamWeapons, 0},
                                 {Field::WormsAreFixed, 0},
                                 {Field::DonorCards, 1},
                                 {Field::RoundTime, 32}}},
                    ExampleCase{"ZeroWalk",
                                0.0f,
                                kWalk,
                                {{Field::WeaponChance, 0},
                                 {Field::HealthChance, 0},
                                 {Field::UtilityChance, 0},
                                 {Field::AmmoStrategy, 0},
                                 {Field::TeamWeapons, 0},
                                 {Field::DonorCards, 0},
                                 {Field::Superweapons, 1},
                                 {Field::WormsAreFixed, 0},
                                 {Field::RoundTime, 21}}},
                    ExampleCase{"TopWalk",
                                kTop,
                                kWalk,
                                {{Field::WeaponChance, 0},
                                 {Field::HealthChance, 25},
                                 {Field::UtilityChance, 0},
                                 {Field::AmmoStrategy, 0},
                                 {Field::TeamWeapons, 0},
                                 {Field::DonorCards, 0},
                                 {Field::Superweapons, 1},
                                 {Field::WormsAreFixed, 0},
                                 {Field::RoundTime, 32}}}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return Name(info.param.name); });

// The widened rules with the draws 0.3, 0.999, 0 (FallDamage) and 0.5, 0.999, 0
// (WaterUpSpeed), placed after the shares each mode draws.
struct WidenedCase {
  const char* name;
  Flags flags;
  // The number of draws the mode takes before the one that starts FallDamage: 4 in Default, 1 in
  // NoWeapons, none in WalkForWeapons. A wrong count would put the scripted values on other
  // options.
  std::size_t shareDraws;
  int fallDamage;
  int waterUpSpeed;
};

class WidenedOptionTest : public testing::TestWithParam<WidenedCase> {};

TEST_P(WidenedOptionTest, OverkillTakesTheWideCandidate) {
  const WidenedCase& c = GetParam();
  std::vector<float> draws = Script(0.0f);
  const std::size_t at = c.shareDraws;
  draws[at] = 0.3f;
  draws[at + 1] = 0.999f;
  // WaterUpSpeed starts four draws after FallDamage: three belong to FallDamage, and the one
  // between them stays at the background 0.
  draws[at + 4] = 0.5f;
  draws[at + 5] = 0.999f;
  const SchemeRecord record = Generate(draws, c.flags);
  EXPECT_EQ(record[Field::FallDamage], c.fallDamage);
  EXPECT_EQ(record[Field::WaterUpSpeed], c.waterUpSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WidenedOptionTest,
    testing::Values(WidenedCase{"DefaultOverkill", {Default, true}, 4, 100, 120},
                    WidenedCase{"Default", {Default, false}, 4, 0, 0},
                    WidenedCase{"NoWeaponsOverkill", {NoWeapons, true}, 1, 100, 120},
                    WidenedCase{"NoWeapons", {NoWeapons, false}, 1, 0, 0},
                    WidenedCase{"WalkOverkill", {WalkForWeapons, true}, 0, 100, 120},
                    WidenedCase{"Walk", {WalkForWeapons, false}, 0, 0, 0}),
    [](const testing::TestParamInfo<WidenedCase>& info) { return Name(info.param.name); });

// Default mode draws a fixed 55 times before the first weapon: 4 shares, then the
// options. Every other draw is kTop, so a chance fails unless it is the one under test.
struct ThresholdCase {
  const char* name;
  // Counted from 0 at the start of the call. The 4 shares take 0 to 3, so FallDamage starts at 4,
  // and the last option draw before the weapons is 54.
  std::size_t draw;
  // Kept as a float, so that the test draws the nearest single to the written decimal and the step
  // to JustAbove is the smallest there is.
  float p;
  Field field;
  int atThreshold;
  int justAbove;
  // The draw right after the chance. For AquaSheep it is the value taken when the chance holds,
  // for FallbackTime the value taken when it fails. SuddenDeathType sets it to 0, so that a failed
  // chance ends at 0 and not at the 3 that top draws give.
  float next = kTop;
};

class OptionThresholdTest : public testing::TestWithParam<ThresholdCase> {};

// Runs the same script twice with one draw changed by the smallest possible step, so a different
// result can only come from that comparison. For FallDamage, 0.4 holds and the wide candidate at
// the top gives 100; just above 0.4 the narrow candidate gives 1.
TEST_P(OptionThresholdTest, ChanceHoldsUpToItsSingleThreshold) {
  const ThresholdCase& c = GetParam();
  // Overkill has to be on, because the chances of FallDamage, WaterUpSpeed and the wide
  // LandmineTimer decide nothing without it. It doesn't move the positions of the draws.
  const Flags overkill{Default, true};
  std::vector<float> draws = Script(kTop);
  draws[c.draw + 1] = c.next;
  draws[c.draw] = c.p;
  // Generate takes its script by value, so draws stays intact here and can be changed for the
  // second run.
  EXPECT_EQ(Generate(draws, overkill)[c.field], c.atThreshold);
  draws[c.draw] = JustAbove(c.p);
  EXPECT_EQ(Generate(draws, overkill)[c.field], c.justAbove);
}

// LandmineTimer has two chances in a row. Draw 17 picks 0 outright; the row for draw 18 relies on
// 17 being kTop, so that the first chance fails and the second chooses between the wide 10 and the
// narrow 4. LandscapeRange sees 112 or 92 unchanged because the kind draw, also at kTop, asks for
// no step.
INSTANTIATE_TEST_SUITE_P(
    Rules, OptionThresholdTest,
    testing::Values(ThresholdCase{"FallDamage", 4, 0.4f, Field::FallDamage, 100, 1},
                    ThresholdCase{"WaterUpSpeed", 8, 0.7f, Field::WaterUpSpeed, 120, 3},
                    ThresholdCase{"LandmineTimerNone", 17, 0.22f, Field::LandmineTimer, 0, 4},
                    ThresholdCase{"LandmineTimerWide", 18, 0.5f, Field::LandmineTimer, 10, 4},
                    ThresholdCase{"Blood", 22, 0.8f, Field::Blood, 0, 1},
                    ThresholdCase{"SuddenDeathType", 23, 0.9f, Field::SuddenDeathType, 1, 0, 0.0f},
                    ThresholdCase{"FallbackTime", 26, 0.05f, Field::FallbackTime, 0, 7},
                    ThresholdCase{"RopeFallbackTime", 28, 0.05f, Field::RopeFallbackTime, 0, 7},
                    ThresholdCase{"WormsAreFixed", 30, 0.05f, Field::WormsAreFixed, 1, 0},
                    ThresholdCase{"TurnOrder", 31, 0.5f, Field::TurnOrder, 2, 0},
                    ThresholdCase{"LandscapeRange", 36, 0.2f, Field::LandscapeObjects, 112, 92},
                    ThresholdCase{"AquaSheep", 40, 0.1f, Field::AquaSheep, 1, 0},
                    ThresholdCase{"SheepInEveryBox", 42, 0.05f, Field::SheepInEveryBox, 1, 0},
                    ThresholdCase{"GrenadePowerup", 44, 0.16f, Field::GrenadePowerup, 1, 0},
                    ThresholdCase{"ShotgunPowerup", 46, 0.16f, Field::ShotgunPowerup, 1, 0},
                    ThresholdCase{"ClusterPowerup", 48, 0.1f, Field::ClusterPowerup, 1, 0},
                    ThresholdCase{"LongbowPowerup", 50, 0.16f, Field::LongbowPowerup, 1, 0},
                    ThresholdCase{"Superweapons", 52, 0.8f, Field::Superweapons, 1, 0},
                    ThresholdCase{"DamageX2", 53, 0.16f, Field::DamageX2, 1, 0}),
    [](const testing::TestParamInfo<ThresholdCase>& info) { return Name(info.param.name); });

// LandscapeObjects takes draws 36 (range), 37 (value) and 38 (kind) in Default mode.
struct LandscapeCase {
  const char* name;
  float range;
  float value;
  float kind;
  int expected;
};

class LandscapeTest : public testing::TestWithParam<LandscapeCase> {};

// The range draw picks the wide span from 12 to 112 when it is at most 0.2, else the narrow one
// from 12 to 92. The value draw picks a number in that span, which then moves up, never down, to
// the nearest one that stands for the chosen kind.
TEST_P(LandscapeTest, ValueStepsUpToTheChosenKind) {
  const LandscapeCase& c = GetParam();
  std::vector<float> draws = Script(kTop);
  draws[36] = c.range;
  draws[37] = c.value;
  draws[38] = c.kind;
  EXPECT_EQ(Generate(draws, kDefault)[Field::LandscapeObjects], c.expected);
}

// The results fit a remainder by 4: 0 for nothing, 1 for mines, 2 for barrels, 3 for mixed.
// NarrowMiddleBarrels draws 0.5 of 81 values, which is 40, so 52, and steps to 54.
// FifteenStepsUpToSeventeen draws 0.035 of 101 values, which is 3, so 15, and passes 16 to reach
// 17. The kind limits 0.45, 0.7 and 0.85 are tested at the threshold and just above, where the
// next kind takes over.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandscapeTest,
    testing::Values(LandscapeCase{"LowestMines", 0.0f, 0.0f, 0.0f, 13},
                    LandscapeCase{"LowestNothingNeedsNoStep", 0.0f, 0.0f, kTop, 12},
                    LandscapeCase{"WideTopNothing", 0.2f, kTop, kTop, 112},
                    LandscapeCase{"WideTopMixedReaches115", 0.2f, kTop, 0.7f, 115},
                    LandscapeCase{"NarrowTopNothing", JustAbove(0.2f), kTop, kTop, 92},
                    LandscapeCase{"NarrowMiddleBarrels", 0.5f, 0.5f, 0.85f, 54},
                    LandscapeCase{"FifteenStepsUpToSeventeen", 0.0f, 0.035f, 0.0f, 17},
                    LandscapeCase{"MinesAtThreshold", 0.0f, 0.0f, 0.45f, 13},
                    LandscapeCase{"MixedJustAboveMines", 0.0f, 0.0f, JustAbove(0.45f), 15},
                    LandscapeCase{"MixedAtThreshold", 0.0f, 0.0f, 0.7f, 15},
                    LandscapeCase{"BarrelsJustAboveMixed", 0.0f, 0.0f, JustAbove(0.7f), 14},
                    LandscapeCase{"BarrelsAtThreshold", 0.0f, 0.0f, 0.85f, 14},
                    LandscapeCase{"NothingJustAboveBarrels", 0.0f, 0.0f, JustAbove(0.85f), 12}),
    [](const testing::TestParamInfo<LandscapeCase>& info) { return Name(info.param.name); });

}  // namespace

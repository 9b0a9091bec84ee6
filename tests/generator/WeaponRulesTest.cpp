// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GeneratorTestKit.h"
#include "generator/GenerateRandomScheme.h"
#include "support/ScriptedSource.h"

namespace {

using enum modSchemes::GenerationMode;
using gentest::Flags;
using gentest::Generate;
using gentest::JustAbove;
using gentest::kTop;
using gentest::PerSlot;
using gentest::Script;
using gentest::Uniform;
using modSchemes::GenerateRandomScheme;
using modSchemes::SchemeRecord;
using modSchemes::WeaponField;
using testsupport::ScriptedSource;

// Drives the scheme generator with scripted draws instead of random ones and checks the amounts,
// powers, delays and box chances it writes into the weapon slots. Draws are taken in a fixed
// order, so a test can aim at one rule by setting the draw at a known index. That ties the index
// sums to the generator's order: one draw more or fewer shifts those that follow it. Expected
// slots are written as text with a character per slot, which PerSlot turns into 64 numbers, and
// slots count from 1.
void ExpectSlots(const SchemeRecord& record, WeaponField field, std::string_view text) {
  const std::vector<int> expected = PerSlot(text);
  ASSERT_EQ(expected.size(), 64u) << text;
  for (int slot = 1; slot <= 64; ++slot) {
    EXPECT_EQ(record.weapon(slot, field), expected[slot - 1])
        << "slot " << slot << ", field " << static_cast<int>(field);
  }
}

const std::string kTopBoxes(gentest::kBoxLimits);
// The spaces only split the slots into tens, and the dot falls on slot 45, for which the index
// sums below count no draws.
const std::string kTopDelays =
    "0600000900 0609900000 0000000099 0999999990 0000.09999 9999999999 9999";
const std::string kToolMaxima(gentest::kToolLimits);

struct SlotsCase {
  const char* name;
  float u;
  Flags flags;
  std::string amounts;
  std::string powers;
  std::string delays;
  std::string boxes;
};

class WeaponExampleTest : public testing::TestWithParam<SlotsCase> {};

TEST_P(WeaponExampleTest, ConstantSourceGivesTheseSlots) {
  const SlotsCase& c = GetParam();
  const SchemeRecord record = Generate({c.u}, c.flags);
  ExpectSlots(record, WeaponField::Amount, c.amounts);
  ExpectSlots(record, WeaponField::Power, c.powers);
  ExpectSlots(record, WeaponField::Delay, c.delays);
  ExpectSlots(record, WeaponField::BoxChance, c.boxes);
}

// The zero and kTop rows pin the ends of the ranges: at 0.0 power is 0, or 5 with overkill, and at
// kTop without overkill it is 4. The two walk rows expect the same amounts and no delay at either
// end, so in that mode neither follows the draw. TopNoWeapons differs from TopDefault in the
// amounts alone.
INSTANTIATE_TEST_SUITE_P(
    Examples, WeaponExampleTest,
    testing::Values(
        SlotsCase{"ZeroDefault",
                  0.0f,
                  {Default, false},
                  Uniform('0'),
                  Uniform('0'),
                  Uniform('0'),
                  Uniform('0')},
        SlotsCase{"ZeroDefaultOverkill",
                  0.0f,
                  {Default, true},
                  Uniform('0'),
                  Uniform('5'),
                  Uniform('0'),
                  Uniform('0')},
        SlotsCase{"TopDefault",
                  kTop,
                  {Default, false},
                  "A0AAAAA0AA A2A00AAAAA AAAA5AAA20 A000000000 0000.00000 0000000000 0000",
                  Uniform('4'),
                  kTopDelays,
                  kTopBoxes},
        // 0.35 sits between the delay chances 0.3 and 0.4 and above every share but group 1's.
        SlotsCase{"MiddleDefault",
                  0.35f,
                  {Default, false},
                  "3133333033 3131133333 3333133311 3000000000 0000.00000 0000000000 0000",
                  Uniform('1'),
                  "0200000300 0203300000 0000000033 0333333332 2222.23333 3333333333 3333",
                  "2122222122 2121122222 2222222211 2111111111 1111.11111 1111111110 1011"},
        SlotsCase{"TopNoWeapons",
                  kTop,
                  {NoWeapons, false},
                  kToolMaxima,
                  Uniform('4'),
                  kTopDelays,
                  kTopBoxes},
        SlotsCase{"TopWalk",
                  kTop,
                  {WalkForWeapons, false},
                  Uniform('A'),
                  Uniform('4'),
                  Uniform('0'),
                  kTopBoxes},
        SlotsCase{"ZeroWalkOverkill",
                  0.0f,
                  {WalkForWeapons, true},
                  Uniform('A'),
                  Uniform('5'),
                  Uniform('0'),
                  Uniform('0')}),
    [](const testing::TestParamInfo<SlotsCase>& info) { return std::string(info.param.name); });

// Default mode with every draw kTop but the Superweapons draw: draws 0..54 are the shares
// and the options, then group 1 (slots 1..31, share 1.00) is stocked and takes six draws a
// slot, eight for the rope's two-way amount, and every later slot fails its stocking draw
// and takes five. Returns the script and where the slot's stocking draw lies in it.
std::pair<std::vector<float>, std::size_t> SuperweaponsScript(int slot) {
  std::vector<float> draws = Script(kTop);
  draws[52] = 0.0f;
  std::size_t at = 55;
  // Slot 2 has only slot 1 before it, so its stocking draw is at 55 + 6 = 61. For slot 47 the
  // first 31 slots take 30 * 6 + 8 = 188 draws and slots 32 to 46, without 45, take 14 * 5 = 70,
  // which gives 313.
  for (int before = 1; before < slot; ++before) {
    if (before == 45) continue;
    at += before > 31 ? 5 : before == 25 ? 8 : 6;
  }
  return {draws, at};
}

// One Default slot stocked, then the amount rule's chance, then its RandomUpTo draws
// (kTop, so each yields its n).
struct AmountChanceCase {
  const char* name;
  int slot;
  float p;
  int atThreshold;
  int justAbove;
};

class AmountChanceTest : public testing::TestWithParam<AmountChanceCase> {};

TEST_P(AmountChanceTest, ChanceDecidesTheStockedAmount) {
  const AmountChanceCase& c = GetParam();
  // Trying the chance itself and a value just above it shows that the comparison includes
  // equality: for slot 2, 0.8f gives 2 and the value above it gives 0.
  for (const auto& [u, expected] :
       {std::pair{c.p, c.atThreshold}, std::pair{JustAbove(c.p), c.justAbove}}) {
    auto [draws, at] = SuperweaponsScript(c.slot);
    // Zero stocks the slot whatever its group's share, and the draw after it is then the amount
    // rule's chance.
    draws[at] = 0.0f;
    draws[at + 1] = u;
    const SchemeRecord record = Generate(draws, {Default, false});
    // Shows that draw 52 landed on the Superweapons option; had the option draws shifted, the
    // slot's index would be off as well.
    ASSERT_EQ(record[modSchemes::Field::Superweapons], 1);
    EXPECT_EQ(record.weapon(c.slot, WeaponField::Amount), expected) << "u = " << u;
  }
}

// The rope is the one row where both sides of the chance stock something: 3 at 0.66f and 5 above
// it.
INSTANTIATE_TEST_SUITE_P(Slots, AmountChanceTest,
                         testing::Values(AmountChanceCase{"HomingMissile", 2, 0.8f, 2, 0},
                                         AmountChanceCase{"BananaBomb", 8, 0.3f, 1, 0},
                                         AmountChanceCase{"AirStrike", 14, 0.7f, 2, 0},
                                         AmountChanceCase{"NapalmStrike", 15, 0.7f, 2, 0},
                                         AmountChanceCase{"NinjaRopePicksShortOrLong", 25, 0.66f, 3,
                                                          5},
                                         AmountChanceCase{"Sheep", 30, 0.7f, 2, 0},
                                         AmountChanceCase{"SuperBanana", 47, 0.8f, 1, 0},
                                         AmountChanceCase{"IndianNuclearTest", 55, 0.8f, 1, 0},
                                         AmountChanceCase{"ConcreteDonkey", 60, 0.6f, 1, 0},
                                         AmountChanceCase{"FrenchSheepStrike", 62, 0.6f, 1, 0},
                                         AmountChanceCase{"Armageddon", 64, 0.7f, 1, 0}),
                         [](const testing::TestParamInfo<AmountChanceCase>& info) {
                           return std::string(info.param.name);
                         });

// NoWeapons: draw 0 is the share, draws 1..45 the options, then a stocking draw and an
// amount draw per tool slot. Share draw 0 makes StockShare1 the double 0.20.
struct ToolCase {
  const char* name;
  float shareDraw;
  std::vector<float> stock;  // per tool in stocking order; one value serves all
  std::string amounts;
};

class ToolStockingTest : public testing::TestWithParam<ToolCase> {};

TEST_P(ToolStockingTest, ToolIsStockedWhenTheDrawIsAtMostTheShare) {
  const ToolCase& c = GetParam();
  std::vector<float> draws = Script(kTop);
  draws[0] = c.shareDraw;
  // The twelve tools use draws 46 to 69: even indices hold the stocking draws set here, odd ones
  // the amount draws, which stay at kTop so that a stocked tool gets its maximum.
  for (std::size_t tool = 0; tool < 12; ++tool) {
    draws[46 + 2 * tool] = c.stock[c.stock.size() == 1 ? 0 : tool];
  }
  ExpectSlots(Generate(draws, {NoWeapons, false}), WeaponField::Amount, c.amounts);
}

// Zero is at most the 0.20 share and kTop is above it, so these force a tool in or out in the
// order case.
constexpr float kIn = 0.0f;
constexpr float kOut = kTop;

// In the order case the stocked tools are 22, 24, 26, 28, 41 and 56. That 56 holds an amount and
// 49 holds none shows that 56 is drawn for first: in plain slot order the two would be swapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolStockingTest,
    testing::Values(
        // Share draw 0 makes StockShare1 the double 0.20; 0.2f is 0.2000000029..., above it.
        ToolCase{"SingleBelowShare", 0.0f, {std::nextafter(0.2f, 0.0f)}, kToolMaxima},
        ToolCase{"SingleNearestShareIsAbove", 0.0f, {0.2f}, Uniform('0')},
        // Share draw 0.375 makes StockShare1 0.50, which a single holds exactly.
        ToolCase{"DrawEqualToShare", 0.375f, {0.5f}, kToolMaxima},
        ToolCase{"DrawJustAboveShare", 0.375f, {JustAbove(0.5f)}, Uniform('0')},
        // Order 22..28, 40, 41, 43, 56, 49: every other tool stocked.
        ToolCase{"StockingFollowsToolOrder",
                 0.0f,
                 {kIn, kOut, kIn, kOut, kIn, kOut, kIn, kOut, kIn, kOut, kIn, kOut},
                 "0000000000 0000000000 0505050300 0000000000 2000.00000 0000020000 0000"}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// WalkForWeapons draws 46 times for the options, then exactly three times per slot:
// power chance, power value, box chance.
struct PowerCase {
  const char* name;
  bool overkill;
  bool justAbove;
};

class PowerThresholdTest : public testing::TestWithParam<PowerCase> {};

float PowerChance(int slot) {
  if (slot <= 31) return 0.04f;
  if (slot <= 39) return 0.1715f;
  if (slot <= 46) return 0.2f;
  return 0.071f;
}

TEST_P(PowerThresholdTest, StrongPowerNeedsTheGroupChanceAndOverkill) {
  const PowerCase& c = GetParam();
  std::vector<float> draws = Script(0.0f, 46);
  for (int slot = 1; slot <= 64; ++slot) {
    if (slot == 45) continue;
    const float p = PowerChance(slot);
    // The value draw stays at kTop, so a strong power comes out as 19 and a normal one as 4. The
    // box draw of zero gives box chance 0, and any other box chance would point to triplets that
    // have slipped.
    draws.insert(draws.end(), {c.justAbove ? JustAbove(p) : p, kTop, 0.0f});
  }
  ScriptedSource source(draws);
  const SchemeRecord record = GenerateRandomScheme(source, WalkForWeapons, c.overkill);
  // 46 option draws and 63 slots of three make 235. The count also holds without overkill, so the
  // chance draw is taken even when its result cannot matter.
  ASSERT_EQ(source.taken(), draws.size());
  const bool strong = c.overkill && !c.justAbove;
  for (int slot = 1; slot <= 64; ++slot) {
    if (slot == 45) continue;
    // Slot 40 is the exception: its strong power at kTop is 255 instead of 19, though a zero draw
    // gives it 5 like the rest, as ZeroDefaultOverkill shows.
    const int expected = strong ? (slot == 40 ? 255 : 19) : 4;
    EXPECT_EQ(record.weapon(slot, WeaponField::Power), expected) << "slot " << slot;
    EXPECT_EQ(record.weapon(slot, WeaponField::BoxChance), 0) << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerThresholdTest,
                         testing::Values(PowerCase{"OverkillAtChance", true, false},
                                         PowerCase{"OverkillJustAboveChance", true, true},
                                         PowerCase{"NoOverkillAtChance", false, false}),
                         [](const testing::TestParamInfo<PowerCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

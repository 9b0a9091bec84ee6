// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "generator/GenerateRandomScheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GeneratorTestKit.h"
#include "core/Crc.h"
#include "core/Fingerprint.h"
#include "support/ScriptedSource.h"

namespace {

using enum modSchemes::GenerationMode;
using gentest::kTop;
using modSchemes::Field;
using modSchemes::GenerateRandomScheme;
using modSchemes::GenerationMode;
using modSchemes::MersenneSource;
using modSchemes::SchemeFingerprint;
using modSchemes::SchemeRecord;
using modSchemes::WeaponField;
using testsupport::ScriptedSource;

// Drives GenerateRandomScheme in its three modes, with overkill off and on, and checks what comes
// out. Scripted sources that repeat one value pin down how many draws a call takes and show that
// no state passes from one call to the next. Seeded Mersenne sources pin the exact schemes of a
// seed and, over thousands of records, the range of each byte. A small table checks how two flags
// choose the mode. Each parameterized test reads one row of its table through GetParam().
struct CountCase {
  const char* name;
  float u;
  GenerationMode mode;
  bool overkill;
  std::size_t draws;
};

class DrawCountTest : public testing::TestWithParam<CountCase> {};

// The record is dropped, as only the number of draws counts here. The schemes of a seed share one
// stream, so a rule that took one draw more or less would shift the input of the rules after it
// and of the next scheme.
TEST_P(DrawCountTest, TakesExactlyTheListedDraws) {
  const CountCase& c = GetParam();
  ScriptedSource source({c.u});
  GenerateRandomScheme(source, c.mode, c.overkill);
  EXPECT_EQ(source.taken(), c.draws);
}

// The rows that draw only 0 come in pairs that differ in overkill alone and share a count: 475,
// 352 or 235. Widening a range must not cost or save a draw there. The count does depend on the
// values drawn, as 475 against 385 in Default mode shows.
INSTANTIATE_TEST_SUITE_P(
    Modes, DrawCountTest,
    testing::Values(CountCase{"ZeroDefault", 0.0f, Default, false, 475},
                    CountCase{"ZeroDefaultOverkill", 0.0f, Default, true, 475},
                    CountCase{"ZeroNoWeapons", 0.0f, NoWeapons, false, 352},
                    CountCase{"ZeroNoWeaponsOverkill", 0.0f, NoWeapons, true, 352},
                    CountCase{"ZeroWalk", 0.0f, WalkForWeapons, false, 235},
                    CountCase{"ZeroWalkOverkill", 0.0f, WalkForWeapons, true, 235},
                    // Superweapons 0: the 18 super slots take no stocking draw; groups 2
                    // and 3 fail their stocking test; every other chance fails.
                    CountCase{"TopDefault", kTop, Default, false, 385}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

struct BoxesCase {
  const char* name;
  bool noWeapons;
  bool walkForWeapons;
  GenerationMode mode;
};

class EffectiveModeTest : public testing::TestWithParam<BoxesCase> {};

TEST_P(EffectiveModeTest, WalkForWeaponsWinsOverNoWeapons) {
  const BoxesCase& c = GetParam();
  EXPECT_EQ(modSchemes::effectiveMode(c.noWeapons, c.walkForWeapons), c.mode);
}

// The four rows are the full truth table of the two flags. With both set, the mode alone no longer
// tells that noWeapons was set; code that needs to know that must look at the flags.
INSTANTIATE_TEST_SUITE_P(Boxes, EffectiveModeTest,
                         testing::Values(BoxesCase{"Neither", false, false, Default},
                                         BoxesCase{"NoWeapons", true, false, NoWeapons},
                                         BoxesCase{"WalkForWeapons", false, true, WalkForWeapons},
                                         BoxesCase{"Both", true, true, WalkForWeapons}),
                         [](const testing::TestParamInfo<BoxesCase>& info) {
                           // GoogleTest builds the test's name from this text, so it must be
                           // unique within the suite and hold only letters, digits and
                           // underscores.
                           return std::string(info.param.name);
                         });

// The first 100 schemes of a seed as the program has always written them: a changed
// rule, threshold or order of draws would change the files a seed gives.
struct SeedCase {
  const char* name;
  GenerationMode mode;
  bool overkill;
  std::uint32_t seed;
  const char* first;         // the first scheme's fingerprint
  std::uint32_t hundredCrc;  // CRC-32 of the 100 fingerprints one after the other
};

class FixedSeedTest : public testing::TestWithParam<SeedCase> {};

// One source runs on through 100 calls, so each scheme starts at the draw where the one before it
// stopped. A change in a single rule therefore tends to spread to later schemes as well.
TEST_P(FixedSeedTest, GivesTheSchemesItAlwaysGave) {
  const SeedCase& c = GetParam();
  MersenneSource source(c.seed);
  std::string fingerprints;
  for (int n = 0; n < 100; ++n) {
    fingerprints += SchemeFingerprint(GenerateRandomScheme(source, c.mode, c.overkill));
  }
  // A fingerprint is eight characters long, so this prefix is the first scheme alone. If it
  // matches and the CRC below does not, the difference starts in a later scheme of the run.
  EXPECT_EQ(fingerprints.substr(0, 8), c.first);
  EXPECT_EQ(static_cast<std::uint32_t>(CRC().CRC32(fingerprints)), c.hundredCrc);
}

// The seed, the first fingerprint and the CRC of a row belong together: a new seed, mode or
// overkill flag makes both expected values void.
INSTANTIATE_TEST_SUITE_P(
    Modes, FixedSeedTest,
    testing::Values(SeedCase{"Default", Default, false, 1, "696D276E", 0xD509CBD0U},
                    SeedCase{"DefaultOverkill", Default, true, 2, "84221CCB", 0xC6276513U},
                    SeedCase{"NoWeapons", NoWeapons, false, 3, "8FD202C1", 0x8698220AU},
                    SeedCase{"NoWeaponsOverkill", NoWeapons, true, 4, "2FDFEBC7", 0xC368CBEAU},
                    SeedCase{"WalkForWeapons", WalkForWeapons, false, 5, "0C6E25EE", 0xF5665F81U},
                    SeedCase{"WalkForWeaponsOverkill", WalkForWeapons, true, 6, "6ADB5549",
                             0xAC890D23U}),
    [](const testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.name); });

// The expected record comes from a source of zeros. Then a call at the other extreme, with top
// draws and overkill on, runs before the same zero call is repeated. Any table or widened range
// left altered by that call would show as a difference in the whole record.
TEST(GenerateRandomScheme, NothingCarriesIntoTheNextCall) {
  ScriptedSource fresh({0.0f});
  const SchemeRecord expected = GenerateRandomScheme(fresh, Default, false);
  for (const GenerationMode mode : {Default, WalkForWeapons}) {
    ScriptedSource first({kTop});
    GenerateRandomScheme(first, mode, true);
    ScriptedSource second({0.0f});
    EXPECT_EQ(GenerateRandomScheme(second, Default, false), expected);
  }
}

// Inclusive ranges by mode: Default, NoWeapons, WalkForWeapons.
struct FieldRange {
  Field field;
  // The outer index is the numeric value of the mode, the inner pair is lowest and highest. The
  // order of the three entries must therefore match the order of the GenerationMode enumerators.
  std::array<std::array<int, 2>, 3> byMode;
};

constexpr std::array<int, 2> R(int lo, int hi) { return {lo, hi}; }

// A header byte without a row here, other than the signature and version, must be 0. A row gives
// outer bounds only: TurnOrder allows 0 to 2, though 1 is refused by a separate check.
// LandscapeObjects ends at 115 because a drawn 112 can still step up by 3.
const FieldRange kOptionRanges[] = {
    {Field::TurnSwitchTime, {R(0, 12), R(0, 12), R(0, 12)}},
    {Field::FallbackTime, {R(0, 7), R(0, 7), R(0, 7)}},
    {Field::RopeFallbackTime, {R(0, 7), R(0, 7), R(0, 7)}},
    {Field::ShowSuddenDeathTimer, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::AutomaticReplays, {R(0, 0), R(0, 0), R(0, 0)}},
    {Field::FallDamage, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::WormsAreFixed, {R(0, 1), R(0, 0), R(0, 0)}},
    {Field::Byte12, {R(42, 42), R(42, 42), R(42, 42)}},
    {Field::AmmoStrategy, {R(0, 2), R(2, 2), R(0, 0)}},
    {Field::TurnOrder, {R(0, 2), R(0, 2), R(0, 2)}},
    {Field::SuddenDeathType, {R(0, 3), R(0, 3), R(0, 3)}},
    {Field::WaterUpSpeed, {R(0, 3), R(0, 3), R(0, 3)}},
    {Field::WeaponChance, {R(0, 100), R(100, 100), R(0, 0)}},
    {Field::DonorCards, {R(0, 1), R(0, 1), R(0, 0)}},
    {Field::HealthChance, {R(0, 100), R(0, 0), R(0, 25)}},
    {Field::HpAmount, {R(1, 76), R(1, 76), R(1, 76)}},
    {Field::UtilityChance, {R(0, 100), R(50, 50), R(0, 0)}},
    {Field::LandscapeObjects, {R(12, 115), R(12, 115), R(12, 115)}},
    {Field::LandmineTimer, {R(0, 4), R(0, 4), R(0, 4)}},
    {Field::FakeMines, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::ManualWormsPlacement, {R(0, 0), R(0, 0), R(0, 0)}},
    {Field::WormsHealth, {R(22, 178), R(22, 178), R(22, 178)}},
    {Field::TurnTime, {R(8, 32), R(8, 32), R(8, 32)}},
    {Field::RoundTime, {R(6, 20), R(21, 32), R(21, 32)}},
    {Field::RoundsToVictory, {R(1, 1), R(1, 1), R(1, 1)}},
    {Field::Blood, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::AquaSheep, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::SheepInEveryBox, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::GodMode, {R(0, 0), R(0, 0), R(0, 0)}},
    {Field::IndestructibleTerrain, {R(0, 0), R(0, 0), R(0, 0)}},
    {Field::GrenadePowerup, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::ShotgunPowerup, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::ClusterPowerup, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::LongbowPowerup, {R(0, 1), R(0, 1), R(0, 1)}},
    {Field::TeamWeapons, {R(0, 1), R(0, 0), R(0, 0)}},
    {Field::Superweapons, {R(0, 1), R(0, 1), R(1, 1)}},
    {Field::DamageX2, {R(0, 1), R(0, 1), R(0, 1)}},
};

struct InvariantCase {
  const char* name;
  GenerationMode mode;
  bool overkill;
  std::uint32_t seed;
};

class ModeInvariantTest : public testing::TestWithParam<InvariantCase> {};

// Builds the allowed range of each byte for this mode, records the lowest and highest value seen
// over 3000 schemes, and compares the two at the end. That reports a bad byte once instead of once
// per record. Rules that tie bytes together, or leave a gap in a range, are checked record by
// record inside the loop.
TEST_P(ModeInvariantTest, RealRecordsStayWithinTheirMode) {
  const InvariantCase& c = GetParam();
  // Starting from 0 to 0 makes the test strict: a byte that no line below widens has to stay 0 in
  // each record.
  std::vector<std::array<int, 2>> allowed(modSchemes::kSchemeSize, R(0, 0));
  const char* signature = "SCHM";
  for (std::size_t i = 0; i < 4; ++i) allowed[i] = R(signature[i], signature[i]);
  allowed[offsetOf(Field::Version)] = R(2, 2);
  for (const FieldRange& range : kOptionRanges) {
    allowed[offsetOf(range.field)] = range.byMode[static_cast<std::size_t>(c.mode)];
  }
  // These must come after the loop over kOptionRanges, since they replace the narrow rows it has
  // just written. The wide ranges are the same in the three modes.
  if (c.overkill) {
    allowed[offsetOf(Field::FallDamage)] = R(0, 100);
    allowed[offsetOf(Field::WaterUpSpeed)] = R(0, 120);
    allowed[offsetOf(Field::LandmineTimer)] = R(0, 10);
  }
  const std::vector<int> boxLimits = gentest::PerSlot(gentest::kBoxLimits);
  const std::vector<int> toolLimits = gentest::PerSlot(gentest::kToolLimits);
  for (int slot = 1; slot <= 64; ++slot) {
    // Slot 45 keeps the 0 to 0 set at the start, so its amount, power, delay and box chance must
    // all be 0.
    if (slot == 45) continue;
    const int toolMax = toolLimits[slot - 1];
    const auto at = [slot](WeaponField f) { return modSchemes::weaponOffset(slot, f); };
    // Default stocks up to 10, and WalkForWeapons gives exactly 10. NoWeapons goes by the slot's
    // digit in kToolLimits: slot 22 may hold up to 5, while slot 1 has the digit 0 and must stay
    // empty.
    allowed[at(WeaponField::Amount)] = c.mode == Default     ? R(0, 10)
                                       : c.mode == NoWeapons ? R(0, toolMax)
                                                             : R(10, 10);
    allowed[at(WeaponField::Power)] = R(0, c.overkill ? (slot == 40 ? 255 : 19) : 4);
    allowed[at(WeaponField::Delay)] = c.mode == WalkForWeapons ? R(0, 0) : R(0, 9);
    allowed[at(WeaponField::BoxChance)] = R(0, boxLimits[slot - 1]);
  }

  // 255 to 0 is an empty range, lowest above highest, so the first record sets both ends: a byte
  // of 42 gives min(255, 42) and max(0, 42), which is 42 to 42.
  std::vector<std::array<int, 2>> seen(modSchemes::kSchemeSize, R(255, 0));
  int strongPowers = 0;
  MersenneSource source(c.seed);
  for (int n = 0; n < 3000; ++n) {
    const SchemeRecord record = GenerateRandomScheme(source, c.mode, c.overkill);
    for (std::size_t i = 0; i < record.bytes.size(); ++i) {
      seen[i] = R(std::min(seen[i][0], int{record[i]}), std::max(seen[i][1], int{record[i]}));
    }
    // The allowed range 0 to 2 would let a 1 through, so the gap needs its own check. ASSERT stops
    // at the first bad record instead of repeating the message up to 3000 times.
    ASSERT_NE(record[Field::TurnOrder], 1) << "record " << n;
    // This ties two parts of the record together, which ranges per byte can't express. It holds
    // for Default only: WalkForWeapons puts 10 in these slots, and kToolLimits allows NoWeapons up
    // to 2 in slot 56.
    if (c.mode == Default && record[Field::Superweapons] == 0) {
      for (int slot = 47; slot <= 64; ++slot) {
        ASSERT_EQ(record.weapon(slot, WeaponField::Amount), 0) << "record " << n;
      }
    }
    for (int slot = 1; slot <= 64; ++slot) {
      strongPowers += record.weapon(slot, WeaponField::Power) > 4 ? 1 : 0;
    }
  }

  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GE(seen[i][0], allowed[i][0]) << "byte " << i;
    EXPECT_LE(seen[i][1], allowed[i][1]) << "byte " << i;
  }
  // The narrow ranges lie inside the wide ones, so a generator that ignored overkill would pass
  // the comparison above. Each line here asks for at least one value beyond the narrow limit, such
  // as a FallDamage above 1.
  if (c.overkill) {
    // The widened ranges are really reached.
    EXPECT_GT(seen[offsetOf(Field::FallDamage)][1], 1);
    EXPECT_GT(seen[offsetOf(Field::WaterUpSpeed)][1], 3);
    EXPECT_GT(seen[offsetOf(Field::LandmineTimer)][1], 4);
    EXPECT_GT(seen[modSchemes::weaponOffset(40, WeaponField::Power)][1], 19);
    EXPECT_GT(strongPowers, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeInvariantTest,
                         testing::Values(InvariantCase{"Default", Default, false, 11},
                                         InvariantCase{"DefaultOverkill", Default, true, 12},
                                         InvariantCase{"NoWeapons", NoWeapons, false, 13},
                                         InvariantCase{"NoWeaponsOverkill", NoWeapons, true, 14},
                                         InvariantCase{"Walk", WalkForWeapons, false, 15},
                                         InvariantCase{"WalkOverkill", WalkForWeapons, true, 16}),
                         [](const testing::TestParamInfo<InvariantCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

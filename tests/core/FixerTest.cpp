// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <string>

#include "core/Fixer.h"

namespace modSchemes {
namespace {

// A record that keeps every rule.
SchemeRecord cleanRecord() {
  SchemeRecord record = defaultRecord();
  stampHeader(record);
  // The FixOneByte rows count on a start with no fixes of its own, so this byte is put at the low
  // end of the range FixScheme leaves alone, 12 to 247 in the rows below.
  record[Field::LandscapeObjects] = kLandscapeMin;
  return record;
}

// One byte written into a clean record and what FixScheme must make of it. Equal `before` and
// `after` mean that the value has to stay and no fix may be counted.
struct FixRow {
  // Becomes part of the test's name, so it must be unique among the rows and made of letters,
  // digits and underscores.
  const char* name;
  std::size_t offset;
  std::uint8_t before;
  std::uint8_t after;
};

class FixOneByte : public testing::TestWithParam<FixRow> {};

// Whole records are compared, so a change to some other byte fails the row as well. For
// turn_time_254 the input holds 254, the expected record 127, and the count must be 1.
TEST_P(FixOneByte, ChangesOnlyThatByteAndCountsIt) {
  const auto& row = GetParam();
  SchemeRecord input = cleanRecord();
  input[row.offset] = row.before;
  // Kept to show that FixScheme works on a record of its own: the caller's must still hold the bad
  // byte afterwards.
  const SchemeRecord untouchedInput = input;

  const FixResult result = FixScheme(input);

  EXPECT_EQ(input, untouchedInput);
  SchemeRecord expected = input;
  expected[row.offset] = row.after;
  EXPECT_EQ(result.record, expected);
  EXPECT_EQ(result.fixes, row.before == row.after ? 0 : 1);
}

// Rows name a byte either by field or by slot and column, with slots counted from 1. DamageX2 is
// reached as a field, though its row is named after slot 45's amount.
constexpr std::size_t at(Field f) { return offsetOf(f); }
constexpr std::size_t at(int slot, WeaponField f) { return weaponOffset(slot, f); }

// Not all limits are plain maximums: turn time 128 to 254 drops to 127 but 255 stays, round time
// 121 to 135 drops to 120 but 136 stays, landscape is raised to 12 as well as lowered to 247,
// worms health 0 is raised to 1, and a wrong version becomes 2 from either side. Slot 45 keeps
// values that other slots lose, such as power 200.
INSTANTIATE_TEST_SUITE_P(
    Rules, FixOneByte,
    testing::Values(FixRow{"amount_11_of_slot_1", at(1, WeaponField::Amount), 11, 10},
                    FixRow{"amount_10_stays", at(1, WeaponField::Amount), 10, 10},
                    FixRow{"amount_200_of_slot_44", at(44, WeaponField::Amount), 200, 10},
                    FixRow{"power_5", at(46, WeaponField::Power), 5, 4},
                    FixRow{"delay_10", at(30, WeaponField::Delay), 10, 9},
                    FixRow{"box_chance_255_of_slot_64", at(64, WeaponField::BoxChance), 255, 5},
                    FixRow{"box_chance_5_stays", at(64, WeaponField::BoxChance), 5, 5},
                    FixRow{"slot_45_amount_untouched", at(Field::DamageX2), 200, 200},
                    FixRow{"slot_45_power_untouched", at(45, WeaponField::Power), 200, 200},
                    FixRow{"slot_45_box_chance_untouched", at(45, WeaponField::BoxChance), 255,
                           255},
                    FixRow{"version_1", at(Field::Version), 1, 2},
                    FixRow{"version_0", at(Field::Version), 0, 2},
                    FixRow{"version_3", at(Field::Version), 3, 2},
                    FixRow{"signature_untouched", 0, 0, 0},
                    FixRow{"byte12_untouched", at(Field::Byte12), 255, 255},
                    FixRow{"hp_amount_255_stays", at(Field::HpAmount), 255, 255},
                    FixRow{"turn_switch_16", at(Field::TurnSwitchTime), 16, 15},
                    FixRow{"turn_switch_15_stays", at(Field::TurnSwitchTime), 15, 15},
                    FixRow{"fallback_11", at(Field::FallbackTime), 11, 10},
                    FixRow{"rope_fallback_255", at(Field::RopeFallbackTime), 255, 10},
                    FixRow{"fall_damage_2", at(Field::FallDamage), 2, 1},
                    FixRow{"ammo_strategy_3", at(Field::AmmoStrategy), 3, 2},
                    FixRow{"turn_order_3", at(Field::TurnOrder), 3, 2},
                    FixRow{"sudden_death_4", at(Field::SuddenDeathType), 4, 3},
                    FixRow{"water_up_4", at(Field::WaterUpSpeed), 4, 3},
                    FixRow{"weapon_chance_101", at(Field::WeaponChance), 101, 100},
                    FixRow{"health_chance_100_stays", at(Field::HealthChance), 100, 100},
                    FixRow{"utility_chance_255", at(Field::UtilityChance), 255, 100},
                    FixRow{"donor_cards_7", at(Field::DonorCards), 7, 1},
                    FixRow{"landscape_5", at(Field::LandscapeObjects), 5, 12},
                    FixRow{"landscape_11", at(Field::LandscapeObjects), 11, 12},
                    FixRow{"landscape_247_stays", at(Field::LandscapeObjects), 247, 247},
                    FixRow{"landscape_248", at(Field::LandscapeObjects), 248, 247},
                    FixRow{"landmine_timer_5", at(Field::LandmineTimer), 5, 4},
                    FixRow{"landmine_timer_4_stays", at(Field::LandmineTimer), 4, 4},
                    FixRow{"fake_mines_2", at(Field::FakeMines), 2, 1},
                    FixRow{"manual_placement_9", at(Field::ManualWormsPlacement), 9, 1},
                    FixRow{"worms_health_0", at(Field::WormsHealth), 0, 1},
                    FixRow{"worms_health_255_stays", at(Field::WormsHealth), 255, 255},
                    FixRow{"turn_time_127_stays", at(Field::TurnTime), 127, 127},
                    FixRow{"turn_time_128", at(Field::TurnTime), 128, 127},
                    FixRow{"turn_time_254", at(Field::TurnTime), 254, 127},
                    FixRow{"turn_time_255_stays", at(Field::TurnTime), 255, 255},
                    FixRow{"round_time_120_stays", at(Field::RoundTime), 120, 120},
                    FixRow{"round_time_121", at(Field::RoundTime), 121, 120},
                    FixRow{"round_time_135", at(Field::RoundTime), 135, 120},
                    FixRow{"round_time_136_stays", at(Field::RoundTime), 136, 136},
                    FixRow{"rounds_to_victory_10", at(Field::RoundsToVictory), 10, 9},
                    FixRow{"blood_2", at(Field::Blood), 2, 1},
                    FixRow{"god_mode_255", at(Field::GodMode), 255, 1},
                    FixRow{"superweapons_2", at(Field::Superweapons), 2, 1},
                    FixRow{"team_weapons_1_stays", at(Field::TeamWeapons), 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the base of the other tests: a fault in cleanRecord() itself would add to the count in
// the FixOneByte rows.
TEST(FixScheme, CleanRecordComesBackUnchanged) {
  const FixResult result = FixScheme(cleanRecord());
  EXPECT_EQ(result.record, cleanRecord());
  EXPECT_EQ(result.fixes, 0);
}

// Fixes add up over the bytes: version 1 becomes 2, turn time 200 lies between 128 and 254 and
// becomes 127, landscape 5 is raised to 12.
TEST(FixScheme, ThreeFaultsMakeThreeFixes) {
  SchemeRecord record = cleanRecord();
  record[Field::Version] = 1;
  record[Field::TurnTime] = 200;
  record[Field::LandscapeObjects] = 5;
  const FixResult result = FixScheme(record);
  EXPECT_EQ(result.fixes, 3);
  EXPECT_EQ(result.record[Field::Version], 2);
  EXPECT_EQ(result.record[Field::TurnTime], 127);
  EXPECT_EQ(result.record[Field::LandscapeObjects], 12);
}

TEST(FixScheme, AllBytesAtTheTop) {
  SchemeRecord record;
  // This also overwrites the four signature bytes and slot 45, which add nothing to the count
  // below because FixScheme leaves them as they are.
  record.bytes.fill(255);
  const FixResult result = FixScheme(record);
  // 63 weapon slots x 4, and 32 head bytes: all of 5..40 but Byte12, HpAmount, WormsHealth
  // (255 is allowed), TurnTime (255 is infinite) and RoundTime (136.. stay), plus Version.
  EXPECT_EQ(result.fixes, 63 * 4 + 32);
  // A second pass has nothing left to do.
  EXPECT_EQ(FixScheme(result.record).fixes, 0);
  // The count alone would miss a byte that was changed without being counted.
  EXPECT_EQ(FixScheme(result.record).record, result.record);
}

}  // namespace
}  // namespace modSchemes

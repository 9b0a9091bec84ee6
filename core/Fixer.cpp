// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/Fixer.h"

#include <cstdint>

namespace modSchemes {

namespace {

// A byte within lo..hi becomes to.
struct Rule {
  std::uint8_t lo;
  std::uint8_t hi;
  // Lies outside lo..hi in every rule below, so a rule that applies really changes the byte, and a
  // second pass over a fixed record finds nothing to do.
  std::uint8_t to;
};

// Caps a byte at max: above(15) is {16, 255, 15}, so 200 becomes 15 and 15 stays. max must be
// below 255, or max + 1 wraps to 0 and the rule matches every byte.
constexpr Rule above(std::uint8_t max) { return {static_cast<std::uint8_t>(max + 1), 255, max}; }

struct HeadRule {
  Field field;
  Rule rule;
};

// Version and LandscapeObjects carry two rules each; their ranges never overlap, so such a
// byte still counts at most once.
constexpr HeadRule kHeadRules[] = {
    {Field::Version, {0, 1, 2}},
    {Field::Version, {3, 255, 2}},
    {Field::TurnSwitchTime, above(15)},
    {Field::FallbackTime, above(10)},
    {Field::RopeFallbackTime, above(10)},
    {Field::ShowSuddenDeathTimer, above(1)},
    {Field::AutomaticReplays, above(1)},
    {Field::FallDamage, above(1)},
    {Field::WormsAreFixed, above(1)},
    {Field::AmmoStrategy, above(2)},
    {Field::TurnOrder, above(2)},
    {Field::SuddenDeathType, above(3)},
    {Field::WaterUpSpeed, above(3)},
    {Field::UtilityChance, above(100)},
    {Field::HealthChance, above(100)},
    {Field::WeaponChance, above(100)},
    {Field::DonorCards, above(1)},
    {Field::LandscapeObjects, {0, kLandscapeMin - 1, kLandscapeMin}},
    {Field::LandscapeObjects, {kLandscapeMax + 1, 255, kLandscapeMax}},
    {Field::LandmineTimer, above(4)},
    {Field::FakeMines, above(1)},
    {Field::ManualWormsPlacement, above(1)},
    {Field::WormsHealth, {0, 0, 1}},
    {Field::TurnTime, {128, 254, 127}},  // 255 is "infinite"
    {Field::RoundTime, {121, 135, 120}},
    {Field::RoundsToVictory, above(9)},
    {Field::Blood, above(1)},
    {Field::AquaSheep, above(1)},
    {Field::SheepInEveryBox, above(1)},
    {Field::GodMode, above(1)},
    {Field::IndestructibleTerrain, above(1)},
    {Field::GrenadePowerup, above(1)},
    {Field::ShotgunPowerup, above(1)},
    {Field::ClusterPowerup, above(1)},
    {Field::LongbowPowerup, above(1)},
    {Field::TeamWeapons, above(1)},
    {Field::Superweapons, above(1)},
};

struct WeaponRule {
  WeaponField field;
  Rule rule;
};

// These hold for each weapon slot alike: an amount of 12 becomes 10, a power of 4 stays.
constexpr WeaponRule kWeaponRules[] = {
    {WeaponField::Amount, above(10)},
    {WeaponField::Power, above(4)},
    {WeaponField::Delay, above(9)},
    {WeaponField::BoxChance, above(5)},
};

// Both ends of the range count as inside. The answer is 1 for a changed byte and 0 otherwise, so
// that the caller can add the answers up.
int apply(std::uint8_t& byte, const Rule& rule) {
  if (byte < rule.lo || byte > rule.hi) return 0;
  byte = rule.to;
  return 1;
}

}  // namespace

// Works on a copy and leaves the caller's record alone. The rules only look at one byte each, so
// the weapon and head passes do not depend on each other.
FixResult FixScheme(const SchemeRecord& record) {
  FixResult result{record, 0};
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    // Slots that are not weapons keep their bytes as they are, even those beyond the weapon
    // limits.
    if (!isWeaponSlot(slot)) continue;
    for (const auto& [field, rule] : kWeaponRules) {
      result.fixes += apply(result.record.weapon(slot, field), rule);
    }
  }
  for (const auto& [field, rule] : kHeadRules) result.fixes += apply(result.record[field], rule);
  return result;
}

}  // namespace modSchemes

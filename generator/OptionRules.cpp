// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <cstdint>

#include "generator/GenerationSteps.h"
#include "generator/Primitives.h"

namespace modSchemes {

namespace {

// Narrows to one byte, so value must lie in 0..255 or it wraps modulo 256. The largest value
// rolled below is WormsHealth at 178.
void Put(SchemeRecord& record, Field field, std::int32_t value) {
  record[field] = static_cast<std::uint8_t>(value);
}

// Pick(Chance(p), RandomUpTo(1), 0): the rare on/off options.
std::int32_t RareFlag(RandomSource& source, float p) {
  // The candidate is drawn even when chosen is false, so a call takes two draws. RandomUpTo(1)
  // gives 0 half the time, so p = 0.1 yields a 1 in about 5% of records.
  const bool chosen = Chance(source, p);
  const std::int32_t a = RandomUpTo(source, 1);
  return Pick(chosen, a, 0);
}

// Pick(Chance(p), 0, RandomUpTo(7)): the fallback times.
std::int32_t FallbackTime(RandomSource& source) {
  // Zero also comes from one in eight of the ordinary draws: 0.05 + 0.95 / 8 is about 17%.
  const bool none = Chance(source, 0.05f);
  const std::int32_t b = RandomUpTo(source, 7);
  return Pick(none, 0, b);
}

// Pick(Chance(p) and overkill, RandomUpTo(wide), RandomUpTo(usual)).
std::int32_t Widened(RandomSource& source, float p, bool overkill, std::int32_t wide,
                     std::int32_t usual) {
  // Chance comes first so that it is drawn whatever overkill says.
  const bool widen = Chance(source, p) && overkill;
  // Both candidates are drawn whichever is kept, so overkill cannot shift the draws that follow.
  const std::int32_t a = RandomUpTo(source, wide);
  const std::int32_t b = RandomUpTo(source, usual);
  return Pick(widen, a, b);
}

// Takes four draws whatever the outcome, and none outranks widen. The + 1 leaves 0 to the none
// case alone: otherwise the result is 1..10 when widened and 1..4 when not.
std::int32_t LandmineTimer(RandomSource& source, bool overkill) {
  const bool none = Chance(source, 0.22f);
  const bool widen = Chance(source, 0.5f) && overkill;
  const std::int32_t wide = RandomUpTo(source, 9) + 1;
  const std::int32_t usual = RandomUpTo(source, 3) + 1;
  return Pick(none, 0, Pick(widen, wide, usual));
}

// Rolls a value and raises it to the next one whose remainder modulo 4 is kind, at most three
// steps. With v = 50 and kind = 1 it passes 51 and 52 and returns 53. The result lies in 12..115.
std::int32_t LandscapeObjects(RandomSource& source) {
  const std::int32_t range = Chance(source, 0.2f) ? 100 : 80;
  std::int32_t v = RandomUpTo(source, range) + 12;
  const float u = source.RandomUnit();
  // One draw split by cumulative limits: remainder 1 has 45%, 3 has 25%, 2 and 0 have 15% each.
  const std::int32_t kind = u <= 0.45f ? 1 : u <= 0.7f ? 3 : u <= 0.85f ? 2 : 0;
  while (v % 4 != kind) ++v;
  return v;
}

// Draws five times in Default, once in WalkForWeapons and not at all in NoWeapons, so one seed
// gives different later options in each mode.
void CratesAndAmmo(SchemeRecord& record, RandomSource& source, GenerationMode mode) {
  switch (mode) {
    case GenerationMode::Default:
      Put(record, Field::WeaponChance, RandomUpTo(source, 100));
      Put(record, Field::HealthChance, RandomUpTo(source, 100));
      Put(record, Field::UtilityChance, RandomUpTo(source, 100));
      Put(record, Field::AmmoStrategy, RandomUpTo(source, 2));
      Put(record, Field::TeamWeapons, RandomUpTo(source, 1));
      break;
    case GenerationMode::NoWeapons:
      Put(record, Field::WeaponChance, 100);
      Put(record, Field::HealthChance, 0);
      Put(record, Field::UtilityChance, 50);
      Put(record, Field::AmmoStrategy, 2);
      Put(record, Field::TeamWeapons, 0);
      break;
    case GenerationMode::WalkForWeapons:
      Put(record, Field::WeaponChance, 0);
      Put(record, Field::HealthChance, RandomUpTo(source, 25));
      Put(record, Field::UtilityChance, 0);
      Put(record, Field::AmmoStrategy, 0);
      Put(record, Field::TeamWeapons, 0);
      break;
  }
}

}  // namespace

// Statement order is draw order: moving, adding or removing a roll changes every later value for
// the same seed. This must run before RollWeapons, which reads Superweapons from the record.
void RollOptions(SchemeRecord& record, RandomSource& source, GenerationMode mode, bool overkill) {
  const bool walk = mode == GenerationMode::WalkForWeapons;

  Put(record, Field::FallDamage, Widened(source, 0.4f, overkill, 100, 1));
  Put(record, Field::ShowSuddenDeathTimer, RandomUpTo(source, 1));
  Put(record, Field::Byte12, 42);
  Put(record, Field::WaterUpSpeed, Widened(source, 0.7f, overkill, 120, 3));
  // Drawn before the mode is looked at, so WalkForWeapons uses up the draw too.
  const std::int32_t donor = RandomUpTo(source, 1);
  Put(record, Field::DonorCards, Pick(walk, 0, donor));
  CratesAndAmmo(record, source, mode);
  Put(record, Field::LandmineTimer, LandmineTimer(source, overkill));
  Put(record, Field::FakeMines, RandomUpTo(source, 1));
  Put(record, Field::Blood, Chance(source, 0.8f) ? 0 : 1);
  // Each branch takes one more draw. Zero can only come from the second, so its chance is 0.1 / 4,
  // or 2.5%.
  Put(record, Field::SuddenDeathType,
      Chance(source, 0.9f) ? RandomUpTo(source, 2) + 1 : RandomUpTo(source, 3));
  Put(record, Field::TurnSwitchTime, RandomUpTo(source, 12));
  Put(record, Field::FallbackTime, FallbackTime(source));
  Put(record, Field::RopeFallbackTime, FallbackTime(source));
  // Other modes neither draw nor write here, so the record keeps the value it came with.
  if (mode == GenerationMode::Default) {
    Put(record, Field::WormsAreFixed, Chance(source, 0.05f) ? 1 : 0);
  }
  Put(record, Field::TurnOrder, Chance(source, 0.5f) ? 2 : 0);
  // The sum of two draws favours the middle: 22..178, most often near 100.
  const std::int32_t health = RandomUpTo(source, 78);
  Put(record, Field::WormsHealth, health + RandomUpTo(source, 78) + 22);
  Put(record, Field::TurnTime, RandomUpTo(source, 24) + 8);
  Put(record, Field::RoundTime,
      mode == GenerationMode::Default ? RandomUpTo(source, 14) + 6 : RandomUpTo(source, 11) + 21);
  Put(record, Field::RoundsToVictory, 1);
  Put(record, Field::LandscapeObjects, LandscapeObjects(source));
  Put(record, Field::HpAmount, RandomUpTo(source, 75) + 1);
  Put(record, Field::AquaSheep, RareFlag(source, 0.1f));
  Put(record, Field::SheepInEveryBox, RareFlag(source, 0.05f));
  Put(record, Field::GrenadePowerup, RareFlag(source, 0.16f));
  Put(record, Field::ShotgunPowerup, RareFlag(source, 0.16f));
  Put(record, Field::ClusterPowerup, RareFlag(source, 0.1f));
  Put(record, Field::LongbowPowerup, RareFlag(source, 0.16f));
  const bool super = Chance(source, 0.8f);
  // WalkForWeapons forces this on, yet the draw above is still taken.
  Put(record, Field::Superweapons, super || walk ? 1 : 0);
  Put(record, Field::DamageX2, RareFlag(source, 0.16f));
}

}  // namespace modSchemes

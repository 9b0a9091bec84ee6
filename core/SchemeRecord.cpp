// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SchemeRecord.h"

#include <algorithm>
#include <cstdio>

namespace modSchemes {

namespace {

// Gives scheme bytes their meaning in words and numbers: names for slots, fields and columns, and
// an amount and a kind for the landscape byte. The tables below never change, and the name lookups
// return views of string literals, so a caller may keep them for as long as it likes. Landscape
// labels are built from the smaller functions: clamp first, then split the byte into amount and
// kind. Only stampHeader writes to a record it is handed.
constexpr std::array<std::string_view, kLastSlot> kSlotNames = {
    "Bazooka",
    "Homing Missile",
    "Mortar",
    "Hand Grenade",
    "Cluster Bomb",
    "Skunk Bomb",
    "Petrol Bomb",
    "Banana Bomb",
    "Hand Gun",
    "Shotgun",
    "Uzi",
    "Minigun",
    "Longbow",
    "Air Strike",
    "Napalm Strike",
    "Land Mine",
    "Fire Punch",
    "Dragon Ball",
    "Kamikaze",
    "Prod",
    "Axe",
    "Blow Torch",
    "Pneumatic Drill",
    "Girder",
    "Ninja Rope",
    "Parachute",
    "Bungee",
    "Teleport",
    "Dynamite",
    "Sheep",
    "Baseball Bat",
    "Flame Thrower",
    "Homing Pigeon",
    "Mad Cow",
    "Holy Hand Grenade",
    "Old Woman",
    "Sheep Launcher",
    "Super Sheep",
    "Mole Bomb",
    "Jet Pack",
    "Low Gravity",
    "Laser Sight",
    "Fast Walk",
    "Invisibility",
    "",
    "Freeze",
    "Super Banana",
    "Mine Strike",
    "Girder Pack",
    "Earthquake",
    "Scales Of Justice",
    "Ming Vase",
    "Carpet Bomb",
    "Patsy's Magic Bullet",
    "Indian Nuclear Test",
    "Select Worm",
    "Salvation Army",
    "Mole Squadron",
    "The coveted MB Bomb",
    "Concrete Donkey",
    "Suicide Bomber",
    "French Sheep Strike",
    "Mail Strike",
    "Armageddon",
};

// The length 39 is part of the type that namedFields() returns, so adding a field here means
// changing the count in the header too. Slot 45's three other bytes have a table of their own.
constexpr std::array<FieldName, 39> kNamedFields = {{
    {Field::Signature, "Signature"},
    {Field::Version, "Version"},
    {Field::TurnSwitchTime, "TurnSwitchTime"},
    {Field::FallbackTime, "FallbackTime"},
    {Field::RopeFallbackTime, "RopeFallbackTime"},
    {Field::ShowSuddenDeathTimer, "ShowSuddenDeathTimer"},
    {Field::AutomaticReplays, "AutomaticReplays"},
    {Field::FallDamage, "FallDamage"},
    {Field::WormsAreFixed, "WormsAreFixed"},
    {Field::Byte12, "Byte12"},
    {Field::AmmoStrategy, "AmmoStrategy"},
    {Field::TurnOrder, "TurnOrder"},
    {Field::SuddenDeathType, "SuddenDeathType"},
    {Field::WaterUpSpeed, "WaterUpSpeed"},
    {Field::WeaponChance, "WeaponChance"},
    {Field::DonorCards, "DonorCards"},
    {Field::HealthChance, "HealthChance"},
    {Field::HpAmount, "HpAmount"},
    {Field::UtilityChance, "UtilityChance"},
    {Field::LandscapeObjects, "LandscapeObjects"},
    {Field::LandmineTimer, "LandmineTimer"},
    {Field::FakeMines, "FakeMines"},
    {Field::ManualWormsPlacement, "ManualWormsPlacement"},
    {Field::WormsHealth, "WormsHealth"},
    {Field::TurnTime, "TurnTime"},
    {Field::RoundTime, "RoundTime"},
    {Field::RoundsToVictory, "RoundsToVictory"},
    {Field::Blood, "Blood"},
    {Field::AquaSheep, "AquaSheep"},
    {Field::SheepInEveryBox, "SheepInEveryBox"},
    {Field::GodMode, "GodMode"},
    {Field::IndestructibleTerrain, "IndestructibleTerrain"},
    {Field::GrenadePowerup, "GrenadePowerup"},
    {Field::ShotgunPowerup, "ShotgunPowerup"},
    {Field::ClusterPowerup, "ClusterPowerup"},
    {Field::LongbowPowerup, "LongbowPowerup"},
    {Field::TeamWeapons, "TeamWeapons"},
    {Field::Superweapons, "Superweapons"},
    {Field::DamageX2, "DamageX2"},
}};

constexpr std::array<FieldName, 3> kSlot45Fields = {{
    {Field::Slot45Power, "Slot45Power"},
    {Field::Slot45Delay, "Slot45Delay"},
    {Field::Slot45BoxChance, "Slot45BoxChance"},
}};

// Indexed by the two low bits of the landscape byte: bit 0 stands for landmines and bit 1 for
// barels, so 3 is both.
constexpr std::array<std::string_view, 4> kKindTexts = {"Nothing", "Landmines", "Barels",
                                                        "Landmines and barels"};

}  // namespace

// The signature stays four zero bytes here, so signatureText gives "0 0 0 0" until stampHeader has
// run.
SchemeRecord defaultRecord() {
  SchemeRecord record;
  record[Field::Version] = 2;
  record[Field::WormsHealth] = 1;
  return record;
}

void stampHeader(SchemeRecord& record) {
  record[0] = 'S';
  record[1] = 'C';
  record[2] = 'H';
  record[3] = 'M';
  record[Field::Version] = 2;
}

std::string signatureText(const SchemeRecord& record) {
  const auto begin = record.bytes.begin();
  // A single byte outside 0x20 to 0x7E turns all four into numbers: 'S', 'C', 'H', 0 comes out as
  // "83 67 72 0".
  if (std::all_of(begin, begin + 4, [](std::uint8_t b) { return b >= 0x20 && b < 0x7F; })) {
    return std::string(begin, begin + 4);
  }
  std::string numbers;
  for (auto at = begin; at != begin + 4; ++at) {
    if (at != begin) numbers += ' ';
    numbers += std::to_string(*at);
  }
  return numbers;
}

std::string_view slotName(int slot) {
  // The check comes before the cast, since slot 0 would otherwise become a huge index. Slot 45
  // passes it and finds the empty entry that keeps the later names in place: "Freeze", slot 46, is
  // at index 45.
  if (slot < kFirstSlot || slot > kLastSlot) return {};
  return kSlotNames[static_cast<std::size_t>(slot - kFirstSlot)];
}

const std::array<FieldName, 39>& namedFields() { return kNamedFields; }

const std::array<FieldName, 3>& slot45Fields() { return kSlot45Fields; }

std::string_view weaponColumnName(WeaponField column) {
  switch (column) {
    case WeaponField::Amount:
      return "amount";
    case WeaponField::Power:
      return "power";
    case WeaponField::Delay:
      return "delay";
    case WeaponField::BoxChance:
      return "boxChance";
  }
  return {};
}

// Takes the byte unclamped: 9 gives kind 1 here, while landscapeText clamps it to 12 first and
// shows "001 / Nothing".
int landscapeKind(std::uint8_t byte) { return byte & 3; }

// Outside 12..247 the byte reads as what the editor turns it into.
int landscapeAmount(std::uint8_t byte) {
  const std::uint8_t a = clampLandscape(byte);
  const int code = a >> 2;
  // Codes 3 to 32 give 1 to 30, codes 33 to 46 give 35 to 100, and codes 47 to 61 give 110 to 250.
  // Byte 132 has code 33, so its amount is (33 - 26) * 5 = 35. Both limits end in binary 11, so
  // the four kinds of one code share a branch.
  if (a <= 131) return code - 2;
  if (a <= 187) return (code - 26) * 5;
  return (code - 36) * 10;
}

std::string_view landscapeKindText(int kind) {
  if (kind < 0 || kind > 3) return {};
  return kKindTexts[static_cast<std::size_t>(kind)];
}

// Clamping replaces the kind along with the amount: 12 is kind 0 and 247 is kind 3, whatever the
// low bits were before.
std::uint8_t clampLandscape(std::uint8_t byte) {
  if (byte < kLandscapeMin) return kLandscapeMin;
  if (byte > kLandscapeMax) return kLandscapeMax;
  return byte;
}

std::string landscapeText(std::uint8_t byte) {
  const std::uint8_t a = clampLandscape(byte);
  char amount[12];  // room for any int, which the compiler insists on
  std::snprintf(amount, sizeof amount, "%03d", landscapeAmount(a));
  return std::string(amount) + " / " + std::string(landscapeKindText(landscapeKind(a)));
}

}  // namespace modSchemes

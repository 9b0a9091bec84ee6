// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace modSchemes {

inline constexpr std::size_t kSchemeSize = 297;    // version-2 file, and the record
inline constexpr std::size_t kVersion1Size = 221;  // version-1 file: head + slots 1..45
inline constexpr int kFirstSlot = 1;
inline constexpr int kLastSlot = 64;
inline constexpr int kNoWeaponSlot = 45;  // its Amount byte is DamageX2

// Byte offsets of the head, by the names the rest of the program uses.
enum class Field : std::uint16_t {
  Signature = 0,  // 4 bytes, "SCHM"
  Version = 4,
  TurnSwitchTime = 5,
  FallbackTime = 6,
  RopeFallbackTime = 7,
  ShowSuddenDeathTimer = 8,
  AutomaticReplays = 9,
  FallDamage = 10,
  WormsAreFixed = 11,
  Byte12 = 12,
  AmmoStrategy = 13,
  TurnOrder = 14,
  SuddenDeathType = 15,
  WaterUpSpeed = 16,
  WeaponChance = 17,
  DonorCards = 18,
  HealthChance = 19,
  HpAmount = 20,
  UtilityChance = 21,
  LandscapeObjects = 22,
  LandmineTimer = 23,
  FakeMines = 24,
  ManualWormsPlacement = 25,
  WormsHealth = 26,
  TurnTime = 27,
  RoundTime = 28,
  RoundsToVictory = 29,
  Blood = 30,
  AquaSheep = 31,
  SheepInEveryBox = 32,
  GodMode = 33,
  IndestructibleTerrain = 34,
  GrenadePowerup = 35,
  ShotgunPowerup = 36,
  ClusterPowerup = 37,
  LongbowPowerup = 38,
  TeamWeapons = 39,
  Superweapons = 40,
  DamageX2 = 217,  // Amount byte of slot 45
  // Slot 45's other three bytes: no control shows them; files carry them all the same.
  Slot45Power = 218,
  Slot45Delay = 219,
  Slot45BoxChance = 220,
};

// The four bytes of a weapon slot, in file order.
enum class WeaponField : std::uint8_t { Amount = 0, Power = 1, Delay = 2, BoxChance = 3 };

constexpr std::size_t offsetOf(Field f) { return static_cast<std::size_t>(f); }
constexpr std::size_t weaponOffset(int slot, WeaponField f) {
  return 41 + 4 * static_cast<std::size_t>(slot - 1) + static_cast<std::size_t>(f);
}

// One scheme: the exact image of a version-2 scheme file.
struct SchemeRecord {
  std::array<std::uint8_t, kSchemeSize> bytes{};

  std::uint8_t& operator[](std::size_t offset) { return bytes[offset]; }
  std::uint8_t operator[](std::size_t offset) const { return bytes[offset]; }
  std::uint8_t& operator[](Field f) { return bytes[offsetOf(f)]; }
  std::uint8_t operator[](Field f) const { return bytes[offsetOf(f)]; }
  std::uint8_t& weapon(int slot, WeaponField f) { return bytes[weaponOffset(slot, f)]; }
  std::uint8_t weapon(int slot, WeaponField f) const { return bytes[weaponOffset(slot, f)]; }

  bool operator==(const SchemeRecord&) const = default;
};

// The record at start-up: all 0 but Version 2 and WormsHealth 1.
SchemeRecord defaultRecord();

// Signature "SCHM" and Version 2, as every written file carries.
void stampHeader(SchemeRecord& record);

// The signature as the command line prints it: its four characters when they are
// printable ASCII ("SCHM"), else their four numbers ("0 0 0 0").
std::string signatureText(const SchemeRecord& record);

// Weapon name of a slot 1..64; empty for slot 45 and for numbers outside 1..64.
std::string_view slotName(int slot);
constexpr bool isWeaponSlot(int slot) {
  return slot >= kFirstSlot && slot <= kLastSlot && slot != kNoWeaponSlot;
}

// Every named field with its name, in offset order (Signature once, as 4 bytes;
// DamageX2 last).
struct FieldName {
  Field field;
  std::string_view name;
};
const std::array<FieldName, 39>& namedFields();
// Slot 45's bytes after DamageX2, which no control shows, by the names the command line
// gives them ("Slot45Power", "Slot45Delay", "Slot45BoxChance").
const std::array<FieldName, 3>& slot45Fields();

// A weapon column by the name the command line gives it: "amount", "power", "delay",
// "boxChance".
std::string_view weaponColumnName(WeaponField column);
inline constexpr std::array<WeaponField, 4> kWeaponFields = {
    WeaponField::Amount, WeaponField::Power, WeaponField::Delay, WeaponField::BoxChance};

// Landscape objects: kind in bits 0-1, amount code above.
inline constexpr std::uint8_t kLandscapeMin = 12;
inline constexpr std::uint8_t kLandscapeMax = 247;
int landscapeKind(std::uint8_t byte);
// The amount a byte of 12..247 stands for (1..30, 35..100 by 5, 110..250 by 10);
// a byte outside that range reads as its clamped value.
int landscapeAmount(std::uint8_t byte);
std::string_view landscapeKindText(int kind);  // "Nothing", "Landmines", "Barels", ...
std::uint8_t clampLandscape(std::uint8_t byte);
// The byte as the editor's label shows it: the amount in three digits, " / ",
// the kind ("001 / Nothing", "250 / Landmines and barels"); read clamped.
std::string landscapeText(std::uint8_t byte);

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/SchemeRecord.h"

namespace modSchemes {
namespace {

// Pins the byte layout of a scheme record: where weapon and named fields lie, what the default and
// stamped headers hold, and how the landscape byte is clamped and decoded. Each test builds its
// own record or reads a table, so none depends on another having run. Many expectations are
// literal numbers, so a layout shifted consistently in the code still fails here.
TEST(SchemeRecord, WeaponOffsetsFollowTheFileLayout) {
  EXPECT_EQ(weaponOffset(1, WeaponField::Amount), 41u);
  EXPECT_EQ(weaponOffset(1, WeaponField::BoxChance), 44u);
  // A slot takes four bytes from offset 41 on, and the gap at 45 keeps its four: 41 + 43 * 4 + 3 =
  // 216 here, 41 + 63 * 4 + 3 = 296 for slot 64.
  EXPECT_EQ(weaponOffset(44, WeaponField::BoxChance), 216u);
  EXPECT_EQ(weaponOffset(kNoWeaponSlot, WeaponField::Amount), offsetOf(Field::DamageX2));
  EXPECT_EQ(weaponOffset(64, WeaponField::BoxChance), kSchemeSize - 1);

  SchemeRecord record;
  // Delay is the third byte of its slot, so slot 2 has it at 41 + 4 + 2 = 47.
  record.weapon(2, WeaponField::Delay) = 9;
  EXPECT_EQ(record[47], 9);
}

TEST(SchemeRecord, DefaultAndStampedHeader) {
  SchemeRecord record = defaultRecord();
  for (std::size_t i = 0; i < kSchemeSize; ++i) {
    const int expected = i == offsetOf(Field::Version)       ? 2
                         : i == offsetOf(Field::WormsHealth) ? 1
                                                             : 0;
    EXPECT_EQ(record[i], expected) << "offset " << i;
  }
  // A version other than 2 shows that stamping overwrites it, a non-zero Byte12 that stamping
  // leaves that byte alone.
  record[Field::Version] = 1;
  record[Field::Byte12] = 42;
  stampHeader(record);
  EXPECT_EQ((std::string{record.bytes.begin(), record.bytes.begin() + 4}), "SCHM");
  EXPECT_EQ(record[Field::Version], 2);
  EXPECT_EQ(record[Field::Byte12], 42);
}

TEST(SchemeRecord, SlotNamesAroundTheGap) {
  EXPECT_EQ(slotName(1), "Bazooka");
  EXPECT_EQ(slotName(44), "Invisibility");
  EXPECT_EQ(slotName(45), "");
  EXPECT_EQ(slotName(46), "Freeze");
  EXPECT_EQ(slotName(54), "Patsy's Magic Bullet");
  EXPECT_EQ(slotName(59), "The coveted MB Bomb");
  EXPECT_EQ(slotName(64), "Armageddon");
  EXPECT_EQ(slotName(0), "");
  EXPECT_EQ(slotName(65), "");
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    EXPECT_EQ(slotName(slot).empty(), !isWeaponSlot(slot)) << "slot " << slot;
  }
}

TEST(SchemeRecord, NamedFieldsCoverTheHeadOnceInOffsetOrder) {
  const auto& fields = namedFields();
  EXPECT_EQ(fields.front().name, "Signature");
  EXPECT_EQ(fields.back().field, Field::DamageX2);
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    names.insert(fields[i].name);
    if (i > 0) {
      EXPECT_LT(offsetOf(fields[i - 1].field), offsetOf(fields[i].field));
    }
  }
  // The set drops duplicates, so equal sizes mean that no two fields share a name.
  EXPECT_EQ(names.size(), fields.size());
  // Signature takes 0..3, then every byte 4..40 has its own name.
  for (std::size_t i = 1; i + 1 < fields.size(); ++i) EXPECT_EQ(offsetOf(fields[i].field), i + 3);
  EXPECT_EQ(fields[7].name, "FallDamage");
  // Index i stands for offset i + 3, so 9 is byte 12 and 37 is byte 40, the last before the weapon
  // slots.
  EXPECT_EQ(fields[9].name, "Byte12");
  EXPECT_EQ(fields[37].name, "Superweapons");
}

struct LandscapeRow {
  const char* name;
  std::uint8_t byte;
  std::uint8_t clamped;
  int amount;
  const char* kindText;
};

class Landscape : public testing::TestWithParam<LandscapeRow> {};

TEST_P(Landscape, ClampAmountAndKind) {
  const auto& row = GetParam();
  EXPECT_EQ(clampLandscape(row.byte), row.clamped);
  // Takes the raw byte, so landscapeAmount has to clamp by itself: 255 gives 250, as 247 does.
  EXPECT_EQ(landscapeAmount(row.byte), row.amount);
  EXPECT_EQ(landscapeKindText(landscapeKind(row.clamped)), row.kindText);
}

// Four bytes in a row share an amount and differ in kind. Byte 131 is in step (131 - 12) / 4 = 29,
// amount 30; byte 132 opens step 30, amount 35, and starts again at "Nothing".
INSTANTIATE_TEST_SUITE_P(
    Bytes, Landscape,
    testing::Values(LandscapeRow{"zero_clamps_to_nothing", 0, 12, 1, "Nothing"},
                    LandscapeRow{"one_loses_its_kind", 1, 12, 1, "Nothing"},
                    LandscapeRow{"lowest", 12, 12, 1, "Nothing"},
                    LandscapeRow{"mines", 13, 13, 1, "Landmines"},
                    LandscapeRow{"barrels", 14, 14, 1, "Barels"},
                    LandscapeRow{"both", 15, 15, 1, "Landmines and barels"},
                    LandscapeRow{"last_step_of_one", 131, 131, 30, "Landmines and barels"},
                    LandscapeRow{"first_step_of_five", 132, 132, 35, "Nothing"},
                    LandscapeRow{"amount_35_both", 135, 135, 35, "Landmines and barels"},
                    LandscapeRow{"last_step_of_five", 187, 187, 100, "Landmines and barels"},
                    LandscapeRow{"first_step_of_ten", 188, 188, 110, "Nothing"},
                    LandscapeRow{"highest", 247, 247, 250, "Landmines and barels"},
                    LandscapeRow{"above_clamps_to_both", 250, 247, 250, "Landmines and barels"},
                    LandscapeRow{"top", 255, 247, 250, "Landmines and barels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Landscape, KindTextOutsideTheFourKindsIsEmpty) {
  EXPECT_EQ(landscapeKindText(-1), "");
  EXPECT_EQ(landscapeKindText(4), "");
}

}  // namespace
}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "WindowFixture.h"
#include "window/LandscapeObjectsLabel.h"

namespace {

// Builds the object name of a numbered control: "chk" and 7 give "chk(7)".
QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(name).arg(index);
}
// The column is part of the name and the slot is the index: column 2 of slot 3 is "txtB2(3)".
QString weaponBox(int column, int slot) {
  return QStringLiteral("txtB%1(%2)").arg(column).arg(slot);
}

using WindowDisplay = WindowFixture;

// Checks the start state from both sides, the record and the controls showing it.
TEST_F(WindowDisplay, DefaultRecordAtStart) {
  modSchemes::SchemeRecord expected = modSchemes::defaultRecord();
  // The window differs from the plain default record here: showing a landscape byte below 12
  // stores 12.
  expected[modSchemes::Field::LandscapeObjects] = 12;
  EXPECT_EQ(document().record(), expected);

  for (int i = 0; i <= 17; ++i) EXPECT_FALSE(get<QCheckBox>(indexed("chk", i))->isChecked()) << i;
  for (int i = 0; i <= 16; ++i) {
    EXPECT_EQ(get<QLineEdit>(indexed("txt", i))->text(), i == 11 ? "1" : "0") << i;
  }
  for (int s = 1; s <= 64; ++s) {
    // Slot 45 starts at byte 41 + 4 * 44 = 217. That byte belongs to chk(4) and the next three
    // have no control, so there are no weapon boxes to find.
    if (s == 45) continue;
    for (int k = 1; k <= 4; ++k) {
      const auto* box = get<QLineEdit>(weaponBox(k, s));
      EXPECT_EQ(box->text(), "0");
      EXPECT_FALSE(box->font().underline());
    }
  }
  EXPECT_EQ(get<LandscapeObjectsLabel>(QStringLiteral("cmdLandmines"))->text(), "001 / Nothing");
  // The fake mines box needs landmines, and the byte 12 stands for no objects.
  EXPECT_FALSE(get(QStringLiteral("chk(7)"))->isEnabled());
  EXPECT_TRUE(document().fileName().isEmpty());
}

// Check box i and the byte it shows.
struct FlagCase {
  int box;
  std::size_t offset;
};

class WindowFlagDisplay : public WindowFixture, public ::testing::WithParamInterface<FlagCase> {};

// A box writes to the record only when its tick changes, so a nonzero value other than 1 is lost
// on the first showing and kept on the second.
TEST_P(WindowFlagDisplay, NonzeroTicksOnlyItsBoxAndWritesOneWhenTheBoxTurns) {
  const FlagCase& c = GetParam();
  modSchemes::SchemeRecord record = document().record();
  // Neither 0 nor 1, so a value rewritten by the box can be told from the loaded one.
  record[c.offset] = 7;
  showScheme(record);
  for (int i = 0; i <= 17; ++i) {
    EXPECT_EQ(get<QCheckBox>(indexed("chk", i))->isChecked(), i == c.box) << "chk(" << i << ")";
  }
  EXPECT_EQ(document().record()[c.offset], 1) << "the box turned ticked and stored its value";

  // The box is still ticked from before, so loading 7 again causes no change. This step depends on
  // the first showing having come before it.
  showScheme(record);
  EXPECT_EQ(document().record()[c.offset], 7) << "a box that keeps its state writes nothing";

  // Unticking is a change as well, and stores 0.
  record[c.offset] = 0;
  showScheme(record);
  EXPECT_FALSE(get<QCheckBox>(indexed("chk", c.box))->isChecked());
  EXPECT_EQ(document().record()[c.offset], 0);
}

// Box numbers do not follow byte order: chk(0) shows byte 40 and chk(4) byte 217, in the middle of
// the weapon bytes.
INSTANTIATE_TEST_SUITE_P(Flags, WindowFlagDisplay,
                         ::testing::Values(FlagCase{0, 40}, FlagCase{1, 39}, FlagCase{2, 9},
                                           FlagCase{3, 8}, FlagCase{4, 217}, FlagCase{5, 11},
                                           FlagCase{6, 18}, FlagCase{7, 24}, FlagCase{8, 35},
                                           FlagCase{9, 36}, FlagCase{10, 37}, FlagCase{11, 38},
                                           FlagCase{12, 33}, FlagCase{13, 34}, FlagCase{14, 30},
                                           FlagCase{15, 31}, FlagCase{16, 32}, FlagCase{17, 25}),
                         [](const auto& info) { return "chk" + std::to_string(info.param.box); });

TEST_F(WindowDisplay, EveryOptionBoxShowsItsOwnByte) {
  // txt(i) shows byte offsets[i].
  const std::size_t offsets[17] = {20, 5, 6, 7, 14, 15, 16, 17, 21, 19, 23, 26, 27, 28, 29, 13, 10};
  modSchemes::SchemeRecord record = document().record();
  // Values 200 to 216 fit in a byte and differ from one another, so two boxes showing each other's
  // byte would be noticed.
  for (int i = 0; i < 17; ++i) record[offsets[i]] = static_cast<std::uint8_t>(200 + i);
  record[12] = 99;  // Byte12 has no control
  const modSchemes::SchemeRecord before = showScheme(record);
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(get<QLineEdit>(indexed("txt", i))->text(), QString::number(200 + i))
        << "txt(" << i << ")";
  }
  // Showing must not write back or limit these values, even where they are high.
  EXPECT_EQ(document().record(), before);
}

TEST_F(WindowDisplay, WeaponBoxesShowTheirBytesUnderlinedWhenNotZero) {
  modSchemes::SchemeRecord record = document().record();
  // Bytes 41 to 296 are 256 in number, four for each of 64 slots.
  for (std::size_t offset = 41; offset < 297; ++offset) {
    // Mixes zero and nonzero bytes: 42 gives 0, 43 gives 43 and 290 gives 34. Byte 217 is a
    // multiple of 7 and so stays 0; otherwise chk(4) would turn ticked and store 1 over it.
    record[offset] = static_cast<std::uint8_t>(offset % 7 == 0 ? 0 : offset % 256);
  }
  // A three-digit value in column 2 of slot 3, byte 41 + 8 + 1 = 50; the line below sets column 3
  // of slot 4, byte 55.
  record[modSchemes::weaponOffset(3, modSchemes::WeaponField::Power)] = 255;
  record[modSchemes::weaponOffset(4, modSchemes::WeaponField::Delay)] = 10;
  const modSchemes::SchemeRecord before = showScheme(record);

  for (int s = 1; s <= 64; ++s) {
    if (s == 45) continue;
    for (int k = 1; k <= 4; ++k) {
      // Slots and columns count from 1, so slot 64 column 4 is 41 + 252 + 3 = 296, the last byte.
      const std::uint8_t byte = before[static_cast<std::size_t>(41 + 4 * (s - 1) + (k - 1))];
      const auto* box = get<QLineEdit>(weaponBox(k, s));
      EXPECT_EQ(box->text(), QString::number(byte)) << "slot " << s << " column " << k;
      EXPECT_EQ(box->font().underline(), byte != 0) << "slot " << s << " column " << k;
    }
  }
  EXPECT_EQ(get<QLineEdit>(weaponBox(2, 3))->text(), "255");
  EXPECT_EQ(get<QLineEdit>(weaponBox(3, 4))->text(), "10");
  EXPECT_EQ(document().record(), before) << "bytes 218..220 and every shown byte keep their values";

  // A second showing with zeros proves that an underline is taken off again and not only put on.
  for (std::size_t offset = 41; offset < 297; ++offset) record[offset] = 0;
  showScheme(record);
  EXPECT_FALSE(get(weaponBox(2, 3))->font().underline());
}

// A landscape byte to load, the byte that must remain in the record, the caption, and whether fake
// mines can be ticked.
struct LandscapeCase {
  const char* name;
  int byte;
  int stored;
  const char* caption;
  bool fakeMinesEnabled;
};

class WindowLandscapeDisplay : public WindowFixture,
                               public ::testing::WithParamInterface<LandscapeCase> {};

// Showing the byte also limits it to 12 to 247 in the record, so 0 becomes 12 and 250 becomes 247.
TEST_P(WindowLandscapeDisplay, ClampsAndShowsTheByte) {
  const LandscapeCase& c = GetParam();
  modSchemes::SchemeRecord record = document().record();
  record[modSchemes::Field::LandscapeObjects] = static_cast<std::uint8_t>(c.byte);
  showScheme(record);
  EXPECT_EQ(document().record()[modSchemes::Field::LandscapeObjects], c.stored);
  EXPECT_EQ(get<LandscapeObjectsLabel>(QStringLiteral("cmdLandmines"))->text(), c.caption);
  EXPECT_EQ(get(QStringLiteral("chk(7)"))->isEnabled(), c.fakeMinesEnabled);
}

// Fake mines are enabled just where the caption names landmines. A loaded 1 ends as 12, so it
// shows no objects. The number in the caption is not the byte itself: 135 reads 035.
INSTANTIATE_TEST_SUITE_P(
    Bytes, WindowLandscapeDisplay,
    ::testing::Values(LandscapeCase{"Zero", 0, 12, "001 / Nothing", false},
                      LandscapeCase{"KindLostInClamp", 1, 12, "001 / Nothing", false},
                      LandscapeCase{"Landmines", 13, 13, "001 / Landmines", true},
                      LandscapeCase{"Barrels", 14, 14, "001 / Barels", false},
                      LandscapeCase{"Both", 135, 135, "035 / Landmines and barels", true},
                      LandscapeCase{"AboveRange", 250, 247, "250 / Landmines and barels", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling the box must not clear it, so the choice is still there in the record.
TEST_F(WindowDisplay, FakeMinesKeepsItsTickWhileDisabled) {
  modSchemes::SchemeRecord record = document().record();
  record[modSchemes::Field::LandscapeObjects] = 13;
  record[modSchemes::Field::FakeMines] = 1;
  showScheme(record);
  auto* fakeMines = get<QCheckBox>(QStringLiteral("chk(7)"));
  // Fatal checks of the starting state, without which the later ones would prove nothing.
  ASSERT_TRUE(fakeMines->isEnabled());
  ASSERT_TRUE(fakeMines->isChecked());

  // Landmines to barrels.
  QTest::mouseClick(get(QStringLiteral("cmdLandmines")), Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(document().record()[modSchemes::Field::LandscapeObjects], 14);
  EXPECT_FALSE(fakeMines->isEnabled());
  EXPECT_TRUE(fakeMines->isChecked());
  EXPECT_EQ(document().record()[modSchemes::Field::FakeMines], 1);
}

// Loading another scheme changes values only; the chosen page and the active row of both pages
// must stay.
TEST_F(WindowDisplay, ShowingLeavesPageAndActiveRowsAlone) {
  // Done while the main page is still in front, so that both pages have an active row before the
  // scheme is shown.
  pointAt(QStringLiteral("lbl(12)"));
  showWeaponsPage();
  pointAt(QStringLiteral("weapon(5)"));
  ASSERT_TRUE(isActive(weaponBox(1, 5)));

  modSchemes::SchemeRecord record = document().record();
  // Byte 20 is shown by txt(0), a row that is not active, so the test also sees that a new value
  // does not activate its row.
  record[20] = 55;
  showScheme(record);
  EXPECT_TRUE(get(QStringLiteral("frMain2"))->isVisible());
  EXPECT_TRUE(isActive(weaponBox(1, 5)));
  EXPECT_TRUE(isActive(QStringLiteral("txt(12)")));
  EXPECT_FALSE(isActive(QStringLiteral("txt(0)")));
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(0)"))->text(), "55");
}

}  // namespace

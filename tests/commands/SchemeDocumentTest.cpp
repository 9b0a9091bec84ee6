// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/SchemeDocument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "commands/LandscapeObjects.h"
#include "support/ScriptedSource.h"

namespace {

using commands::SchemeDocument;
using modSchemes::Field;
using modSchemes::SchemeRecord;
using modSchemes::WeaponField;

// What the document told its observers.
struct Told {
  // The spies count from the moment they are built, so a test creates this after its setup. A
  // second one starts again at zero while the first keeps counting.
  explicit Told(const SchemeDocument& document)
      : options(&document, &SchemeDocument::optionChanged),
        weapons(&document, &SchemeDocument::weaponChanged),
        records(&document, &SchemeDocument::recordChanged),
        names(&document, &SchemeDocument::fileNameChanged) {}
  // Sums the four signals, for tests where the document must stay silent or where only the overall
  // number matters.
  int total() const { return options.count() + weapons.count() + records.count() + names.count(); }

  QSignalSpy options, weapons, records, names;
};

// Each test gets a new document and an empty temporary folder, so undo steps and files never carry
// over from one test to the next.
class SchemeDocumentTest : public testing::Test {
 protected:
  // A scheme file whose turn time tells it apart.
  QString schemeFile(const QString& name, std::uint8_t turnTime) const {
    // Two files with the same turn time hold the same record, which the tests use to change the
    // name alone. The landscape byte is set to 12, as in a new document, so that loading such a
    // file does not change it.
    SchemeRecord record = modSchemes::defaultRecord();
    modSchemes::stampHeader(record);
    record[Field::LandscapeObjects] = 12;
    record[Field::TurnTime] = turnTime;
    return write(name, record);
  }
  QString write(const QString& name, const SchemeRecord& record) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    // Not ASSERT_TRUE, which needs a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer written out, when the QFile goes out of scope on return.
    // The path is therefore ready to load as soon as the caller has it.
    file.write(reinterpret_cast<const char*>(record.bytes.data()), 297);
    return path;
  }

  QTemporaryDir folder;
  SchemeDocument document;
};

TEST_F(SchemeDocumentTest, StartsWithTheDefaultRecordAsTheWindowShowsIt) {
  SchemeRecord expected = modSchemes::defaultRecord();
  expected[Field::LandscapeObjects] = 12;
  EXPECT_EQ(document.record(), expected);
  // No name and no step: the starting record itself cannot be undone.
  EXPECT_TRUE(document.fileName().isEmpty());
  EXPECT_FALSE(document.undo());
}

// Each operation changes exactly its bytes and says so once; the same value again says nothing.
struct OperationCase {
  const char* name;
  // Called twice on the same document, so it has to set fixed values. One that added to a value
  // would change the record again on the second run.
  std::function<void(SchemeDocument&)> run;
  std::function<void(SchemeRecord&)> expect;
  // How many signals of each kind the first run sends.
  int options, weapons, records;
};

void PrintTo(const OperationCase& c, std::ostream* out) { *out << c.name; }

class SchemeDocumentOperation : public SchemeDocumentTest,
                                public testing::WithParamInterface<OperationCase> {};

// Applies the same operation twice. The first run must give the expected bytes and signals, the
// second must do nothing, and one undo must then empty the history.
TEST_P(SchemeDocumentOperation, ChangesItsBytesAndTellsOnce) {
  const OperationCase& c = GetParam();
  // Copied before the operation runs; expect then makes the same change by hand on the copy.
  SchemeRecord expected = document.record();
  c.expect(expected);
  Told told(document);
  c.run(document);
  EXPECT_EQ(document.record(), expected);
  EXPECT_EQ(told.options.count(), c.options);
  EXPECT_EQ(told.weapons.count(), c.weapons);
  EXPECT_EQ(told.records.count(), c.records);
  EXPECT_EQ(told.names.count(), 0);

  // A fresh set of spies, so the signals of the first run do not count here.
  Told again(document);
  c.run(document);
  EXPECT_EQ(document.record(), expected);
  EXPECT_EQ(again.total(), 0) << "the same again changes nothing and tells nothing";
  EXPECT_TRUE(document.undo());
  EXPECT_FALSE(document.undo()) << "the same value again is no step of its own";
}

// Single values are told through the option or weapon signal. A column or a replaced record
// touches many bytes and is told once through the record signal.
INSTANTIATE_TEST_SUITE_P(
    Operations, SchemeDocumentOperation,
    testing::Values(
        OperationCase{"Option", [](SchemeDocument& d) { d.setOption(Field::TurnTime, 45); },
                      [](SchemeRecord& r) { r[Field::TurnTime] = 45; }, 1, 0, 0},
        OperationCase{"Flag", [](SchemeDocument& d) { d.setOption(Field::DamageX2, 1); },
                      [](SchemeRecord& r) { r[Field::DamageX2] = 1; }, 1, 0, 0},
        OperationCase{"Weapon", [](SchemeDocument& d) { d.setWeapon(3, WeaponField::Delay, 255); },
                      [](SchemeRecord& r) { r.weapon(3, WeaponField::Delay) = 255; }, 0, 1, 0},
        OperationCase{"Column", [](SchemeDocument& d) { d.setColumn(WeaponField::Power, 4); },
                      [](SchemeRecord& r) {
                        for (int s = 1; s <= 64; ++s) {
                          // Slot 45 is left out by setColumn, as it is by resetWeapons.
                          if (s != 45) r.weapon(s, WeaponField::Power) = 4;
                        }
                      },
                      0, 0, 1},
        OperationCase{"Replace",
                      [](SchemeDocument& d) {
                        // Starts from the current record, so the second run builds a record equal
                        // to the one already there and nothing is replaced.
                        SchemeRecord other = d.record();
                        other[Field::RoundTime] = 5;
                        other.weapon(7, WeaponField::Amount) = 9;
                        d.replace(other);
                      },
                      [](SchemeRecord& r) {
                        r[Field::RoundTime] = 5;
                        r.weapon(7, WeaponField::Amount) = 9;
                      },
                      0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// An operation that leaves the scheme as it is tells nothing and leaves no step: the window
// would redraw every control for it.
TEST_F(SchemeDocumentTest, WhatChangesNothingTellsNothing) {
  const QString path = schemeFile(QStringLiteral("same.wsc"), 9);
  ASSERT_TRUE(document.load(path));
  // Built after the first load, whose signals are expected and must not count.
  Told told(document);
  const SchemeRecord before = document.record();

  // These calls change nothing because the weapon bytes of the loaded file are already zero, the
  // Delay column among them.
  document.resetWeapons();
  document.setColumn(WeaponField::Delay, 0);
  document.replace(before);
  ASSERT_TRUE(document.load(path));

  EXPECT_EQ(document.record(), before);
  EXPECT_EQ(told.total(), 0);
  // The first load is the single step in the history. Had one of the calls above left a step, the
  // second undo would succeed.
  ASSERT_TRUE(document.undo()) << "the first load";
  EXPECT_FALSE(document.undo());
}

// Name and record are told apart: a load sends a signal for the part that really changed, and so
// does the undo of that load.
TEST_F(SchemeDocumentTest, TheSameRecordFromAnotherFileTellsOnlyTheName) {
  ASSERT_TRUE(document.load(schemeFile(QStringLiteral("one.wsc"), 9)));
  Told told(document);
  ASSERT_TRUE(document.load(schemeFile(QStringLiteral("twin.wsc"), 9)));
  EXPECT_EQ(told.records.count(), 0);
  EXPECT_EQ(told.names.count(), 1);
  ASSERT_TRUE(document.undo()) << "the name is a step";
  // The document keeps the bare file name, without the folder it was loaded from.
  EXPECT_EQ(document.fileName(), "one.wsc");
  EXPECT_EQ(told.records.count(), 0);
}

struct LandscapeCase {
  const char* name;
  landscape::Button button;
  bool modifier;
  std::uint8_t from, to;
};

void PrintTo(const LandscapeCase& c, std::ostream* out) { *out << c.name; }

class SchemeDocumentLandscape : public SchemeDocumentTest,
                                public testing::WithParamInterface<LandscapeCase> {};

// Setting the start value is one step and the click another, if it changes the byte. One undo
// after a click from 40 to 44 gives 40; after a click that stays at 247 it takes back the setup
// and gives 12.
TEST_P(SchemeDocumentLandscape, AClickStepsTheByteAsOneStep) {
  const LandscapeCase& c = GetParam();
  // A row whose value stays needs a start other than 12. With 12 this line would be no step and
  // the undo below would find nothing.
  document.setOption(Field::LandscapeObjects, c.from);
  Told told(document);
  document.clickLandscapeObjects(c.button, c.modifier);
  EXPECT_EQ(document.record()[Field::LandscapeObjects], c.to);
  EXPECT_EQ(told.options.count(), c.from == c.to ? 0 : 1);
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(document.record()[Field::LandscapeObjects], c.from == c.to ? 12 : c.from);
}

// A plain click moves by 4, so 40 goes to 44 or 36. From 247 it would reach 251, past the highest
// value, and the byte stays. With the modifier the step is 1, and the right button goes up from 41
// to 42.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SchemeDocumentLandscape,
    testing::Values(LandscapeCase{"LeftRaises", landscape::Button::Left, false, 40, 44},
                    LandscapeCase{"RightLowers", landscape::Button::Right, false, 40, 36},
                    LandscapeCase{"ModifierStepsTheKind", landscape::Button::Right, true, 41, 42},
                    LandscapeCase{"TopStays", landscape::Button::Left, false, 247, 247},
                    LandscapeCase{"MiddleWritesNothing", landscape::Button::Other, false, 40, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// The count goes to the callback first and the record changes afterwards, so a message shown from
// the callback still has the old scheme behind it.
TEST_F(SchemeDocumentTest, TheFixerToldItsCountBeforeTheFixedRecordShows) {
  document.setOption(Field::TurnTime, 200);
  document.setOption(Field::WormsHealth, 0);
  Told told(document);
  std::vector<int> reported;
  document.fix([&](int fixes) {
    reported.push_back(fixes);
    EXPECT_EQ(told.total(), 0) << "the old scheme still shows while the count is told";
  });
  // One fix for each value out of range: 200 comes down to 127 and 0 goes up to 1.
  EXPECT_EQ(reported, std::vector<int>{2});
  EXPECT_EQ(document.record()[Field::TurnTime], 127);
  EXPECT_EQ(document.record()[Field::WormsHealth], 1);
  EXPECT_EQ(told.records.count(), 1);

  reported.clear();
  // With nothing left to fix the callback still runs and gets 0, but there is no signal and no
  // step. The undo below therefore reaches the first fix.
  document.fix([&](int fixes) { reported.push_back(fixes); });
  EXPECT_EQ(reported, std::vector<int>{0});
  EXPECT_EQ(told.records.count(), 1);
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(document.record()[Field::TurnTime], 200);
}

TEST_F(SchemeDocumentTest, ResetZeroesTheWeaponsButNotSlot45NorTheOptions) {
  SchemeRecord full = modSchemes::defaultRecord();
  modSchemes::stampHeader(full);
  // Byte 5 is the first after the header, which is four letters and the version. The value 1 also
  // suits the flags, so the load takes the record over unchanged and it can serve as the reference
  // below.
  for (std::size_t offset = 5; offset < 297; ++offset) full[offset] = 1;
  full[Field::LandscapeObjects] = 100;
  ASSERT_TRUE(document.load(write(QStringLiteral("full.wsc"), full)));

  document.resetWeapons();
  for (std::size_t offset = 0; offset < 297; ++offset) {
    // Weapons start at byte 41 with 4 bytes a slot, so slot 45 begins at 41 + 44 * 4 = 217 and
    // ends at 220. Slot 64 ends at 296, the last byte of the record.
    const bool weapon = offset >= 41 && !(offset >= 217 && offset <= 220);
    EXPECT_EQ(document.record()[offset], weapon ? 0 : full[offset]) << "byte " << offset;
  }
}

// What a load stores depends on the record before it. A flag that was off becomes 1 whatever the
// file holds, while a flag that was already on takes the file's byte.
TEST_F(SchemeDocumentTest, AWholeRecordIsTakenOverAsTheWindowShowsIt) {
  SchemeRecord odd = modSchemes::defaultRecord();
  modSchemes::stampHeader(odd);
  odd[Field::Blood] = 7;
  odd[Field::FakeMines] = 200;
  odd[Field::LandscapeObjects] = 250;
  odd[Field::TurnTime] = 200;  // options keep whatever they hold
  const QString path = write(QStringLiteral("odd.wsc"), odd);

  ASSERT_TRUE(document.load(path));
  EXPECT_EQ(document.record()[Field::Blood], 1) << "a flag that turns on reads 1";
  EXPECT_EQ(document.record()[Field::FakeMines], 1);
  EXPECT_EQ(document.record()[Field::LandscapeObjects], 247);
  EXPECT_EQ(document.record()[Field::TurnTime], 200);

  // The same file gives another record this time: both flags are now on, so 7 and 200 come
  // through. That makes this load a step of its own.
  ASSERT_TRUE(document.load(path));
  EXPECT_EQ(document.record()[Field::Blood], 7) << "a flag that was on keeps its byte";
  EXPECT_EQ(document.record()[Field::FakeMines], 200);

  // Undo puts back what was taken over, byte for byte.
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(document.record()[Field::Blood], 1);
  // Redo restores the stored record and does not apply the flag rule again.
  ASSERT_TRUE(document.redo());
  EXPECT_EQ(document.record()[Field::Blood], 7);
}

TEST_F(SchemeDocumentTest, AFileThatIsNoSchemeChangesNothing) {
  QFile shortFile(folder.filePath(QStringLiteral("short.wsc")));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  shortFile.write(QByteArray(10, 'S'));
  // Closed by hand because the object lives on to the end of the test, and the bytes have to be on
  // disk before the load reads them.
  shortFile.close();
  const SchemeRecord before = document.record();
  Told told(document);
  // Two ways to fail, a file too short for a record and a file that does not exist. Both return
  // false and leave record, name and history alone.
  for (const QString& name : {QStringLiteral("short.wsc"), QStringLiteral("missing.wsc")}) {
    EXPECT_FALSE(document.load(folder.filePath(name))) << name.toStdString();
  }
  EXPECT_EQ(document.record(), before);
  EXPECT_TRUE(document.fileName().isEmpty());
  EXPECT_EQ(told.total(), 0);
  EXPECT_FALSE(document.undo());
}

// Three steps: two loads and one option. Going back, the first undo touches only the option and
// the second restores "one.wsc" with its record.
TEST_F(SchemeDocumentTest, UndoAndRedoBringBackRecordAndFileName) {
  ASSERT_TRUE(document.load(schemeFile(QStringLiteral("one.wsc"), 1)));
  ASSERT_TRUE(document.load(schemeFile(QStringLiteral("two.wsc"), 2)));
  document.setOption(Field::RoundTime, 9);
  Told told(document);

  ASSERT_TRUE(document.undo());
  EXPECT_EQ(document.record()[Field::RoundTime], 0);
  EXPECT_EQ(document.fileName(), "two.wsc");
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(document.record()[Field::TurnTime], 1);
  EXPECT_EQ(document.fileName(), "one.wsc");
  EXPECT_EQ(told.names.count(), 1) << "only the step that changed the name tells it";
  ASSERT_TRUE(document.redo());
  ASSERT_TRUE(document.redo());
  EXPECT_EQ(document.record()[Field::RoundTime], 9);
  EXPECT_EQ(document.fileName(), "two.wsc");
  // Both undone steps are back, so there is nothing further to redo.
  EXPECT_FALSE(document.redo());
}

// The digits typed during one visit of a box arrive under one group: one step. A load, a roll,
// a reset and a column set by another visit are steps of their own.
struct GroupingCase {
  const char* name;
  std::function<void(SchemeDocument&)> between;
  int stepsBack;  // undos that bring back the start
};

class SchemeDocumentGrouping : public SchemeDocumentTest,
                               public testing::WithParamInterface<GroupingCase> {};

TEST_P(SchemeDocumentGrouping, TypingInOneVisitIsOneStep) {
  const SchemeRecord start = document.record();
  // The number has no meaning of its own; it only has to differ from the 8 that another visit uses
  // below.
  constexpr SchemeDocument::StepGroup kVisit = 7;
  // Types 1, 12 and 123 as a box would report them, with the row's action before the last digit.
  document.setOption(Field::TurnTime, 1, kVisit);
  document.setOption(Field::TurnTime, 12, kVisit);
  GetParam().between(document);
  document.setOption(Field::TurnTime, 123, kVisit);

  // Undoes until nothing is left. The count is the number of steps, and the start record has to be
  // back at the end.
  int undos = 0;
  while (document.undo()) ++undos;
  EXPECT_EQ(undos, GetParam().stepsBack);
  EXPECT_EQ(document.record(), start);
}

// An action in between splits the typing in two. A replace gives typing, replace, typing, which is
// 3 steps. The reset row also sets a weapon first, as resetting empty weapons would be no step,
// and so has 4. Undo and redo add no step but close the group, which leaves 2.
INSTANTIATE_TEST_SUITE_P(Steps, SchemeDocumentGrouping,
                         testing::Values(GroupingCase{"NothingBetween", [](SchemeDocument&) {}, 1},
                                         GroupingCase{"ReplacedBetween",
                                                      [](SchemeDocument& d) {
                                                        SchemeRecord other = d.record();
                                                        other[Field::RoundTime] = 5;
                                                        d.replace(other);
                                                      },
                                                      3},
                                         GroupingCase{"ResetBetween",
                                                      [](SchemeDocument& d) {
                                                        d.setWeapon(1, WeaponField::Amount, 3);
                                                        d.resetWeapons();
                                                      },
                                                      4},
                                         GroupingCase{"AnotherVisitBetween",
                                                      [](SchemeDocument& d) {
                                                        // The last argument is the group, here a different
                                                        // one from the typing.
                                                        d.setColumn(WeaponField::Delay, 2, 8);
                                                      },
                                                      3},
                                         GroupingCase{"UndoneAndRedoneBetween",
                                                      [](SchemeDocument& d) {
                                                        ASSERT_TRUE(d.undo());
                                                        ASSERT_TRUE(d.redo());
                                                      },
                                                      2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Health starts at 1, so the merged step runs from 1 to 1 and is dropped instead of staying as an
// undo without effect.
TEST_F(SchemeDocumentTest, TypingAValueBackLeavesNothingToUndo) {
  document.setOption(Field::WormsHealth, 10, 3);
  document.setOption(Field::WormsHealth, 1, 3);
  EXPECT_FALSE(document.undo());
}

// The exact result is not checked, just that numbers were drawn, that the record changed, and that
// it took one signal and one step.
TEST_F(SchemeDocumentTest, ARollIsOneStepThatDrawsFromTheSource) {
  testsupport::ScriptedSource source({0.9f, 0.3f, 0.6f});
  const SchemeRecord before = document.record();
  Told told(document);
  document.roll(source, {});
  EXPECT_GT(source.taken(), 0u);
  EXPECT_NE(document.record(), before);
  EXPECT_EQ(told.records.count(), 1);
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(document.record(), before);
}

// Both calls change the document after the option step without adding to the history, so the first
// undo goes straight back to the turn time.
TEST_F(SchemeDocumentTest, ARenameAndAStampAreNoSteps) {
  document.setOption(Field::TurnTime, 30);
  Told told(document);
  document.stampHeader();
  document.rename(QStringLiteral("saved.wsc"));
  EXPECT_EQ(document.record()[0], 'S');
  EXPECT_EQ(document.fileName(), "saved.wsc");
  EXPECT_EQ(told.names.count(), 1);
  EXPECT_EQ(told.records.count(), 0) << "no control shows the header";
  ASSERT_TRUE(document.undo());
  EXPECT_EQ(document.record()[Field::TurnTime], 0);
  EXPECT_FALSE(document.undo());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "WindowFixture.h"
#include "core/SchemeCode.h"

namespace {

using modSchemes::Field;
using modSchemes::WeaponField;

// The window in a game folder of its own, holding a scheme dropped in twice:
// the second time its flag bytes of 3 stay 3, as their boxes are ticked.
class WindowUndo : public WindowFixture {
 public:
  // What the table's steps use.
  using WindowFixture::clickMark;
  using WindowFixture::document;
  using WindowFixture::dropFiles;
  using WindowFixture::get;
  using WindowFixture::letRSettle;
  using WindowFixture::pressKey;
  using WindowFixture::prompt;
  using WindowFixture::showWeaponsPage;
  using WindowFixture::typeKeys;
  using WindowFixture::window;

  // A failed ASSERT in here keeps the test body from running, so the tests can take the loaded
  // scheme for granted.
  void SetUp() override {
    ASSERT_TRUE(QDir(game.path()).mkpath(QStringLiteral("User/Schemes")));
    WindowFixture::SetUp();
    const QString base = writeScheme(QStringLiteral("base.wsc"), 3);
    ASSERT_TRUE(dropFiles({base}, QStringLiteral("frMain1")));
    ASSERT_TRUE(dropFiles({base}, QStringLiteral("frMain1")));
    ASSERT_EQ(document().record()[Field::Blood], 3);
  }
  // Directs the program to the temporary folder, so that schemes saved by a test land there and
  // vanish with it.
  QString programFolder() const override { return game.path(); }

  // A scheme with every option byte at `fill`, weapon powers out of range
  // (the fixer has work) and a landscape byte that needs no clamping.
  QString writeScheme(const QString& name, std::uint8_t fill) const {
    modSchemes::SchemeRecord record;
    // Fills bytes 5 to 40, the options that follow the five header bytes. The named fields are set
    // after this loop so that the fill cannot overwrite them.
    for (std::size_t offset = 5; offset < 41; ++offset) record[offset] = fill;
    record[Field::LandscapeObjects] = 100;
    record[Field::TurnTime] = 90;
    for (int s = 1; s <= 64; ++s) {
      if (s == 45) continue;
      record.weapon(s, WeaponField::Amount) = 2;
      // 9 lies outside the range of 0 to 4 that the power boxes announce in their tooltip.
      record.weapon(s, WeaponField::Power) = 9;
    }
    const char head[] = {'S', 'C', 'H', 'M', 2};
    std::copy(head, head + 5, record.bytes.begin());
    const QString path = files.filePath(name);
    // The file is closed when it goes out of scope, so its bytes are on disk before the caller
    // passes the path on.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // 41 bytes of header and options and 64 x 4 weapon bytes make 297. Slot 45 has its bytes in
    // the file as well, left as the record initialised them.
    file.write(reinterpret_cast<const char*>(record.bytes.data()), 297);
    return path;
  }

  // The name "Save as..." proposes; the box is cancelled.
  QString proposal() {
    // The answer must be queued before the click, because the name is asked for while the click is
    // being handled. An empty optional stands for Cancel, so nothing is saved.
    prompt.inputAnswers.push_back(std::nullopt);
    QTest::mouseClick(get(QStringLiteral("cmdSave")), Qt::LeftButton);
    return prompt.inputs.empty() ? QString() : prompt.inputs.back().defaultText;
  }

  void undo() const { pressKey(Qt::Key_Z, Qt::ControlModifier); }
  void redo() const { pressKey(Qt::Key_Y, Qt::ControlModifier); }
  void redoShifted() const { pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

  // Point at a row, click into its box and type.
  void typeInto(const char* row, const char* box, const char* keys) const {
    // A value box is read-only until its row is pointed at, so without this the digits would be
    // ignored. A box on the weapons page also needs that page to be shown first.
    pointAt(QLatin1String(row));
    QTest::mouseClick(get(QLatin1String(box)), Qt::LeftButton);
    typeKeys(keys);
  }

  // The game folder and the schemes to be loaded are kept apart, so a test can count the files the
  // program wrote without finding its own input among them.
  QTemporaryDir game;
  QTemporaryDir files;
};

// One way of changing the scheme. The function gets the running fixture and must perform exactly
// one step, since the test undoes it with a single Ctrl+Z.
struct StepCase {
  const char* name;
  bool fromStart;  // from the window as it starts, no file loaded
  std::function<void(WindowUndo&)> make;
};

// GoogleTest finds this by argument type and prints the case's name in failures; otherwise it
// would print the struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class WindowUndoStep : public WindowUndo, public ::testing::WithParamInterface<StepCase> {
 public:
  void SetUp() override {
    if (GetParam().fromStart) {
      // Calls the base fixture directly and passes over WindowUndo::SetUp, whose two drops would
      // leave a file loaded.
      WindowFixture::SetUp();
      ASSERT_TRUE(QDir(game.path()).mkpath(QStringLiteral("User/Schemes")));
    } else {
      WindowUndo::SetUp();
    }
  }
};

TEST_P(WindowUndoStep, UndoTakesTheStepBackAndRedoMakesItAgain) {
  // Asked for before the first snapshot, because it clicks the save button and any effect of that
  // must be part of the starting state.
  const QString proposedBefore = proposal();
  const Seen before = seen();
  // An ASSERT that fails inside a step only leaves that function, so this test carries on; the
  // check for a change below then stops it.
  GetParam().make(*this);
  const Seen after = seen();
  // If nothing had changed, each comparison below would hold without undo doing any work.
  ASSERT_FALSE(after == before) << "the step changed nothing";

  undo();  // where the step left the keyboard, in a value box too
  EXPECT_TRUE(seen() == before) << "after Ctrl+Z";
  redo();
  EXPECT_TRUE(seen() == after) << "after Ctrl+Y";
  undo();
  EXPECT_TRUE(seen() == before) << "after the second Ctrl+Z";
  redoShifted();
  EXPECT_TRUE(seen() == after) << "after Ctrl+Shift+Z";
  // Nothing is left to redo at this point, so the key must have no effect.
  redo();
  EXPECT_TRUE(seen() == after) << "undo and redo made no steps of their own";

  undo();
  // The file name offered for saving belongs to the undone state too. It is compared last because
  // asking for it clicks a button, which would move the keyboard away from the box.
  EXPECT_EQ(proposal(), proposedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WindowUndoStep,
    ::testing::Values(
        StepCase{"DigitsTypedIntoAnOptionBox", false,
                 [](WindowUndo& t) { t.typeInto("lbl(12)", "txt(12)", "123"); }},
        StepCase{"DigitsTypedIntoAWeaponBox", false,
                 [](WindowUndo& t) {
                   t.showWeaponsPage();
                   // Two digits are typed, and a single undo must remove both; one step for each
                   // key would leave the first digit behind.
                   t.typeInto("weapon(17)", "txtB2(17)", "41");
                 }},
        StepCase{"CheckBox", false,
                 [](WindowUndo& t) { t.clickMark(t.get(QStringLiteral("chk(14)"))); }},
        StepCase{"EditAllBox", false,
                 [](WindowUndo& t) {
                   t.showWeaponsPage();
                   QTest::mouseDClick(t.get(QStringLiteral("txtBall(2)")), Qt::LeftButton);
                   t.typeKeys("3");
                 }},
        StepCase{"ResetAllToZero", false,
                 [](WindowUndo& t) {
                   t.showWeaponsPage();
                   QTest::mouseClick(t.get(QStringLiteral("cmdResetWeapons")), Qt::LeftButton);
                 }},
        StepCase{"LandscapeLabelClick", false,
                 [](WindowUndo& t) {
                   QTest::mouseClick(t.get(QStringLiteral("cmdLandmines")), Qt::RightButton);
                 }},
        StepCase{"RandomizeButton", false,
                 [](WindowUndo& t) {
                   QTest::mouseClick(t.get(QStringLiteral("cmdRandom")), Qt::LeftButton);
                 }},
        StepCase{"RandomizeKey", false,
                 [](WindowUndo& t) {
                   t.typeKeys("r");
                   // Waits until the key has taken effect, so that the second snapshot shows the
                   // finished result.
                   t.letRSettle();
                 }},
        StepCase{"LoadByDrop", false,
                 [](WindowUndo& t) {
                   // Filled with 1 where the loaded scheme has 3, because loading equal content
                   // would not count as a change. The named and the opened file use 0 and 4 for
                   // the same reason.
                   const QString other = t.writeScheme(QStringLiteral("other.wsc"), 1);
                   ASSERT_TRUE(t.dropFiles({other}, QStringLiteral("Frame(3)")));
                 }},
        StepCase{"LoadByName", false,
                 [](WindowUndo& t) {
                   EXPECT_TRUE(
                       t.window->loadSchemeFiles({t.writeScheme(QStringLiteral("named.wsc"), 0)})
                           .isEmpty());
                 }},
        StepCase{"OpenByDialog", false,
                 [](WindowUndo& t) {
                   // Queued before the key press, which opens the dialog and takes its answer
                   // straight away.
                   t.prompt.openAnswers = {t.writeScheme(QStringLiteral("opened.wsc"), 4)};
                   t.pressKey(Qt::Key_O, Qt::ControlModifier);
                 }},
        StepCase{"PasteSchemeCode", false,
                 [](WindowUndo& t) {
                   modSchemes::SchemeRecord other = t.document().record();
                   other[Field::RoundTime] = 44;
                   QApplication::clipboard()->setText(
                       QString::fromStdString(modSchemes::encodeSchemeCode(other)));
                   t.pressKey(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
                 }},
        StepCase{"FirstLoad", true,
                 [](WindowUndo& t) {
                   const QString first = t.writeScheme(QStringLiteral("first.wsc"), 2);
                   ASSERT_TRUE(t.dropFiles({first}, QStringLiteral("frMain1")));
                 }},
        StepCase{"HiddenFixer", false,
                 [](WindowUndo& t) { t.get<QPushButton>(QStringLiteral("cmdFixer"))->click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Turn time goes from its loaded value to 5 and then 77, with round time set to 6 in between.
// Returning to the first box starts a new step, so the first undo gives 5 again and not the loaded
// value, and both digits of 77 disappear together.
TEST_F(WindowUndo, DigitsOfEachVisitOfABoxAreOneStep) {
  const std::uint8_t turnTime = document().record()[Field::TurnTime];
  const std::uint8_t roundTime = document().record()[Field::RoundTime];
  typeInto("lbl(12)", "txt(12)", "5");
  typeInto("lbl(13)", "txt(13)", "6");
  typeInto("lbl(12)", "txt(12)", "77");

  undo();
  EXPECT_EQ(document().record()[Field::TurnTime], 5);
  EXPECT_EQ(document().record()[Field::RoundTime], 6);
  undo();
  EXPECT_EQ(document().record()[Field::RoundTime], roundTime);
  undo();
  EXPECT_EQ(document().record()[Field::TurnTime], turnTime);
  // The box must follow the record back; a correct record behind a stale number would mislead the
  // user.
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(12)"))->text(), QString::number(turnTime));
}

// Without a window manager a click does not bring the window to the front:
// the box gets the keyboard only once the window does.
TEST_F(WindowUndo, DigitsTypedIntoABoxClickedWhileTheWindowWasBehindAreOneStep) {
  const std::uint8_t turnTime = document().record()[Field::TurnTime];
  QWidget other;
  other.show();
  // Another window takes the activation first, so that the click below reaches the box while its
  // own window cannot receive keys.
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  pointAt(QStringLiteral("lbl(12)"));
  QTest::mouseClick(get(QStringLiteral("txt(12)")), Qt::LeftButton);
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Makes sure the digits will go to the box once the window is active; otherwise they would be
  // lost and the test would fail for another reason.
  ASSERT_EQ(focusName(), QStringLiteral("txt(12)"));

  typeKeys("99");
  ASSERT_EQ(document().record()[Field::TurnTime], 99);
  undo();
  EXPECT_EQ(document().record()[Field::TurnTime], turnTime);
}

TEST_F(WindowUndo, DigitsTypedAfterAnUndoAreANewStep) {
  typeInto("lbl(12)", "txt(12)", "5");
  undo();
  // The state right after the undo is what the later undo has to return to. Had the 4 been joined
  // to the undone 5 as one step, there would be no separate step to take back.
  const Seen undone = seen();
  QTest::mouseClick(get(QStringLiteral("txt(12)")), Qt::LeftButton);  // the same visit
  typeKeys("4");
  ASSERT_EQ(document().record()[Field::TurnTime], 4);
  undo();
  EXPECT_TRUE(seen() == undone);
}

TEST_F(WindowUndo, ModeSwitchesAndFilesWrittenAreNoSteps) {
  const Seen before = seen();
  clickMark(get(QStringLiteral("chk(2)")));
  clickMark(get(QStringLiteral("chkNoweapon")));
  QTest::mouseClick(get(QStringLiteral("cmdSaveRnd")), Qt::LeftButton);
  // Proves that the save really wrote a file, so the claim that writing is no step is put to the
  // test.
  ASSERT_EQ(QDir(schemesFolder()).entryList(QDir::Files).size(), 1);

  // One undo only. If the mode switch or the save had been recorded, it would be taken back
  // instead, and chk(2) would still be changed.
  undo();

  EXPECT_TRUE(seen() == before) << "the check box was the last step";
  // The mode stays ticked although the snapshots are equal, so the snapshot does not cover it and
  // undo leaves it alone.
  EXPECT_TRUE(get<QCheckBox>(QStringLiteral("chkNoweapon"))->isChecked());
}

}  // namespace

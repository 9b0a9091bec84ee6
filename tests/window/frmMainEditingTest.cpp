// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "WindowFixture.h"
#include "window/LandscapeObjectsLabel.h"

namespace {

// Drives the main window with simulated pointer moves, clicks, keys and pastes, then compares what
// a box shows with the byte stored in the document's record and checks where the keyboard focus
// ended up. An option or weapon row is first pointed at, or its box reached by Tab, and then typed
// into, because an inactive box takes no digits. Small helpers build widget names from a prefix
// and an index, and the shared test class reports which rows are active. The parameterised suites
// run one body over tables of keys, clipboard texts, mouse clicks or rows.
QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(name).arg(index);
}
// Chained arg calls fill the lowest-numbered marker first, so the column has to be passed before
// the slot: weaponBox(2, 17) gives txtB2(17).
QString weaponBox(int column, int slot) {
  return QStringLiteral("txtB%1(%2)").arg(column).arg(slot);
}

// Both queries scan the complete page rather than a single box, so an assertion on their result
// also catches an earlier row that was wrongly left active.
class WindowEditing : public WindowFixture {
 protected:
  std::vector<int> enabledOptionBoxes() const {
    std::vector<int> enabled;
    // The option boxes run from txt(0) to txt(16). The result is in ascending order, so tests can
    // compare it with a literal vector.
    for (int i = 0; i <= 16; ++i) {
      if (isActive(indexed("txt", i))) enabled.push_back(i);
    }
    return enabled;
  }
  std::vector<int> enabledWeaponRows() const {
    std::vector<int> rows;
    for (int s = 1; s <= 64; ++s) {
      // The grid leaves out slot 45 and goes from 44 straight to 46, so there is no row to query
      // here.
      if (s == 45) continue;
      int enabled = 0;
      for (int k = 1; k <= 4; ++k) enabled += isActive(weaponBox(k, s)) ? 1 : 0;
      // The four boxes of a row have to switch together. EXPECT is used because gtest's ASSERT
      // macros return without a value and don't compile in a function that returns one. A
      // half-enabled row is reported and left out of the result.
      EXPECT_TRUE(enabled == 0 || enabled == 4) << "slot " << s << " is half enabled";
      if (enabled == 4) rows.push_back(s);
    }
    return rows;
  }
  // Point at a row, click into its box and type, as a user does.
  QLineEdit* typeInto(const QString& label, const QString& box, const QString& keys) {
    // The order matters: pointing makes the box editable, the click gives it the focus and selects
    // its text, and the keys then replace that selection. Without the selection the digits would
    // join the old value.
    pointAt(label);
    auto* edit = get<QLineEdit>(box);
    EXPECT_FALSE(edit->isReadOnly());
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, keys);
    return edit;
  }
};

TEST_F(WindowEditing, PointerHandsTheEnabledBoxFromRowToRow) {
  EXPECT_TRUE(enabledOptionBoxes().empty());
  pointAt(QStringLiteral("lbl(12)"));
  EXPECT_EQ(enabledOptionBoxes(), std::vector<int>{12});
  pointAt(QStringLiteral("lbl(13)"));
  EXPECT_EQ(enabledOptionBoxes(), std::vector<int>{13});

  // The label runs on under its disabled box: pointing at the box counts.
  pointAt(QStringLiteral("txt(1)"));
  EXPECT_EQ(enabledOptionBoxes(), std::vector<int>{1});

  // Check boxes, the landscape label and buttons change nothing.
  pointAt(QStringLiteral("chk(3)"));
  pointAt(QStringLiteral("cmdLandmines"));
  pointAt(QStringLiteral("cmdRandom"));
  EXPECT_EQ(enabledOptionBoxes(), std::vector<int>{1});

  // Five pixels in from the bottom right corner lies bare frame background. Reaching it clears the
  // active box, which the buttons and check boxes above did not do.
  const QWidget* timeOptions = get(QStringLiteral("Frame(5)"));
  pointAt(timeOptions, QPoint(timeOptions->width() - 5, timeOptions->height() - 5));
  EXPECT_TRUE(enabledOptionBoxes().empty());
}

TEST_F(WindowEditing, EveryRowActivatesItsOwnBox) {
  for (int i = 0; i <= 16; ++i) {
    const QWidget* label = get(indexed("lbl", i));
    pointAt(label, QPoint(2, label->height() / 2));
    // The list has to be exactly {i}, so from the second round on this also proves that the
    // previous row was released.
    EXPECT_EQ(enabledOptionBoxes(), std::vector<int>{i});
  }
}

TEST_F(WindowEditing, InnerFrameBackgroundDisablesToo) {
  pointAt(QStringLiteral("lbl(4)"));
  // The same rule for a frame nested in the page: a spot near its right edge, beside the rows,
  // counts as background even though the pointer is still inside the group.
  const QWidget* inner = get(QStringLiteral("Frame(1)"));
  pointAt(inner, QPoint(inner->width() - 4, 8));
  EXPECT_TRUE(enabledOptionBoxes().empty());
}

// One run of typing: the text the box ends up with and the byte stored for it. The option and
// weapon suites share this type but expect different results above 255: for the keys 300 an option
// box shows 30 and a weapon box 255.
struct TypingCase {
  const char* name;
  const char* keys;
  const char* shown;
  int byte;
};

class WindowOptionTyping : public WindowEditing,
                           public ::testing::WithParamInterface<TypingCase> {};

// A digit that would take the value past 255 has no lasting effect: 2 and 25 are accepted, 256 is
// too large, and the box ends at 25. The stored byte has to agree with the text.
TEST_P(WindowOptionTyping, MainBoxKeepsFirstTwoDigitsAbove255) {
  // Turn time: byte 27.
  const QLineEdit* box = typeInto(QStringLiteral("lbl(12)"), QStringLiteral("txt(12)"),
                                  QString::fromLatin1(GetParam().keys));
  EXPECT_EQ(box->text(), GetParam().shown);
  EXPECT_EQ(document().record()[27], GetParam().byte);
}

// The cases sit on both sides of the limit, 255 and 256. The lambda makes each name part of the
// test's name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, WindowOptionTyping,
                         ::testing::Values(TypingCase{"Simple", "123", "123", 123},
                                           TypingCase{"Top", "255", "255", 255},
                                           TypingCase{"JustAbove", "256", "25", 25},
                                           TypingCase{"ThreeHundred", "300", "30", 30},
                                           TypingCase{"LeadingZeros", "007", "7", 7},
                                           TypingCase{"LettersIgnored", "4x2", "42", 42}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowEditing, ByteFollowsEachTypedDigit) {
  pointAt(QStringLiteral("lbl(13)"));
  auto* box = get<QLineEdit>(QStringLiteral("txt(13)"));
  QTest::mouseClick(box, Qt::LeftButton);
  std::vector<int> bytes;
  for (char key : {'1', '2', '3'}) {
    QTest::keyClick(box, key);
    // Sampled after each key, giving 1, 12 and 123: the record is written during typing, not when
    // the box is left.
    bytes.push_back(document().record()[28]);
  }
  EXPECT_EQ(bytes, (std::vector<int>{1, 12, 123}));
}

TEST_F(WindowEditing, DeleteEmptiesToZeroAndBackspaceDoesNothing) {
  QLineEdit* box = typeInto(QStringLiteral("lbl(11)"), QStringLiteral("txt(11)"), "42");
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "42");
  // A second click selects the whole text again. Without that, Delete would act on at most one
  // character at the caret instead of emptying the box.
  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_EQ(box->selectedText(), "42");
  QTest::keyClick(box, Qt::Key_Delete);
  // An emptied box falls back to 0 instead of staying blank, so there is a number to store in the
  // byte.
  EXPECT_EQ(box->text(), "0");
  EXPECT_EQ(document().record()[26], 0) << "worms health takes 0: only 0..255 is enforced";
}

// Covers two ways to lose the focus, the pointer activating another row and a click on a different
// button. Both have to end on cmdRandom and not in another box, where further digits would change
// a value.
TEST_F(WindowEditing, LeavingAMainBoxSendsFocusToRandomize) {
  QLineEdit* box = typeInto(QStringLiteral("lbl(0)"), QStringLiteral("txt(0)"), "5");
  ASSERT_TRUE(box->hasFocus());
  pointAt(QStringLiteral("lbl(7)"));  // disabling the focused box moves the focus on
  EXPECT_TRUE(get(QStringLiteral("cmdRandom"))->hasFocus());

  box = typeInto(QStringLiteral("lbl(8)"), QStringLiteral("txt(8)"), "6");
  ASSERT_TRUE(box->hasFocus());
  QTest::mouseClick(get(QStringLiteral("cmdSave")), Qt::LeftButton);
  // Although cmdSave was the button clicked, the focus is expected on cmdRandom.
  EXPECT_TRUE(get(QStringLiteral("cmdRandom"))->hasFocus());
}

TEST_F(WindowEditing, CheckBoxClicksStoreZeroOrOne) {
  auto* damage = get<QCheckBox>(QStringLiteral("chk(4)"));
  clickMark(damage);
  // Byte 217 is 41 + 4 * 44, the place where slot 45 would keep its Amount. Code that walks the
  // weapon bytes has to step over it, or it would change this check box.
  EXPECT_EQ(document().record()[217], 1);
  clickMark(damage);
  EXPECT_EQ(document().record()[217], 0);

  auto* blood = get<QCheckBox>(QStringLiteral("chk(14)"));
  clickMark(blood);
  EXPECT_EQ(document().record()[30], 1);

  // Disabled "Fake mines" takes no click.
  clickMark(get(QStringLiteral("chk(7)")));
  // The starting scheme scatters no landmines, which is why chk(7) is disabled here and byte 24
  // keeps its 0.
  EXPECT_EQ(document().record()[24], 0);
}

// Weapon rows differ from option rows in how they end: a row stays active until another weapon row
// is pointed at, so row 3 survives the trip across cmdResetWeapons and Label2.
TEST_F(WindowEditing, PointerActivatesWeaponRowsWhichStayWhenLeavingTheGrid) {
  showWeaponsPage();
  EXPECT_TRUE(enabledWeaponRows().empty());
  pointAt(get(QStringLiteral("weapon(1)")), QPoint(5, 5));
  EXPECT_EQ(enabledWeaponRows(), std::vector<int>{1});
  // Over row 3's disabled Amount box: the picture beneath takes the move.
  pointAt(QStringLiteral("txtB1(3)"));
  EXPECT_EQ(enabledWeaponRows(), std::vector<int>{3});
  pointAt(QStringLiteral("cmdResetWeapons"));
  pointAt(QStringLiteral("Label2"));
  EXPECT_EQ(enabledWeaponRows(), std::vector<int>{3});
  pointAt(QStringLiteral("txtB4(46)"));
  EXPECT_EQ(enabledWeaponRows(), std::vector<int>{46});
}

class WindowWeaponTyping : public WindowEditing,
                           public ::testing::WithParamInterface<TypingCase> {};

// Here a value that is too large is capped, not shortened: 300 arrives as 3, 30 and 300, and the
// last step becomes 255.
TEST_P(WindowWeaponTyping, WeaponBoxClampsTo255AndUnderlinesNonZero) {
  showWeaponsPage();
  // Power of slot 17 (Fire Punch): byte 42 + 4 * 16.
  const QLineEdit* box = typeInto(QStringLiteral("weapon(17)"), QStringLiteral("txtB2(17)"),
                                  QString::fromLatin1(GetParam().keys));
  EXPECT_EQ(box->text(), GetParam().shown);
  EXPECT_EQ(document().record()[42 + 4 * 16], GetParam().byte);
  // The underline marks a value other than 0, so the Zero case expects a plain font.
  EXPECT_EQ(box->font().underline(), GetParam().byte != 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowWeaponTyping,
                         ::testing::Values(TypingCase{"Simple", "4", "4", 4},
                                           TypingCase{"ThreeHundred", "300", "255", 255},
                                           TypingCase{"JustAbove", "256", "255", 255},
                                           TypingCase{"LeadingZeros", "007", "7", 7},
                                           TypingCase{"Zero", "0", "0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A number typed into txtBall(2) has to reach column 2 of each grid row, in the box as well as in
// the record, and leave the other columns alone.
TEST_F(WindowEditing, EditAllSetsTheWholeColumnButNotSlot45) {
  modSchemes::SchemeRecord record = document().record();
  // Offset 218 is 42 + 4 * 44. The marker 9 differs from the 4 typed below, so a fill that failed
  // to skip slot 45 would be noticed.
  record[218] = 9;  // slot 45 Power
  showScheme(record);
  showWeaponsPage();
  auto* all = get<QLineEdit>(QStringLiteral("txtBall(2)"));
  QTest::mouseClick(all, Qt::LeftButton);
  EXPECT_FALSE(all->hasSelectedText()) << "no select-all on this box";
  // The click selects nothing in this box, so the old text is selected by hand to let the 4
  // replace it.
  all->selectAll();
  QTest::keyClicks(all, "4");
  for (int s = 1; s <= 64; ++s) {
    if (s == 45) continue;
    const auto* box = get<QLineEdit>(weaponBox(2, s));
    EXPECT_EQ(box->text(), "4") << s;
    EXPECT_TRUE(box->font().underline()) << s;
    // Power of slot s is stored at 42 + 4 * (s - 1), which gives 42 for slot 1 and 294 for slot
    // 64.
    EXPECT_EQ(document().record()[static_cast<std::size_t>(42 + 4 * (s - 1))], 4) << s;
    EXPECT_EQ(get<QLineEdit>(weaponBox(1, s))->text(), "0") << "other columns stay";
  }
  EXPECT_EQ(document().record()[218], 9);

  // The caret stands behind the 4, so the box passes through 40 before 400 is capped at 255. The
  // last row is read as a sample that the column followed.
  QTest::keyClicks(all, "00");  // 400 is too much
  EXPECT_EQ(all->text(), "255");
  EXPECT_EQ(get<QLineEdit>(weaponBox(2, 64))->text(), "255");
}

TEST_F(WindowEditing, ResetZeroesEveryWeaponValueOnly) {
  modSchemes::SchemeRecord record = document().record();
  // A uniform 3 in bytes 5 to 296 makes a byte cleared by mistake visible outside the weapon area
  // too. Bytes 0 to 4 keep the document's own values.
  for (std::size_t offset = 5; offset < 297; ++offset) record[offset] = 3;
  record[22] = 100;
  // This Delay belongs to txtB3(9). It is 0 beforehand so that the spy on that box can show
  // whether the reset writes text that is already right.
  record[modSchemes::weaponOffset(9, modSchemes::WeaponField::Delay)] = 0;
  showScheme(record);
  showWeaponsPage();
  auto* all = get<QLineEdit>(QStringLiteral("txtBall(1)"));
  QTest::mouseClick(all, Qt::LeftButton);
  QTest::keyClick(all, Qt::Key_End);
  typeKeys("8");
  ASSERT_EQ(all->text(), "8");
  QSignalSpy untouched(get<QLineEdit>(weaponBox(3, 9)), &QLineEdit::textChanged);
  // Taken after the 8 was typed, because that had already changed the Amount column. The
  // comparison below then shows the effect of the reset alone.
  const modSchemes::SchemeRecord before = document().record();

  auto* reset = get<QPushButton>(QStringLiteral("cmdResetWeapons"));
  QTest::mouseClick(reset, Qt::LeftButton);

  for (std::size_t offset = 0; offset < 297; ++offset) {
    // The weapon bytes run from 41 to 296, 64 slots of 4 bytes. The gap from 217 to 220 is slot
    // 45, which the reset must leave as it was, since chk(4) stores its state in byte 217.
    const bool weapon = offset >= 41 && !(offset >= 217 && offset <= 220);
    EXPECT_EQ(document().record()[offset], weapon ? 0 : before[offset]) << "byte " << offset;
  }
  for (int s = 1; s <= 64; ++s) {
    if (s == 45) continue;
    for (int k = 1; k <= 4; ++k) {
      const auto* box = get<QLineEdit>(weaponBox(k, s));
      EXPECT_EQ(box->text(), "0");
      EXPECT_FALSE(box->font().underline());
    }
  }
  EXPECT_EQ(untouched.count(), 0) << "a box already showing 0 is not rewritten";
  // The edit-all box is not part of the reset: it keeps its 8 although the column it filled now
  // shows 0.
  EXPECT_EQ(all->text(), "8");
  EXPECT_TRUE(reset->isEnabled());
}

// One clipboard text is pasted into an option box and a weapon box. The two expected texts differ
// only when the number exceeds 255.
struct PasteCase {
  const char* name;
  const char* clipboard;
  const char* mainShown;
  const char* weaponShown;
};

class WindowPaste : public WindowEditing, public ::testing::WithParamInterface<PasteCase> {};

// Pasting is the one way other characters reach a box: at most three of them
// arrive and their leading number counts.
TEST_P(WindowPaste, LeadingNumberOfPastedTextIsNormalised) {
  const PasteCase& c = GetParam();
  QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));

  pointAt(QStringLiteral("lbl(13)"));
  auto* main = get<QLineEdit>(QStringLiteral("txt(13)"));
  // With the old text selected the paste replaces it. Otherwise the pasted characters would mix
  // with the digits already there.
  main->selectAll();
  main->paste();
  EXPECT_EQ(main->text(), c.mainShown);
  EXPECT_EQ(document().record()[28], main->text().toInt());

  showWeaponsPage();
  pointAt(QStringLiteral("weapon(2)"));
  auto* weapon = get<QLineEdit>(QStringLiteral("txtB1(2)"));
  weapon->selectAll();
  weapon->paste();
  EXPECT_EQ(weapon->text(), c.weaponShown);
  // Byte 45 is the Amount of slot 2: 41 + 4 * 1.
  EXPECT_EQ(document().record()[45], weapon->text().toInt());
}

// "13.5" is cut to "13." and gives 13, and "1e2" is read as 100. "9e9" is 9000000000, which the
// option box shortens to its first two digits, 90, and the weapon box caps at 255. A negative
// number or plain letters give 0.
INSTANTIATE_TEST_SUITE_P(Texts, WindowPaste,
                         ::testing::Values(PasteCase{"Digits", "42", "42", "42"},
                                           PasteCase{"BlankInside", "1 2", "12", "12"},
                                           PasteCase{"CutAtThreeCharacters", "13.5", "13", "13"},
                                           PasteCase{"Exponent", "1e2", "100", "100"},
                                           PasteCase{"LargeExponent", "9e9", "90", "255"},
                                           PasteCase{"Negative", "-5", "0", "0"},
                                           PasteCase{"Letters", "abc", "0", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The low two bits of the byte hold the kind and the rest the amount. An amount step therefore
// adds or subtracts 4, as in 12 to 16, while a kind step goes from 12 to 13.
struct ClickCase {
  const char* name;
  int byte;
  Qt::MouseButton button;
  Qt::KeyboardModifiers modifiers;
  int stored;
  const char* caption;
  bool fakeMinesEnabled;
};

class WindowLandscapeClick : public WindowEditing,
                             public ::testing::WithParamInterface<ClickCase> {};

TEST_P(WindowLandscapeClick, RealClicksStepAmountOrKind) {
  const ClickCase& c = GetParam();
  modSchemes::SchemeRecord record = document().record();
  record[22] = static_cast<std::uint8_t>(c.byte);
  showScheme(record);
  QTest::mouseClick(get(QStringLiteral("cmdLandmines")), c.button, c.modifiers);
  EXPECT_EQ(document().record()[22], c.stored);
  EXPECT_EQ(get<LandscapeObjectsLabel>(QStringLiteral("cmdLandmines"))->text(), c.caption);
  // chk(7) follows the kind: it is enabled when landmines are included, as for 13 and 15, and
  // disabled for 12 and 14.
  EXPECT_EQ(get(QStringLiteral("chk(7)"))->isEnabled(), c.fakeMinesEnabled);
}

// Kind steps wrap round without touching the amount: 15 becomes 12, not 16, and with Shift the
// right button steps forward too. Past thirty the caption counts faster than the byte: 135 lies 30
// steps of 4 above 15, which reads 001, yet it reads 035 and not 031.
INSTANTIATE_TEST_SUITE_P(
    Clicks, WindowLandscapeClick,
    ::testing::Values(
        ClickCase{"LeftRaisesAmount", 12, Qt::LeftButton, {}, 16, "002 / Nothing", false},
        ClickCase{
            "LeftPastThirty", 131, Qt::LeftButton, {}, 135, "035 / Landmines and barels", true},
        ClickCase{"RightLowers", 16, Qt::RightButton, {}, 12, "001 / Nothing", false},
        ClickCase{"ShiftStepsKind", 12, Qt::LeftButton, Qt::ShiftModifier, 13, "001 / Landmines",
                  true},
        ClickCase{"CtrlStepsKind", 13, Qt::LeftButton, Qt::ControlModifier, 14, "001 / Barels",
                  false},
        ClickCase{"AltStepsKind", 14, Qt::LeftButton, Qt::AltModifier, 15,
                  "001 / Landmines and barels", true},
        ClickCase{"ShiftRightKeepsAmount", 15, Qt::RightButton, Qt::ShiftModifier, 12,
                  "001 / Nothing", false},
        ClickCase{"MiddleDoesNothing",
                  135,
                  Qt::MiddleButton,
                  {},
                  135,
                  "035 / Landmines and barels",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A box reached by a click or by the keyboard, typed into, then the pointer moves on to another
// row: that disables the box being typed into, and the keyboard must not move on into a box
// that takes the next digit.
enum class Reached { ByClick, ByKeyboard };

// The row is pointed at only in the ByClick cases. A ByKeyboard case reaches its box by Tab and
// ignores that field.
struct StrayDigitCase {
  const char* name;
  bool weaponsPage;
  Reached reachedBy;
  const char* row;
  const char* box;
  const char* nextRow;
};

// gtest finds this function by argument-dependent lookup and prints the case by its name. Without
// it a failing case would be shown as a dump of raw bytes.
void PrintTo(const StrayDigitCase& c, std::ostream* os) { *os << c.name; }

class WindowStrayDigit : public WindowEditing,
                         public ::testing::WithParamInterface<StrayDigitCase> {};

TEST_P(WindowStrayDigit, DigitsTypedAfterPointingAtAnotherRowChangeNothing) {
  const StrayDigitCase& c = GetParam();
  if (c.weaponsPage) showWeaponsPage();
  const QString box = QLatin1String(c.box);
  if (c.reachedBy == Reached::ByKeyboard) {
    // With the focus on the window itself, Tab starts at the first control. The loop then relies
    // on the box being in the tab order, since it has no other end.
    window->setFocus();
    while (focusName() != box) pressKey(Qt::Key_Tab);
  } else {
    pointAt(QLatin1String(c.row));
    QTest::mouseClick(get(box), Qt::LeftButton);
  }
  ASSERT_EQ(focusName(), box);
  typeKeys("5");
  ASSERT_EQ(get<QLineEdit>(box)->text(), "5");
  // The reference already contains the 5. Comparing whole records later also catches a stray digit
  // that lands in some other row's value.
  const modSchemes::SchemeRecord typed = document().record();

  pointAt(QLatin1String(c.nextRow));
  typeKeys("6");
  EXPECT_EQ(document().record(), typed) << "focus went to " << focusName().toStdString();
  // The cast gives null for another kind of widget and also when nothing has the focus, so this
  // rules out a line edit and nothing more.
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
      << focusName().toStdString();
  // No control took the keyboard over on the weapons page (on the main page "Randomize"
  // does, as it always has).
  if (c.weaponsPage) {
    EXPECT_EQ(QApplication::focusWidget(), window) << focusName().toStdString();
  }

  // Nor when the window comes back to the front after another one.
  QWidget other;
  // When a window becomes active again, Qt hands the focus back to the widget that last had it
  // there, which could bring the keyboard back into a box. Activation arrives through the event
  // loop, hence the waits before typing.
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  typeKeys("7");

  EXPECT_EQ(document().record(), typed) << "focus went to " << focusName().toStdString();
  EXPECT_EQ(get<QLineEdit>(box)->text(), "5");
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
      << focusName().toStdString();
}

// LastRowThenFirst matters because the Tab stop after txtB4(64) is an edit-all box: if the focus
// moved on there, a single stray digit would fill a whole column.
INSTANTIATE_TEST_SUITE_P(
    Rows, WindowStrayDigit,
    ::testing::Values(StrayDigitCase{"MortarAmountThenHandGrenade", true, Reached::ByClick,
                                     "weapon(3)", "txtB1(3)", "weapon(4)"},
                      StrayDigitCase{"SheepPowerThenBaseballBat", true, Reached::ByClick,
                                     "weapon(30)", "txtB2(30)", "weapon(31)"},
                      StrayDigitCase{"LastRowThenFirst", true, Reached::ByClick, "weapon(64)",
                                     "txtB4(64)", "weapon(1)"},
                      StrayDigitCase{"WeaponByKeyboard", true, Reached::ByKeyboard, "weapon(1)",
                                     "txtB1(1)", "weapon(2)"},
                      StrayDigitCase{"TurnTimeThenRoundTime", false, Reached::ByClick, "lbl(12)",
                                     "txt(12)", "lbl(13)"},
                      StrayDigitCase{"WormsHealthByKeyboard", false, Reached::ByKeyboard, "lbl(11)",
                                     "txt(11)", "lbl(12)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowEditing, KeysTypedAfterAResetChangeNothing) {
  showWeaponsPage();
  pointAt(QStringLiteral("weapon(3)"));
  QTest::mouseClick(get(QStringLiteral("txtB1(3)")), Qt::LeftButton);
  typeKeys("5");
  QTest::mouseClick(get(QStringLiteral("cmdResetWeapons")), Qt::LeftButton);
  const modSchemes::SchemeRecord reset = document().record();
  ASSERT_EQ(reset.weapon(3, modSchemes::WeaponField::Amount), 0);

  // Three keys for three possible mistakes: a digit would change a value if a box had the focus,
  // and Space or Return could press a button that had it. The record taken just after the reset
  // has to survive them.
  typeKeys("6");
  pressKey(Qt::Key_Space);
  pressKey(Qt::Key_Return);

  EXPECT_EQ(document().record(), reset) << "focus went to " << focusName().toStdString();
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txtBall(1)"))->text(), "0");
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
      << focusName().toStdString();
}

// The boxes take the keyboard from a click only.

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "WindowFixture.h"
#include "window/LandscapeObjectsLabel.h"

namespace {

// Works the main window by keyboard: the order in which Tab visits the controls, the arrows in the
// weapon grid, page switching, saving, and what screen readers are told. The pointer is parked
// outside the window first, so that an active row comes from the focus and not from the mouse. A
// typical test focuses the window, presses Tab until a given control has the focus, sends the key
// under test, and then reads the focus, the box or the document's record. Since tests count or
// name the stops on the way, a changed tab order shows up in several of them.
QString weaponBox(int column, int slot) {
  return QStringLiteral("txtB%1(%2)").arg(column).arg(slot);
}

// The window worked from the keyboard alone, the pointer resting outside it.
class WindowKeyboard : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // The base SetUp has to run first because it provides the window used here. A pointer left
    // above a row could activate that row and hide what the keyboard did.
    QTest::mouseMove(window, QPoint(-50, -50));
  }

  // The names Tab reaches, from where the keyboard is, until it comes round again.
  QStringList tabRound(Qt::Key key = Qt::Key_Tab) const {
    QStringList names;
    // The limit ends the search if the focus never returns. It has to stay above the longest
    // round, the weapons page with 252 grid boxes, 4 edit-all boxes and 6 other controls.
    for (int i = 0; i < 400; ++i) {
      // Qt reports Shift+Tab as Key_Backtab with Shift still held, so the modifier is sent along
      // with that key.
      pressKey(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      // The round is complete when its first name turns up again, before that name is added a
      // second time. Where the list begins depends on the focus at the time of the call, so
      // callers rotate it before comparing.
      if (!names.isEmpty() && names.front() == focusName()) return names;
      names << focusName();
    }
    ADD_FAILURE() << "Tab never came round";
    return names;
  }
};

// Counting starts at 0, so indexedNames("txt", 17) ends with txt(16).
QStringList indexedNames(const char* name, int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
  return names;
}

// The expected round has 48 stops: 17 option boxes, 17 of the 18 check boxes, cmdLandmines and 13
// commands.
TEST_F(WindowKeyboard, TabWalksEveryControlOfTheMainOptionsInReadingOrder) {
  const QStringList round = tabRound();
  const QStringList commands{"cmdRandom",   "cmdSaveRnd", "chkRndWFW", "chkFooDef",  "chkRndUnsafe",
                             "chkNoweapon", "chkAutoGen", "cmdSave",   "bOption(0)", "cmdAbout",
                             "cmdDuskwin",  "cmdMirkolt", "cmdStart"};
  // "Fake mines" is disabled while no landmines are scattered: the keyboard passes it by.
  ASSERT_EQ(round.size(), 17 + 17 + 1 + commands.size()) << round.join(u' ').toStdString();
  const auto from = round.indexOf(QStringLiteral("txt(11)"));
  ASSERT_GE(from, 0);
  // Rotates the round so that it begins at txt(11), whichever control came first: c, d, a, b with
  // a as the start becomes a, b, c, d.
  const QStringList walk = round.mid(from) + round.mid(0, from);
  // The option rows, then the check boxes, each group of settings column by column.
  QStringList options = walk.mid(0, 17), flags = walk.mid(17, 17);
  // Sorting both sides checks that nothing is missing or doubled, apart from the order. The sort
  // is by text, which puts txt(10) before txt(2), so the expected lists need the same treatment.
  std::sort(options.begin(), options.end());
  std::sort(flags.begin(), flags.end());
  QStringList allOptions = indexedNames("txt", 17), allFlags = indexedNames("chk", 18);
  allFlags.removeOne(QStringLiteral("chk(7)"));
  std::sort(allOptions.begin(), allOptions.end());
  std::sort(allFlags.begin(), allFlags.end());
  EXPECT_EQ(options, allOptions);
  EXPECT_EQ(flags, allFlags);
  EXPECT_EQ(walk.mid(0, 3), (QStringList{"txt(11)", "txt(16)", "txt(15)"}))
      << "Common settings first, column by column";
  // The option boxes take up positions 0 to 16, so these are the last five of them.
  EXPECT_EQ(walk.mid(12, 5), (QStringList{"txt(2)", "txt(3)", "txt(1)", "txt(13)", "txt(12)"}))
      << "Time options last, its left column first";
  // Position 34 comes straight after the 17 option boxes and 17 check boxes.
  EXPECT_EQ(walk[34], "cmdLandmines");
  EXPECT_EQ(walk.mid(35), commands);

  // The backward round may begin at a different control, so once reversed it needs a rotation of
  // its own before it can be compared.
  QStringList back = tabRound(Qt::Key_Backtab);
  std::reverse(back.begin(), back.end());
  const auto backFrom = back.indexOf(QStringLiteral("txt(11)"));
  EXPECT_EQ(back.mid(backFrom) + back.mid(0, backFrom), walk)
      << "Shift+Tab walks the same round backwards";
}

TEST_F(WindowKeyboard, TabWalksTheWeaponGridRowByRowThenEditAll) {
  showWeaponsPage();
  const QStringList round = tabRound();
  QStringList expected;
  for (int s = 1; s <= 64; ++s) {
    if (s == 45) continue;
    for (int k = 1; k <= 4; ++k) expected << weaponBox(k, s);
  }
  // The edit-all boxes are numbered 1 to 4 like the columns they fill, so mid(1) drops the name
  // with index 0.
  expected << indexedNames("txtBall", 5).mid(1) << "cmdResetWeapons"
           << "bOption(1)"
           << "cmdAbout"
           << "cmdDuskwin"
           << "cmdMirkolt"
           << "cmdStart";
  // The round starts where the keyboard was: the page switch that was clicked.
  const auto start = expected.indexOf(round.front());
  // An index of -1 would mean that the round began at a control missing from the expected list,
  // and the rotation below needs a real position.
  ASSERT_GE(start, 0) << round.front().toStdString();
  EXPECT_EQ(round, expected.mid(start) + expected.mid(0, start));
}

// A row reached by the keyboard is the active row; its text is selected, so digits replace it
// as after a click, with the same filter and normal form. Leaving by the keyboard ends it.
struct ReachCase {
  const char* name;
  bool weaponsPage;
  const char* box;
  int tabs;  // from the first control of the page
  const char* typed;
  const char* shown;
};

class WindowKeyboardReach : public WindowKeyboard,
                            public ::testing::WithParamInterface<ReachCase> {};

TEST_P(WindowKeyboardReach, ActivatesSelectsAndTakesDigits) {
  const ReachCase& c = GetParam();
  if (c.weaponsPage) showWeaponsPage();
  // Starting from the window itself makes the count exact: one Tab reaches the first control of
  // the visible page.
  window->setFocus();
  for (int i = 0; i < c.tabs; ++i) pressKey(Qt::Key_Tab);
  const QString name = QLatin1String(c.box);
  ASSERT_EQ(focusName(), name);
  auto* box = get<QLineEdit>(name);
  EXPECT_TRUE(isActive(name));
  EXPECT_EQ(box->selectedText(), box->text());
  typeKeys(c.typed);
  EXPECT_EQ(box->text(), QLatin1String(c.shown));

  pressKey(Qt::Key_Tab);
  EXPECT_NE(focusName(), name) << "the walk goes on past a box";
  // Only option boxes are checked for this. Tab from txtB1(1) leads to txtB2(1) in the same row,
  // which stays active. The bracket in the prefix keeps the txtB and txtBall names out.
  if (name.startsWith(QLatin1String("txt("))) {
    EXPECT_FALSE(isActive(name)) << "left by the keyboard";
  }
}

// "a0x07" loses its letters and then its leading zeros, leaving 7. The 252 + 2 presses pass the 63
// rows of 4 boxes and stop on the second edit-all box.
INSTANTIATE_TEST_SUITE_P(
    Boxes, WindowKeyboardReach,
    ::testing::Values(ReachCase{"WormsHealth", false, "txt(11)", 1, "a0x07", "7"},
                      ReachCase{"AboveByteKeepsTwoDigits", false, "txt(16)", 2, "300", "30"},
                      ReachCase{"BazookaAmount", true, "txtB1(1)", 1, "300", "255"},
                      ReachCase{"EditAll", true, "txtBall(2)", 252 + 2, "4", "4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowKeyboard, EditAllByKeyboardSetsTheColumn) {
  showWeaponsPage();
  window->setFocus();
  for (int i = 0; i < 252 + 2; ++i) pressKey(Qt::Key_Tab);
  ASSERT_EQ(focusName(), "txtBall(2)");
  typeKeys("3");
  // Slot 64 is the last row of the grid and Power its second column, so this samples whether the
  // fill ran to the end.
  EXPECT_EQ(document().record().weapon(64, modSchemes::WeaponField::Power), 3);
}

// Where the edge of the grid stops a move, the expected box is the one the key was pressed in.
struct ArrowCase {
  const char* name;
  const char* from;
  Qt::Key key;
  const char* to;
};

class WindowGridArrows : public WindowKeyboard, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(WindowGridArrows, MoveBetweenSlotsAndColumns) {
  const ArrowCase& c = GetParam();
  showWeaponsPage();
  window->setFocus();
  const QString from = QLatin1String(c.from);
  while (focusName() != from) {
    pressKey(Qt::Key_Tab);
    // cmdResetWeapons comes after the grid in the tab order. Meeting it means the wanted box was
    // never found, and without this check the loop would go on for ever.
    ASSERT_NE(focusName(), "cmdResetWeapons") << "never reached " << c.from;
  }
  pressKey(c.key);
  EXPECT_EQ(focusName(), QLatin1String(c.to));
  EXPECT_TRUE(isActive(QLatin1String(c.to)));
  // The starting scheme has 0 in these boxes. Its being selected shows that arriving by arrow
  // prepares a box for typing just as Tab does, and that a stopped move keeps the selection.
  EXPECT_EQ(get<QLineEdit>(QLatin1String(c.to))->selectedText(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowGridArrows,
    ::testing::Values(ArrowCase{"DownSkipsSlot45", "txtB2(44)", Qt::Key_Down, "txtB2(46)"},
                      ArrowCase{"UpSkipsSlot45", "txtB3(46)", Qt::Key_Up, "txtB3(44)"},
                      ArrowCase{"Right", "txtB1(7)", Qt::Key_Right, "txtB2(7)"},
                      ArrowCase{"Left", "txtB4(7)", Qt::Key_Left, "txtB3(7)"},
                      ArrowCase{"TopStops", "txtB1(1)", Qt::Key_Up, "txtB1(1)"},
                      ArrowCase{"RightEdgeStops", "txtB4(2)", Qt::Key_Right, "txtB4(2)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

class WindowPageKeys : public WindowKeyboard, public ::testing::WithParamInterface<PageKeyCase> {};

// With two pages, forward and backward keys lead to the same place, so one body serves them: the
// first press shows frMain2 and the second returns to frMain1. Ctrl+PageUp therefore wraps from
// the first page to the second.
TEST_P(WindowPageKeys, SwitchPages) {
  const PageKeyCase& c = GetParam();
  pressKey(c.key, c.modifiers);
  EXPECT_TRUE(get(QStringLiteral("frMain2"))->isVisible());
  // The focus goes to the switch of the page now shown and not into one of its boxes.
  EXPECT_EQ(focusName(), "bOption(1)");
  pressKey(c.key, c.modifiers);
  EXPECT_TRUE(get(QStringLiteral("frMain1"))->isVisible());
  EXPECT_EQ(focusName(), "bOption(0)");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowPageKeys,
    ::testing::Values(PageKeyCase{"CtrlTab", Qt::Key_Tab, Qt::ControlModifier},
                      PageKeyCase{"CtrlShiftTab", Qt::Key_Backtab,
                                  Qt::ControlModifier | Qt::ShiftModifier},
                      PageKeyCase{"CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier},
                      PageKeyCase{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowKeyboard, CtrlSSavesAsFromAnywhere) {
  // The answer has to be queued before the key is pressed, because saving asks for a name while
  // the key is being handled.
  prompt.inputAnswers = {QStringLiteral("keyed")};
  window->setFocus();
  pressKey(Qt::Key_Tab);  // into an option box: the key is the window's all the same
  pressKey(Qt::Key_S, Qt::ControlModifier);
  // Exactly one question is expected. The answer has no extension, and both the file and the
  // document's name must end in .wsc.
  ASSERT_EQ(prompt.inputs.size(), 1u);
  EXPECT_TRUE(QFile::exists(schemesFolder() + QStringLiteral("keyed.wsc")));
  EXPECT_EQ(document().fileName(), "keyed.wsc");
}

struct LandscapeKeyCase {
  const char* name;
  Qt::Key key;
  int byte;
};

class WindowLandscapeKeys : public WindowKeyboard,
                            public ::testing::WithParamInterface<LandscapeKeyCase> {};

TEST_P(WindowLandscapeKeys, StepAsTheClicksDo) {
  modSchemes::SchemeRecord record = document().record();
  // The value 20 leaves room in both directions: an amount step gives 24 or 16, and a kind step
  // gives 21.
  record[modSchemes::Field::LandscapeObjects] = 20;
  showScheme(record);
  window->setFocus();
  while (focusName() != "cmdLandmines") {
    pressKey(Qt::Key_Tab);
    // cmdRandom is the stop right after cmdLandmines, so reaching it means the label was skipped
    // and the loop has to end.
    ASSERT_NE(focusName(), "cmdRandom");
  }
  pressKey(GetParam().key);
  EXPECT_EQ(document().record()[modSchemes::Field::LandscapeObjects], GetParam().byte);
  // The description given to assistive tools has to be the text for the new byte, so it can't go
  // stale after a key press.
  EXPECT_EQ(get<LandscapeObjectsLabel>(QStringLiteral("cmdLandmines"))->accessibleDescription(),
            QString::fromStdString(
                modSchemes::landscapeText(static_cast<std::uint8_t>(GetParam().byte))));
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowLandscapeKeys,
                         ::testing::Values(LandscapeKeyCase{"RightRaises", Qt::Key_Right, 24},
                                           LandscapeKeyCase{"PlusRaises", Qt::Key_Plus, 24},
                                           LandscapeKeyCase{"LeftLowers", Qt::Key_Left, 16},
                                           LandscapeKeyCase{"MinusLowers", Qt::Key_Minus, 16},
                                           LandscapeKeyCase{"SpaceStepsKind", Qt::Key_Space, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowKeyboard, SpaceTicksACheckBoxAndEnterPressesAButton) {
  window->setFocus();
  while (focusName() != "chk(4)") {
    pressKey(Qt::Key_Tab);
    // The check boxes come before cmdRandom in the tab order, so this ends a search that has run
    // past them.
    ASSERT_NE(focusName(), "cmdRandom");
  }
  pressKey(Qt::Key_Space);
  EXPECT_EQ(document().record()[modSchemes::Field::DamageX2], 1);

  while (focusName() != "cmdRandom") pressKey(Qt::Key_Tab);
  // The count is read just before Return, so that draws made earlier can't be taken for the roll
  // this key should cause.
  const auto drawn = source.taken();
  pressKey(Qt::Key_Return);
  EXPECT_GT(source.taken(), drawn) << "Enter on Randomize rolls";
}

// The rule that keeps a stray digit from a value: the keyboard comes into a box only by a key
// the user presses, whichever way the box was reached; when the pointer takes the row away,
// digits typed next go nowhere.
// Each box, the option rows' and the weapon grid's, by the label or picture of its row.
TEST_F(WindowKeyboard, ScreenReadersFindEveryBoxEnabledAndLabelledByItsRow) {
  std::vector<std::pair<QString, QString>> boxes;  // box, its label
  // Collects 17 option boxes and 252 weapon boxes. The weapons page is not opened first, so its
  // boxes have to answer correctly while the main options are showing.
  for (int i = 0; i < 17; ++i) {
    boxes.emplace_back(QStringLiteral("txt(%1)").arg(i), QStringLiteral("lbl(%1)").arg(i));
  }
  for (int s = 1; s <= 64; ++s) {
    if (s == 45) continue;
    for (int k = 1; k <= 4; ++k)
      boxes.emplace_back(weaponBox(k, s), QStringLiteral("weapon(%1)").arg(s));
  }
  for (const auto& [name, label] : boxes) {
    auto* box = get<QLineEdit>(name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    // The query returns null when a widget offers no accessible interface, so the test has to stop
    // here before using it.
    ASSERT_NE(face, nullptr) << name.toStdString();
    // No row has been activated at this point, yet the boxes must not be announced as disabled, or
    // a reader could pass over them.
    EXPECT_FALSE(face->state().disabled) << name.toStdString();
    EXPECT_EQ(face->text(QAccessible::Value), box->text()) << name.toStdString();
    const auto labels = face->relations(QAccessible::Label);
    // The row's own label first; Qt names a titled group around a box as well.
    ASSERT_FALSE(labels.isEmpty()) << name.toStdString();
    EXPECT_EQ(labels.front().first->object(), get(label)) << name.toStdString();
    // Readers can fetch the content through the text interface as well as through Value, so it has
    // to exist and agree in length with the box.
    ASSERT_NE(face->textInterface(), nullptr) << name.toStdString();
    EXPECT_EQ(face->textInterface()->characterCount(), box->text().size()) << name.toStdString();
  }
}

}  // namespace

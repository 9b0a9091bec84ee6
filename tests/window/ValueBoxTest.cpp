// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "window/EventLabel.h"
#include "window/ValueBox.h"

namespace {

// What a box told the page it lies on.
struct RecordingOwner : ValueBoxOwner {
  // The reasons are appended in order, so a test can check both how often the focus moved and why.
  void keyboardCame(ValueBox*, Qt::FocusReason reason) override { came.push_back(reason); }
  void keyboardLeft(ValueBox*, Qt::FocusReason reason) override { left.push_back(reason); }
  // True means the owner used the key up and the box must not act on it. The default takesKey of 0
  // matches none of the keys sent here, so the box sees them all.
  bool keyPressed(ValueBox*, const QKeyEvent& key) override { return key.key() == takesKey; }
  std::vector<Qt::FocusReason> came, left;
  int takesKey = 0;
};

// A key pressed in a box holding "12", with the caret at `caret`: a key that gets through
// does what a line edit does with it; any other leaves the box as it was.
struct KeyCase {
  const char* name;
  int key;
  // Kept apart from the key code because an event carries both, and the same key can come with or
  // without a character.
  const char16_t* text;
  Qt::KeyboardModifiers modifiers;
  int caret;
  const char* after;  // the text afterwards
  int caretAfter;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class ValueBoxFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ValueBoxFilter, LetsDigitsAndCharacterlessKeysThrough) {
  const KeyCase& c = GetParam();
  QWidget host;
  RecordingOwner owner;
  ValueBox box(ValueBox::Press::KeepsCaret, &owner, &host);
  host.show();
  // A widget in an inactive window gets the focus only once that window is active, so the wait
  // must come before setFocus.
  QApplication::setActiveWindow(&host);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  // Focus comes before text and caret, so that nothing its arrival does to the selection or the
  // caret can disturb the starting state of the case.
  box.setFocus();
  box.setText(QStringLiteral("12"));
  box.setCursorPosition(c.caret);
  // The 7 makes a paste visible: if Ctrl+V got through with the caret at 2, the text would become
  // "127".
  QApplication::clipboard()->setText(QStringLiteral("7"));
  QSignalSpy returns(&box, &QLineEdit::returnPressed);

  // Built by hand rather than with QTest::keyClick, so that key and text are exactly the pair in
  // the row, such as Backspace with an empty text.
  QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
  QCoreApplication::sendEvent(&box, &press);

  EXPECT_EQ(box.text(), QLatin1String(c.after));
  EXPECT_EQ(box.cursorPosition(), c.caretAfter);
  // Ctrl+A or Return getting through would leave the text as it was; only a selection or a
  // returnPressed signal would show it.
  EXPECT_FALSE(box.hasSelectedText());
  EXPECT_EQ(returns.count(), 0);
}

// Digits go in at the caret: 9 at position 0 gives "912" with the caret at 1. Backspace is dropped
// with or without its character, but Delete works although it carries 0x7f, so the character alone
// does not decide.
INSTANTIATE_TEST_SUITE_P(
    Keys, ValueBoxFilter,
    ::testing::Values(KeyCase{"Zero", Qt::Key_0, u"0", {}, 2, "120", 3},
                      KeyCase{"Nine", Qt::Key_9, u"9", {}, 0, "912", 1},
                      KeyCase{"KeypadDigit", Qt::Key_5, u"5", Qt::KeypadModifier, 2, "125", 3},
                      KeyCase{"Letter", Qt::Key_A, u"a", {}, 2, "12", 2},
                      KeyCase{"Minus", Qt::Key_Minus, u"-", {}, 0, "12", 0},
                      KeyCase{"Space", Qt::Key_Space, u" ", {}, 2, "12", 2},
                      KeyCase{"Backspace", Qt::Key_Backspace, u"\b", {}, 2, "12", 2},
                      KeyCase{"BackspaceWithoutText", Qt::Key_Backspace, u"", {}, 2, "12", 2},
                      KeyCase{"Return", Qt::Key_Return, u"\r", {}, 2, "12", 2},
                      KeyCase{"CtrlV", Qt::Key_V, u"\x16", Qt::ControlModifier, 2, "12", 2},
                      KeyCase{"CtrlA", Qt::Key_A, u"\x01", Qt::ControlModifier, 2, "12", 2},
                      KeyCase{"Delete", Qt::Key_Delete, u"\x7f", {}, 0, "2", 0},
                      KeyCase{"LeftArrow", Qt::Key_Left, u"", {}, 2, "12", 1},
                      KeyCase{"End", Qt::Key_End, u"", {}, 0, "12", 2}),
    [](const auto& info) { return std::string(info.param.name); });

class ValueBoxTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test works with a window that
  // lacks the focus or is not on screen.
  void SetUp() override {
    host.resize(200, 100);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTest::mouseMove(&host, QPoint(host.width() - 1, host.height() - 1));  // away from any control
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  }
  // The tests make their boxes as locals, which are gone before these two; a box must not outlive
  // the owner it points at, nor the host delete a child it did not allocate.
  QWidget host;
  RecordingOwner owner;
};

// The letters, the minus and the space are dropped, leaving 1, 2, 3 and 4; the 4 is refused
// because three digits are already in.
TEST_F(ValueBoxTest, TypingKeepsDigitsOnlyUpToThree) {
  ValueBox box(ValueBox::Press::SelectsAll, &owner, &host);
  box.show();
  box.setFocus();
  QTest::keyClicks(&box, "1a-2 x34");
  EXPECT_EQ(box.text(), "123");
}

// The caret is placed where each key would have something to remove: the 5 before position 2, the
// 4 after position 0.
TEST_F(ValueBoxTest, BackspaceIsDiscardedAndDeleteWorks) {
  ValueBox box(ValueBox::Press::SelectsAll, &owner, &host);
  box.show();
  box.setText("45");
  box.setFocus();
  box.setCursorPosition(2);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "45");
  box.setCursorPosition(0);
  QTest::keyClick(&box, Qt::Key_Delete);
  EXPECT_EQ(box.text(), "5");
}

// Empty to "7" and "7" to "8" are changes; setting "7" again is none, which makes two.
TEST_F(ValueBoxTest, ProgramTextReportsOnlyRealChanges) {
  ValueBox box(ValueBox::Press::SelectsAll, &owner, &host);
  QSignalSpy changes(&box, &QLineEdit::textChanged);
  box.setText("7");
  box.setText("7");
  box.setText("8");
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(ValueBoxTest, PressSelectsWholeTextSoTypingReplacesIt) {
  ValueBox box(ValueBox::Press::SelectsAll, &owner, &host);
  box.show();
  box.setText("123");
  // The click lands near the right edge and includes the release, so the selection made by the
  // press must survive letting go.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, box.height() / 2));
  EXPECT_EQ(box.selectedText(), "123");
  QTest::keyClick(&box, Qt::Key_7);
  EXPECT_EQ(box.text(), "7");
}

// The same click as in the test above, so only the press mode can account for the missing
// selection.
TEST_F(ValueBoxTest, PlainBoxPlacesTheCaretOnPress) {
  ValueBox box(ValueBox::Press::KeepsCaret, &owner, &host);
  box.show();
  box.setText("123");
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, box.height() / 2));
  EXPECT_FALSE(box.hasSelectedText());
}

TEST_F(ValueBoxTest, InactiveBoxLetsThePointerReachTheLabelBeneath) {
  EventLabel label(&host);
  label.setGeometry(0, 0, 200, 40);
  // Created after the label, so it is stacked above it. It covers x 100 to 159 and y 5 to 34, all
  // of it over the label.
  ValueBox box(ValueBox::Press::SelectsAll, &owner, &host);
  box.setGeometry(100, 5, 60, 30);
  label.show();
  box.show();
  QSignalSpy moves(&label, &EventLabel::moved);

  box.setActive(false);
  // This point lies in both controls; the label hears the move only if the box lets it through.
  QTest::mouseMove(&host, QPoint(120, 20));
  EXPECT_EQ(moves.count(), 1);
  EXPECT_TRUE(box.isEnabled()) << "screen readers and the keyboard still reach it";
  QTest::keyClicks(&box, "4");
  EXPECT_NE(box.text(), "4") << "an inactive box takes no typing";

  box.setActive(true);
  // A different point from the last one: a move to the same place reports nothing, and the count
  // would stay at 1 whatever the box did.
  QTest::mouseMove(&host, QPoint(130, 20));
  EXPECT_EQ(moves.count(), 1) << "an active box keeps the pointer";

  // Left of the box the label is uncovered and must still report, so the silence before came from
  // the box.
  QTest::mouseMove(&host, QPoint(20, 20));
  EXPECT_EQ(moves.count(), 2);
}

// Reached by the keyboard its text is selected, so digits replace it; the page hears where the
// keyboard went, and may take a key before the box.
TEST_F(ValueBoxTest, KeyboardArrivalSelectsAndIsTold) {
  // KeepsCaret rules out the press mode as the source of the selection, which must come from the
  // focus arriving by Tab.
  ValueBox box(ValueBox::Press::KeepsCaret, &owner, &host);
  QLineEdit other(&host);
  box.show();
  other.show();
  box.setText("45");
  // The other field takes the focus first, so that the box really gains it by Tab and later has
  // somewhere to lose it to.
  other.setFocus(Qt::OtherFocusReason);
  box.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(box.selectedText(), "45");
  EXPECT_EQ(owner.came, std::vector<Qt::FocusReason>{Qt::TabFocusReason});
  // 7 is a digit the box would accept, so the unchanged "45" shows that the owner is asked first.
  // The selection survives too, which is why the 8 then replaces the whole text.
  owner.takesKey = Qt::Key_7;
  QTest::keyClick(&box, Qt::Key_7);
  EXPECT_EQ(box.text(), "45") << "the owner used the key up";
  QTest::keyClick(&box, Qt::Key_8);
  EXPECT_EQ(box.text(), "8");
  other.setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(owner.left, std::vector<Qt::FocusReason>{Qt::MouseFocusReason});
}

// A QLineEdit accepts drops by default, so the box has to turn them off itself.
TEST_F(ValueBoxTest, TakesNoDrops) {
  RecordingOwner owner;
  const ValueBox box(ValueBox::Press::SelectsAll, &owner);
  EXPECT_FALSE(box.acceptDrops());
}

// Rows of a picture that hold ink between two columns: first and last.
std::pair<int, int> inkRows(const QImage& image, int fromX, int toX) {
  // Both stay -1 when no ink is found. The columns run from fromX up to, but not including, toX.
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = fromX; x < toX; ++x) {
      // Only pixels darker than middle grey count, so faint smoothed edges do not widen the range.
      // One such pixel settles the row, hence the break.
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

// A row of the editor is a label and a box of one height, read as one line.
struct LineCase {
  const char* name;
  const char* family;  // nullptr: the application's font
  // Used only when a family is given.
  qreal pointSize;
  int height;
};

class ValueBoxTextLine : public ::testing::TestWithParam<LineCase> {};

// Label and box show the same "0" at the same top and height in one window, so their ink must fill
// the same pixel rows; a box centring its text one pixel off fails.
TEST_P(ValueBoxTextLine, SitsOnTheLineOfALabelOfTheSameHeight) {
  QWidget host;
  RecordingOwner owner;
  host.resize(140, 40);
  if (GetParam().family) {
    QFont font(QString::fromLatin1(GetParam().family));
    font.setPointSizeF(GetParam().pointSize);
    host.setFont(font);
  }
  QLabel label(QStringLiteral("0"), &host);
  label.setGeometry(0, 0, 60, GetParam().height);
  ValueBox box(ValueBox::Press::SelectsAll, &owner, &host);
  // A frame could count as ink and would take room from the text.
  box.setFrame(false);
  box.setFocusPolicy(Qt::NoFocus);  // no caret among the ink
  box.setText(QStringLiteral("0"));
  box.setGeometry(70, 0, 60, GetParam().height);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

  const QImage image = host.grab().toImage();
  const auto labelRows = inkRows(image, 0, 60);
  // Without this, two blank areas would both give (-1, -1) and pass as equal.
  ASSERT_GE(labelRows.first, 0);
  EXPECT_EQ(inkRows(image, 70, 130), labelRows);
}

// The Liberation rows are where the two ways of centring part: the window's
// font at odd heights, and a larger size at even ones.
INSTANTIATE_TEST_SUITE_P(
    Fonts, ValueBoxTextLine,
    ::testing::Values(LineCase{"ApplicationFont", nullptr, 0, 19},
                      LineCase{"WindowFontOddHeight", "Liberation Sans", 8.25, 19},
                      LineCase{"WindowFontEvenHeight", "Liberation Sans", 8.25, 20},
                      LineCase{"LargeFontEvenHeight", "Liberation Sans", 12, 22},
                      LineCase{"LargeFontOddHeight", "Liberation Sans", 12, 23}),
    [](const auto& info) { return std::string(info.param.name); });

struct FocusCase {
  const char* name;
  Qt::FocusReason reason;
  bool reported;
};

class ValueBoxFocus : public ::testing::TestWithParam<FocusCase> {};

// The event is sent straight to a box that is never shown, so the reason is exactly that of the
// row and no real focus change adds a report.
TEST_P(ValueBoxFocus, ReportsFocusGoingToAnotherControl) {
  RecordingOwner owner;
  ValueBox box(ValueBox::Press::SelectsAll, &owner);
  QFocusEvent out(QEvent::FocusOut, GetParam().reason);
  QCoreApplication::sendEvent(&box, &out);
  EXPECT_EQ(owner.left.size(), GetParam().reported ? 1u : 0u);
  if (GetParam().reported) {
    EXPECT_EQ(owner.left.front(), GetParam().reason);
  }
}

// After a context menu or a window switch the focus normally comes back to the box, so neither
// counts as leaving it for another control.
INSTANTIATE_TEST_SUITE_P(Reasons, ValueBoxFocus,
                         ::testing::Values(FocusCase{"Tab", Qt::TabFocusReason, true},
                                           FocusCase{"Mouse", Qt::MouseFocusReason, true},
                                           FocusCase{"Other", Qt::OtherFocusReason, true},
                                           FocusCase{"ContextMenu", Qt::PopupFocusReason, false},
                                           FocusCase{"WindowSwitch", Qt::ActiveWindowFocusReason,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

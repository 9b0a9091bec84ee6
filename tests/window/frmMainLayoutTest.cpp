// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "WindowFixture.h"
#include "app/Language.h"
#include "core/SchemeCode.h"
#include "window/LandscapeObjectsLabel.h"

namespace {

// Builds the object name of one control in an indexed group: indexed("txt", 3) gives "txt(3)", the
// spelling that get() and findChild() are asked for throughout these tests.
QString indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(name).arg(index);
}

// Slot 45 has no row in the grid, so the list runs 1 to 44 and 46 to 64, which makes 63 slots.
// Loops over the grid must use this list, because no control named for slot 45 exists.
std::vector<int> weaponSlots() {
  std::vector<int> all;
  for (int s = 1; s <= 64; ++s) {
    if (s != 45) all.push_back(s);
  }
  return all;
}

using WindowLayout = WindowFixture;

TEST_F(WindowLayout, FixedSizeWindowWithoutMinimizeOrMaximize) {
  EXPECT_EQ(window->objectName(), "frmMain");
  // One pixel is 15 twips here: 10185 / 15 = 679 and 7020 / 15 = 468.
  EXPECT_EQ(window->size(), QSize(679, 468));  // 10185 x 7020 twips
  // Equal minimum and maximum sizes are what keep the user from resizing the window; the size
  // check above would hold for a resizable window too.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window->windowIcon().isNull());
  EXPECT_TRUE(window->acceptDrops());
}

TEST_F(WindowLayout, FontsResolveToMetricLookAlikes) {
  // QFontInfo reports the family that was really matched on this machine, while QFont::family()
  // would only repeat the one requested. A missing font therefore fails here and not as odd widths
  // in the caption tests.
  EXPECT_EQ(QFontInfo(window->font()).family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(window->font().pointSizeF(), 8.25);
  const QFont landmines = get(QStringLiteral("cmdLandmines"))->font();
  EXPECT_EQ(QFontInfo(landmines).family(), "Liberation Mono");
  EXPECT_DOUBLE_EQ(landmines.pointSizeF(), 9.75);
  for (const char* bold : {"Label1", "Label2", "chkAutoGen"}) {
    EXPECT_TRUE(get(bold)->font().bold()) << bold;
  }
}

// One expected position. The rectangle is compared with geometry(), which is measured from the
// parent widget, so a control inside a frame counts from that frame's corner and not from the
// window's.
struct PlaceCase {
  const char* name;
  QRect rect;  // pixels within the container
};

class WindowPlaces : public WindowFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WindowPlaces, ControlSitsWhereTheTwipsSay) {
  EXPECT_EQ(get(GetParam().name)->geometry(), GetParam().rect);
}

// Some rectangles are equal on purpose: frMain1 and frMain2 are pages that take turns in one
// place, and cmdFixer lies exactly over cmdSave but starts hidden. Moving one of such a pair means
// moving the other.
INSTANTIATE_TEST_SUITE_P(Controls, WindowPlaces,
                         ::testing::Values(PlaceCase{"bOption(0)", QRect(6, 6, 123, 13)},
                                           PlaceCase{"bOption(1)", QRect(130, 6, 125, 13)},
                                           PlaceCase{"cmdAbout", QRect(318, 2, 87, 23)},
                                           PlaceCase{"cmdStart", QRect(588, 2, 87, 23)},
                                           PlaceCase{"frMain1", QRect(4, 22, 671, 443)},
                                           PlaceCase{"frMain2", QRect(4, 22, 671, 443)},
                                           PlaceCase{"Frame(0)", QRect(8, 24, 655, 135)},
                                           PlaceCase{"Frame(1)", QRect(424, 0, 231, 135)},
                                           PlaceCase{"Frame(4)", QRect(8, 296, 267, 95)},
                                           PlaceCase{"cmdLandmines", QRect(10, 28, 247, 21)},
                                           PlaceCase{"chk(7)", QRect(10, 64, 109, 17)},
                                           PlaceCase{"cmdRandom", QRect(8, 398, 103, 33)},
                                           PlaceCase{"cmdSave", QRect(542, 398, 119, 33)},
                                           PlaceCase{"cmdFixer", QRect(542, 398, 119, 33)},
                                           PlaceCase{"chkFooDef", QRect(288, 418, 41, 13)},
                                           PlaceCase{"txtBall(1)", QRect(542, 378, 31, 21)},
                                           PlaceCase{"cmdResetWeapons", QRect(540, 398, 119, 33)}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so "chk(7)" becomes "chk7". Names must stay unique
                           // after the brackets are gone.
                           QString name = QString::fromLatin1(info.param.name);
                           return name.remove('(').remove(')').toStdString();
                         });

TEST_F(WindowLayout, OptionBoxesAreFlatInactiveAndEndTheirLabels) {
  // The loop ends at 16 although labels run to 17: lbl(17) has no value box beside it.
  for (int i = 0; i <= 16; ++i) {
    const auto* box = get<QLineEdit>(indexed("txt", i));
    const auto* label = get<QLabel>(indexed("lbl", i));
    EXPECT_TRUE(box->isReadOnly()) << i;
    EXPECT_FALSE(box->hasFrame()) << i;
    EXPECT_TRUE(box->font().underline()) << i;
    EXPECT_EQ(box->maxLength(), 3) << i;
    // The mask drops the vertical alignment bits, so only the horizontal centring is compared.
    EXPECT_EQ(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << i;
    EXPECT_EQ(box->y(), label->y()) << i;
    // Box and label share their right edge, so the box covers the end of the label.
    // measureCaptions relies on this when it works out how much room the label's words have.
    EXPECT_EQ(box->geometry().right(), label->geometry().right()) << i;
    EXPECT_EQ(box->parentWidget(), label->parentWidget()) << i;
    // Flat text on the frame's own face, however the style shades it.
    const QImage around =
        box->parentWidget()->grab(box->geometry().adjusted(-2, 0, 0, 0)).toImage();
    // The picture starts 2 pixels left of the box, so column 0 lies outside it and column 3 is the
    // second column inside it. Equal colours mean the box paints no background that stands out.
    EXPECT_EQ(around.pixel(3, 1), around.pixel(0, 1)) << i << ": the box has a face of its own";
  }
  // With click focus only, the Tab key passes these 18 check boxes by.
  for (int i = 0; i <= 17; ++i) {
    EXPECT_EQ(get(indexed("chk", i))->focusPolicy(), Qt::ClickFocus) << i;
  }
}

// The boxes stay disabled until pointed at, so disabled they must show their
// values as plainly as enabled: same palette colour, and the same picture.
TEST_F(WindowLayout, InactiveValueBoxesDrawTheirValuesAsWhenActive) {
  // Collects 17 option boxes and 63 x 4 weapon boxes, 269 in all. The weapon boxes must also be
  // plain black, while an option box only has to use the same colour in both states.
  std::vector<const QLineEdit*> boxes;
  for (int i = 0; i <= 16; ++i) boxes.push_back(get<QLineEdit>(indexed("txt", i)));
  for (int s : weaponSlots()) {
    for (int k = 1; k <= 4; ++k) {
      const auto* box = get<QLineEdit>(QStringLiteral("txtB%1(%2)").arg(k).arg(s));
      EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black)) << s;
      boxes.push_back(box);
    }
  }
  for (const QLineEdit* box : boxes) {
    const QPalette& palette = box->palette();
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text),
              palette.color(QPalette::Active, QPalette::Text))
        << box->objectName().toStdString();
  }

  // A box to photograph and the control to point at to wake it: a label for an option box, a
  // picture for a weapon box.
  struct Row {
    const char* box;
    const char* pointed;
  };
  for (const Row row : {Row{"txt(11)", "lbl(11)"}, Row{"txtB2(30)", "weapon(30)"}}) {
    auto* box = get<QLineEdit>(row.box);
    // txt(11) is on the page shown at the start, txtB2(30) on the other one, so the page is
    // switched only when the second row comes up.
    if (!box->isVisible()) showWeaponsPage();
    // Guards the comparison: were the box active already, both pictures would show the active
    // state and the test would prove nothing.
    ASSERT_TRUE(box->isReadOnly()) << row.box;
    const QImage inactive = box->grab().toImage();
    // Pointing at the row lifts the box's read-only state, so the first picture has to be taken
    // before this. The next check confirms that the state did change.
    pointAt(get(row.pointed), QPoint(2, 2));
    ASSERT_FALSE(box->isReadOnly()) << row.box;
    EXPECT_EQ(box->grab().toImage(), inactive) << row.box;
  }
}

// The grid's text is black on any system; the edit-all boxes beside it keep the
// system's text colours.
TEST_F(WindowLayout, OnlyTheGridsTextIsBlack) {
  // Kept so that the application palette, which is shared by the whole process, can be put back.
  const QPalette system = QApplication::palette();
  QPalette blue = system;
  // Without a colour group, setColor changes the active, inactive and disabled groups together,
  // which is why the loop below can expect dark blue in the disabled group too.
  blue.setColor(QPalette::Text, Qt::darkBlue);
  QApplication::setPalette(blue);
  // The window is opened again while the blue palette is in force, so a text colour taken from the
  // system shows up as dark blue and a fixed one as black.
  open(shell);
  // Put back before the checks, so that a failing one cannot leave the blue palette to later tests
  // in the same run.
  QApplication::setPalette(system);

  const QPalette grid = get<QLineEdit>(QStringLiteral("txtB2(30)"))->palette();
  const QPalette all = get<QLineEdit>(QStringLiteral("txtBall(2)"))->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
    EXPECT_EQ(grid.color(group, QPalette::Text), QColor(Qt::black)) << group;
    EXPECT_EQ(all.color(group, QPalette::Text), QColor(Qt::darkBlue)) << group;
  }
}

// "Common settings" reads as one box in two parts: the captionless inner
// frame adds no line or shade of its own, only its left edge, and that edge
// starts at the outer frame's top line.
TEST_F(WindowLayout, InnerFrameDividesCommonSettings) {
  QWidget* outer = get(QStringLiteral("Frame(0)"));
  const QWidget* inner = get(QStringLiteral("Frame(1)"));
  // The positions read from the inner frame are used as columns of the outer frame's picture,
  // which is right only while it is a direct child.
  ASSERT_EQ(inner->parentWidget(), outer);
  const QImage image = outer->grab().toImage();
  // With the inner frame at x = 424, the columns compared are 409 and 439, one on each side of its
  // left edge.
  const int left = inner->x() - 15;  // clear of labels and boxes on both sides
  const int right = inner->x() + 15;
  // childAt finds the visible child under a point, or null on the outer frame's bare surface. A
  // row is usable when there is nothing there or just the inner frame; labels and boxes would
  // bring their own colours.
  const auto clear = [&](int x, int y) {
    const QWidget* at = outer->childAt(x, y);
    return at == nullptr || at == inner;
  };

  // Walks down the left column until the colour differs from the top row, which is where the outer
  // frame's top line is drawn below its caption's upper half. It stays -1 if the column has a
  // single colour, and the check below then stops the test.
  int lineRow = -1;
  for (int y = 0; y < image.height() && lineRow < 0; ++y) {
    if (image.pixel(left, y) != image.pixel(left, 0)) lineRow = y;
  }
  ASSERT_GT(lineRow, 0);

  int divided = 0;
  for (int y = 0; y < image.height(); ++y) {
    if (!clear(left, y) || !clear(right, y)) continue;
    // A fill or a horizontal line of the inner frame's own would make the right column differ from
    // the left one in that row.
    EXPECT_EQ(image.pixel(right, y), image.pixel(left, y)) << "row " << y;
    bool edge = false;
    // The edge may be drawn anywhere in the first three columns of the inner frame, since styles
    // place and shade it differently. One pixel unlike the surface to its left is enough.
    for (int x = inner->x(); x < inner->x() + 3; ++x) {
      edge = edge || image.pixel(x, y) != image.pixel(left, y);
    }
    if (y < lineRow) {
      EXPECT_FALSE(edge) << "row " << y << " lies above the outer frame's line";
    }
    // Rows covered by controls were skipped, so not every row can count. More than half of the
    // rows from the line down must show the edge: for a height of 135 and a line at row 7, that is
    // at least 65.
    if (edge) ++divided;
  }
  EXPECT_GT(divided, (image.height() - lineRow) / 2) << "the inner frame's left edge is missing";
}

// Check and option marks stay inside their controls: the switches under the
// main options are only 13 pixels high.
TEST_F(WindowLayout, EveryMarkFitsItsSwitch) {
  int checked = 0;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    // Assumes a check box and corrects this for an option button. Other buttons have no mark, so
    // they are passed over and not counted.
    QStyle::SubElement mark = QStyle::SE_CheckBoxIndicator;
    if (qobject_cast<const QRadioButton*>(button)) {
      mark = QStyle::SE_RadioButtonIndicator;
    } else if (!qobject_cast<const QCheckBox*>(button)) {
      continue;
    }
    QStyleOptionButton option;
    // initFrom copies the button's rectangle, state and font metrics into the option;
    // subElementRect works from these to place the mark.
    option.initFrom(button);
    const QRect rect = button->style()->subElementRect(mark, &option, button);
    EXPECT_TRUE(button->rect().contains(rect)) << button->objectName().toStdString();
    ++checked;
  }
  // 18 check boxes named chk(0) to chk(17), 5 check boxes with names of their own and the 2 option
  // buttons. The exact count keeps the loop from passing because it found too few controls.
  EXPECT_EQ(checked, 18 + 5 + 2);
}

TEST_F(WindowLayout, WeaponGridHasFiveColumnsOfPicturesAndBoxes) {
  showWeaponsPage();
  // findChild is used here because the absence itself is being tested, and it answers null for a
  // name that does not exist.
  EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("weapon(45)")), nullptr);
  EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("txtB1(45)")), nullptr);

  // Counts pictures by their left edge. A picture out of line by one pixel would open a column of
  // its own and fail the comparison of the maps below.
  std::map<int, int> rowsPerColumn;
  for (int s : weaponSlots()) {
    const auto* picture = get<QLabel>(indexed("weapon", s));
    ++rowsPerColumn[picture->x()];
    // 1855 / 15 is 123.67, rounded to 124.
    EXPECT_EQ(picture->width(), 124) << s;  // 1855 twips
    EXPECT_EQ(picture->height(), 30) << s;
    EXPECT_EQ(picture->pixmap().size(), QSize(30, 30)) << s;
    for (int k = 1; k <= 4; ++k) {
      const auto* box = get<QLineEdit>(QStringLiteral("txtB%1(%2)").arg(k).arg(s));
      EXPECT_TRUE(box->isReadOnly());
      EXPECT_FALSE(box->hasFrame());
      EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
      // Both rectangles are measured from the parent, so this comparison takes picture and box to
      // be siblings.
      EXPECT_TRUE(picture->geometry().contains(box->geometry())) << s << " box " << k;
    }
  }
  // Four columns of 13 and a last one of 11 make the 63 slots.
  EXPECT_EQ(rowsPerColumn,
            (std::map<int, int>{{8, 13}, {140, 13}, {274, 13}, {408, 13}, {540, 11}}));

  const QRect above = get(QStringLiteral("weapon(44)"))->geometry();
  const QRect below = get(QStringLiteral("weapon(46)"))->geometry();
  // 465 / 15 = 31: a picture is 30 pixels high and one pixel separates it from the next. Slot 46
  // follows directly on 44, as the missing slot takes up no row.
  EXPECT_EQ(below.topLeft(), above.topLeft() + QPoint(0, 31));  // 465 twips, no gap for 45
  // The last column is two rows shorter than the others, and the "Edit all" boxes use the space
  // beneath it, so the bottom picture must end above them.
  EXPECT_LT(get(QStringLiteral("weapon(64)"))->geometry().bottom(),
            get(QStringLiteral("txtBall(1)"))->y());
}

TEST_F(WindowLayout, TooltipsOfTheWeaponGrid) {
  EXPECT_EQ(get(QStringLiteral("weapon(1)"))->toolTip(), "Bazooka");
  // Slots 46 and 64 lie beyond the missing slot, so a name list that slipped by one at 45 would
  // show here while slot 1 still looked right.
  EXPECT_EQ(get(QStringLiteral("weapon(46)"))->toolTip(), "Freeze");
  EXPECT_EQ(get(QStringLiteral("weapon(64)"))->toolTip(), "Armageddon");
  EXPECT_EQ(get(QStringLiteral("txtB1(30)"))->toolTip(), "Amount. 0...9, 10 - infinite");
  EXPECT_EQ(get(QStringLiteral("txtB2(30)"))->toolTip(), "Power. 0...4");
  EXPECT_EQ(get(QStringLiteral("txtB3(30)"))->toolTip(), "Delay. 0...9");
  EXPECT_EQ(get(QStringLiteral("txtB4(30)"))->toolTip(), "Box chance. 0...5");
  EXPECT_EQ(get(QStringLiteral("txtBall(3)"))->toolTip(), "Edit all");
}

TEST_F(WindowLayout, CaptionsShowOneAmpersandAndStatesAtStart) {
  // A QLabel without a buddy shows an ampersand as it stands, so its text holds just one. A button
  // treats it as a shortcut mark and needs another check.
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), ">> Drag & Drop scheme here <<");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label2"))->text(), ">> Drag & Drop scheme here <<");
  const auto* saveRnd = get<QPushButton>(QStringLiteral("cmdSaveRnd"));
  // Measured with shortcut marks applied, a doubled ampersand takes the room of one. The size
  // matches the plain words only if the button really displays a single ampersand.
  EXPECT_EQ(QFontMetrics(saveRnd->font()).size(Qt::TextShowMnemonic, saveRnd->text()),
            QFontMetrics(saveRnd->font()).size(0, QStringLiteral("Randomize & Save")));

  EXPECT_TRUE(get<QRadioButton>(QStringLiteral("bOption(0)"))->isChecked());
  EXPECT_TRUE(get(QStringLiteral("frMain1"))->isVisible());
  EXPECT_FALSE(get(QStringLiteral("frMain2"))->isVisible());
  EXPECT_TRUE(get<QCheckBox>(QStringLiteral("chkFooDef"))->isChecked());
  EXPECT_TRUE(get(QStringLiteral("chkFooDef"))->isEnabled()) << "only its caption is grey";
  const QPalette grey = get(QStringLiteral("chkFooDef"))->palette();
  // The caption is grey because the active colour is set to the disabled one, while the check box
  // itself stays enabled and can be clicked.
  EXPECT_EQ(grey.color(QPalette::Active, QPalette::WindowText),
            grey.color(QPalette::Disabled, QPalette::WindowText));
  EXPECT_FALSE(get(QStringLiteral("lbl(17)"))->isEnabled());
  // isVisibleTo asks whether the button would show if the window did, so a window that is not on
  // screen does not affect the answer.
  EXPECT_FALSE(get(QStringLiteral("cmdFixer"))->isVisibleTo(window));
  for (const char* name : {"chkRndWFW", "chkRndUnsafe", "chkNoweapon", "chkAutoGen"}) {
    EXPECT_FALSE(get<QCheckBox>(name)->isChecked()) << name;
  }
}

TEST_F(WindowLayout, PageSwitchShowsExactlyOnePage) {
  const QWidget* page1 = get(QStringLiteral("frMain1"));
  const QWidget* page2 = get(QStringLiteral("frMain2"));
  showWeaponsPage();
  EXPECT_FALSE(page1->isVisible());
  EXPECT_TRUE(page2->isVisible());
  // Choosing the page already shown must leave it shown; a switch that merely toggled would go
  // back to the first page here.
  showWeaponsPage();
  EXPECT_TRUE(page2->isVisible());
  showMainPage();
  EXPECT_TRUE(page1->isVisible());
  EXPECT_FALSE(page2->isVisible());
  // Showing the main page again must not reveal the fixer button, which is hidden separately from
  // its page.
  EXPECT_FALSE(get(QStringLiteral("cmdFixer"))->isVisible());
}

// The room a control's words have and the room they need, in the fonts in use: `fits` gets
// each control with words, `unnamed` each control whose only words are its accessible name.
using Fits = std::function<void(const QWidget*, int needWidth, int needHeight, int roomWidth,
                                int roomHeight)>;
// Walks the widgets once and leaves the verdict to its two callbacks, so that each test can word
// its own failures. Sizes are computed from the style and font in use and not taken from sizeHint,
// and a control of a kind not listed here is passed over silently.
void measureCaptions(const QWidget* window, const Fits& fits,
                     const std::function<void(const QWidget*)>& unnamed) {
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    // Qt creates helper widgets of its own, either nameless or with names starting with "qt_";
    // they are not controls of this window.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    const QStyle* style = widget->style();
    const QFontMetrics fm(widget->font());
    if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
      // TextShowMnemonic leaves the shortcut mark out of the width, so "&No" is measured as "No".
      const QSize text = fm.size(Qt::TextShowMnemonic, option->text());
      fits(widget,
           style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + text.width(),
           text.height(), widget->width(), widget->height());
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
      const QSize text = fm.size(Qt::TextShowMnemonic, box->text());
      fits(widget,
           style->pixelMetric(QStyle::PM_IndicatorWidth) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + text.width(),
           text.height(), widget->width(), widget->height());
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
      // Margin and frame occur at both ends of the words, hence the doubling. Only the width gets
      // this allowance; the height needed is that of the text alone.
      const int margin = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) +
                              style->pixelMetric(QStyle::PM_DefaultFrameWidth));
      fits(widget, text.width() + margin, text.height(), widget->width(), widget->height());
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
      // A group box without a title has no words to measure, like the inner frame of "Common
      // settings", so it is held to its accessible name.
      if (frame->title().isEmpty()) {
        unnamed(widget);
      } else {
        fits(widget, fm.horizontalAdvance(frame->title()) + 2 * fm.averageCharWidth(), fm.height(),
             widget->width(), widget->height());
      }
    } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
      // A value box is reported to both callbacks: its number says nothing about its purpose, so
      // it needs a name, and the number must fit as well.
      unnamed(widget);
      // The widest value a box can hold, with the box's own text margins.
      const QMargins margins = box->textMargins();
      // A flat box has no frame to subtract and needs the width of "255" plus 4 pixels; a framed
      // one needs the frame's width twice on top of that.
      const int frameWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
      fits(widget, fm.horizontalAdvance(QStringLiteral("255")) + 4 + 2 * frameWidth, fm.height(),
           box->width() - margins.left() - margins.right(),
           box->height() - margins.top() - margins.bottom());
    } else if (const auto* landscape = qobject_cast<const LandscapeObjectsLabel*>(widget)) {
      fits(widget, fm.horizontalAdvance(landscape->text()), fm.height(),
           landscape->contentsRect().width(), landscape->contentsRect().height());
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      // The weapon pictures come this way: they are labels holding a pixmap and no text.
      if (label->text().isEmpty()) {
        unnamed(widget);
        continue;
      }
      // An option label only has the room left of its box.
      int room = label->contentsRect().width();
      // lbl(17) has to be left out, as there is no txt(17) and the lookup would give a null
      // pointer. For the others the room runs from the label's left edge to the box's left edge,
      // since the box covers the rest.
      if (name.startsWith(QLatin1String("lbl(")) && name != QLatin1String("lbl(17)")) {
        room = window->findChild<QWidget*>(QString(name).replace("lbl", "txt"))->x() - label->x();
      }
      fits(widget, fm.horizontalAdvance(label->text()), fm.height(), room,
           label->contentsRect().height());
    } else if (name.startsWith(QLatin1String("frMain"))) {
      unnamed(widget);
    }
  }
}

// What a person sees: every caption fits the room its control has, in the
// fonts in use, and every control without words has a name for screen readers.
TEST_F(WindowLayout, EveryCaptionFitsAndEveryControlHasAName) {
  // A set of names, so a value box reported through both callbacks counts once. The total below
  // then shows whether a control was passed over, which the checks inside the callbacks could not
  // notice.
  std::set<QString> checked;
  const auto fits = [&](const QWidget* widget, int needWidth, int needHeight, int roomWidth,
                        int roomHeight) {
    EXPECT_LE(needWidth, roomWidth) << widget->objectName().toStdString() << " is too narrow";
    EXPECT_LE(needHeight, roomHeight) << widget->objectName().toStdString() << " is too low";
    checked.insert(widget->objectName());
  };
  const auto named = [&](const QWidget* widget) {
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    checked.insert(widget->objectName());
  };
  measureCaptions(window, fits, named);
  // 6 top-strip controls, 2 pages, 6 frames, 17 rows of two, 18 check boxes,
  // the landscape label, 11 page-1 extras, 63 rows of five, 4 "Edit all"
  // boxes, the reset button and Label2.
  EXPECT_EQ(checked.size(), 6u + 2 + 6 + 34 + 18 + 1 + 11 + 63 * 5 + 4 + 2);
}

TEST_F(WindowLayout, CheckedControlsIncludeTheLongestLandscapeCaption) {
  auto* landmines = get<LandscapeObjectsLabel>(QStringLiteral("cmdLandmines"));
  // A copy of the current record, so that just the landscape byte differs when it is shown again.
  modSchemes::SchemeRecord record = document().record();
  record[modSchemes::Field::LandscapeObjects] = 247;
  showScheme(record);
  // The byte stands for amount and kind together: 247 reads as 250 with landmines and barrels. The
  // exact text is required first, so that the width measured is that of the long caption and not
  // of a shorter one.
  ASSERT_EQ(landmines->text(), "250 / Landmines and barels");
  const QFontMetrics fm(landmines->font());
  EXPECT_LE(fm.horizontalAdvance(landmines->text()), landmines->contentsRect().width());
  EXPECT_LE(fm.height(), landmines->contentsRect().height());
}

// The window in each of its languages, built as the program builds it after choosing one.
class WindowLanguages : public WindowFixture, public testing::WithParamInterface<const char*> {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the language is in place before
  // SetUp runs. The in_place tag builds the translations directly inside the optional.
  WindowLanguages() : translations_(std::in_place, QString::fromLatin1(GetParam())) {}

  // What a person reads: every control's words, and the words of the boxes the window
  // shows: About, the name asked by "Save as...", the file dialog, a refused paste, and Qt's
  // own buttons, menu and key names.
  std::map<QString, QString> visibleTexts() {
    // Keyed by object name, or by a fixed English key for texts outside the window. The keys do
    // not depend on the language, which lets the test pair the two maps entry by entry.
    std::map<QString, QString> texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      const QString name = widget->objectName();
      if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        texts[name] = button->text();
      } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        texts[name] = frame->title();
      } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        texts[name] = label->text();
      } else if (const auto* landscape = qobject_cast<const LandscapeObjectsLabel*>(widget)) {
        texts[name] = landscape->text();
      }
    }
    get<QAbstractButton>(QStringLiteral("cmdAbout"))->click();
    // The ASSERT macros cannot be used in a function that returns a value, so a missing box is
    // recorded as a failure and the if below keeps back() from being called on an empty list.
    EXPECT_FALSE(prompt.messages.empty());
    if (!prompt.messages.empty()) {
      texts[QStringLiteral("About: title")] = prompt.messages.back().title;
      texts[QStringLiteral("About: text")] = prompt.messages.back().text;
    }
    get<QAbstractButton>(QStringLiteral("cmdSave"))->click();
    EXPECT_FALSE(prompt.inputs.empty());
    if (!prompt.inputs.empty())
      texts[QStringLiteral("Save as: prompt")] = prompt.inputs.back().prompt;
    pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(prompt.opens.empty());
    if (!prompt.opens.empty()) {
      texts[QStringLiteral("Open: title")] = prompt.opens.back().title;
      texts[QStringLiteral("Open: filters")] = prompt.opens.back().filters.join(u';');
    }
    // A refused paste, with the numbers in its reason.
    const QString cut =
        QString::fromStdString(modSchemes::encodeSchemeCode(modSchemes::defaultRecord()))
            .chopped(40);
    // A valid code with its last 40 characters cut off is incomplete, so pasting it brings up the
    // message wanted here.
    QGuiApplication::clipboard()->setText(cut);
    // The About message is in the list already, so the refusal is recognised by the list growing
    // by one and not by the list being non-empty.
    const std::size_t before = prompt.messages.size();
    pressKey(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(prompt.messages.size(), before + 1);
    if (prompt.messages.size() > before) {
      texts[QStringLiteral("Paste: refused")] = prompt.messages.back().text;
      // The message has to quote the length of the pasted text. This catches a translation that
      // lost the place where the number goes.
      EXPECT_TRUE(prompt.messages.back().text.contains(QString::number(cut.size())));
    }
    // This box is never shown; it just supplies the words Qt gives its standard buttons in the
    // current language.
    QMessageBox box;
    for (const auto button : {QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No,
                              QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}) {
      box.addButton(button);
      texts[QStringLiteral("Qt button %1").arg(button)] = box.button(button)->text();
    }
    // Qt's own words elsewhere: a value box's menu, and the keys the tooltips name.
    QLineEdit edit;
    // The caller owns the menu. Declared after the line edit, it is destroyed before it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    int entry = 0;
    for (const QAction* action : menu->actions()) {
      // Separators have no text and are skipped without using up a number, so entry 3 is the third
      // worded entry in either language.
      if (!action->text().isEmpty())
        texts[QStringLiteral("Qt menu %1").arg(++entry)] = action->text();
    }
    texts[QStringLiteral("Qt key")] =
        QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText);
    return texts;
  }

  // Optional so that the test can drop the language halfway and build the window again in English.
  std::optional<app::Translations> translations_;
};

TEST_P(WindowLanguages, EveryCaptionStillFitsAndNoTextIsLeftInEnglish) {
  // Stops at once if a different language was loaded, before its words are compared under the
  // wrong name.
  ASSERT_EQ(translations_->code(), QLatin1String(GetParam()));
  const std::string language = GetParam();
  const auto fits = [&](const QWidget* widget, int needWidth, int needHeight, int roomWidth,
                        int roomHeight) {
    EXPECT_LE(needWidth, roomWidth)
        << language << ": " << widget->objectName().toStdString() << " is too narrow for its words";
    EXPECT_LE(needHeight, roomHeight) << language << ": " << widget->objectName().toStdString();
  };
  // Taken before the landscape label is changed below, because the English texts are read from a
  // freshly opened window and both maps must describe the same state.
  const std::map<QString, QString> translated = visibleTexts();
  // Accessible names are ignored here; this pass is just about the longer words of a translation
  // fitting into the same room.
  measureCaptions(window, fits, [](const QWidget*) {});
  // The landscape label at its longest amount, in each of its four kinds.
  auto* landscape = get<LandscapeObjectsLabel>(QStringLiteral("cmdLandmines"));
  modSchemes::SchemeRecord record = document().record();
  // Each byte gives another kind of landscape at its highest amount, so the widest wording in this
  // language is among the four.
  for (const std::uint8_t byte : {244, 245, 246, 247}) {
    record[modSchemes::Field::LandscapeObjects] = byte;
    showScheme(record);
    const QFontMetrics fm(landscape->font());
    EXPECT_LE(fm.horizontalAdvance(landscape->text()), landscape->contentsRect().width())
        << language << ": " << landscape->text().toStdString();
  }

  // The language has to go before the window is opened again, as the captions are set while the
  // window is built.
  translations_.reset();
  open(shell);
  const std::map<QString, QString> english = visibleTexts();
  // Words every language may write the same: the companions' names, the mode letters, the
  // weapons' own names and "Auto".
  const std::set<QString> same{QStringLiteral("Duskwin"), QStringLiteral("Mirkolt"),
                               QStringLiteral("W"),       QStringLiteral("D"),
                               QStringLiteral("O"),       QStringLiteral("N"),
                               QStringLiteral("Auto"),    QStringLiteral("Supersheep = Aquasheep")};
  // And words a language shares with English.
  const std::map<std::string, std::set<QString>> alsoSame{
      {"de", {QStringLiteral("Cheats")}},
      {"es", {QStringLiteral("&No")}},
      {"fr", {QStringLiteral("Ctrl+O")}},
      {"pl", {QStringLiteral("Ctrl+O"), QStringLiteral("Delete")}},
      {"ru", {QStringLiteral("Ctrl+O")}}};
  const auto shared = alsoSame.find(language);
  ASSERT_EQ(translated.size(), english.size());
  for (const auto& [name, text] : english) {
    // Exceptions are matched by the English text and not by the control, so an exempt word is
    // accepted wherever it occurs. Empty captions have nothing to translate.
    if (text.isEmpty() || same.count(text) != 0) continue;
    if (shared != alsoSame.end() && shared->second.count(text) != 0) continue;
    EXPECT_NE(translated.at(name).toStdString(), text.toStdString())
        << language << ": " << name.toStdString() << " is still in English";
  }
}

INSTANTIATE_TEST_SUITE_P(Translations, WindowLanguages,
                         testing::Values("de", "es", "fr", "pl", "ru"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <tuple>

#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/TrackingFrame.h"
#include "window/ValueBox.h"
#include "window/WeaponGrid.h"
#include "window/frmMain.h"

namespace {

using namespace controls;

constexpr std::size_t kWeaponsOption = plainIndex("bOption(1)");
constexpr std::array<std::size_t, 4> kTopStrip{plainIndex("cmdAbout"), plainIndex("cmdDuskwin"),
                                               plainIndex("cmdMirkolt"), plainIndex("cmdStart")};
constexpr std::array<std::size_t, 8> kPageCommands{
    kRandomize, kSaveRandom, kWalkForWeapons, kDefaultMode, kOverkill, kNoWeapons, kAuto, kSave};

Qt::KeyboardModifiers held(const QKeyEvent& key) {
  return key.modifiers() &
         (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

// The controls of the shown page in reading order: on the main options the option rows, the
// check boxes, the landscape objects and the commands; on the weapons the grid row by row, the
// "Edit all" boxes and the reset; then the page switch and the buttons above the pages.
std::vector<QWidget*> frmMain::focusOrder() const {
  std::vector<QWidget*> order;
  const bool mainOptions = mainPage_->isVisibleTo(const_cast<frmMain*>(this));
  if (mainOptions) {
    // The groups of settings in reading order, each column of a group from top to bottom.
    const auto readingOrder = [this](auto& widgets) {
      std::stable_sort(widgets.begin(), widgets.end(), [this](const QWidget* a, const QWidget* b) {
        const auto key = [this](const QWidget* w) {
          const QPoint at = w->mapTo(mainPage_, QPoint(0, 0));
          return std::tuple(groupOf(w), at.x(), at.y());
        };
        return key(a) < key(b);
      });
      return widgets;
    };
    std::vector<QWidget*> options(optionBoxes_.begin(), optionBoxes_.end());
    std::vector<QWidget*> flags(flagBoxes_.begin(), flagBoxes_.end());
    for (QWidget* w : readingOrder(options)) order.push_back(w);
    for (QWidget* w : readingOrder(flags)) order.push_back(w);
    order.push_back(landmines_);
    for (std::size_t row : kPageCommands) order.push_back(plain(row));
    order.push_back(plain(kMainOptions));
  } else {
    weapongrid::forEachWeaponSlot([this, &order](int s) {
      for (ValueBox* box : weapons_[s].boxes) order.push_back(box);
    });
    for (ValueBox* box : editAll_) order.push_back(box);
    order.push_back(plain(kResetWeapons));
    order.push_back(plain(kWeaponsOption));
  }
  for (std::size_t row : kTopStrip) order.push_back(plain(row));
  std::erase_if(order,
                [this](const QWidget* w) { return !w->isVisibleTo(this) || !w->isEnabled(); });
  return order;
}

// The group of settings a control of the main options lies in: the frames on the page, the
// inner frame of "Common settings" counted with it.
int frmMain::groupOf(const QWidget* widget) const {
  for (std::size_t f = 0; f < frames_.size(); ++f) {
    if (frames_[f]->isAncestorOf(widget)) return f == kInnerFrame ? 0 : static_cast<int>(f);
  }
  return static_cast<int>(frames_.size());
}

bool frmMain::keyboardWalk(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = held(key);
  const bool control = modifiers & Qt::ControlModifier;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      const bool forward = key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
      if (control) {
        switchPageByKey();
      } else if (!(modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
        moveFocus(forward);
      } else {
        return false;
      }
      return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (modifiers != Qt::ControlModifier) return false;
      switchPageByKey();
      return true;
    case Qt::Key_S:
      if (modifiers != Qt::ControlModifier) return false;
      if (plain(kSave)->isEnabled()) plain<QPushButton>(kSave)->click();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return modifiers == Qt::NoModifier && moveInGrid(key.key());
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
          button && modifiers == Qt::NoModifier && isAncestorOf(button)) {
        button->click();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void frmMain::moveFocus(bool forward) {
  const std::vector<QWidget*> order = focusOrder();
  if (order.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  const auto at = std::find(order.begin(), order.end(), QApplication::focusWidget());
  std::ptrdiff_t next = at == order.end()
                            ? (forward ? 0 : count - 1)
                            : (at - order.begin() + (forward ? 1 : count - 1)) % count;
  focusByKey(order[static_cast<std::size_t>(next)],
             forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Up and Down go from slot to slot, Left and Right from column to column; the edges stop.
bool frmMain::moveInGrid(int key) {
  const std::optional<GridPlace> from = gridPlaceOf(QApplication::focusWidget());
  if (!from) return false;
  int target = from->slot;
  int column = from->column;
  if (key == Qt::Key_Left) column = std::max(column - 1, 0);
  if (key == Qt::Key_Right) column = std::min(column + 1, 3);
  const int step = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
  if (step != 0) {
    for (int s = from->slot + step; s >= modSchemes::kFirstSlot && s <= modSchemes::kLastSlot;
         s += step) {
      if (modSchemes::isWeaponSlot(s)) {
        target = s;
        break;
      }
    }
  }
  focusByKey(weapons_[target].boxes[static_cast<std::size_t>(column)], Qt::TabFocusReason);
  return true;
}

std::optional<frmMain::GridPlace> frmMain::gridPlaceOf(const QWidget* widget) const {
  std::optional<GridPlace> place;
  weapongrid::forEachWeaponSlot([&](int s) {
    const auto& boxes = weapons_[s].boxes;
    if (const auto at = std::find(boxes.begin(), boxes.end(), widget); at != boxes.end()) {
      place = GridPlace{s, static_cast<int>(at - boxes.begin())};
    }
  });
  return place;
}

std::optional<int> frmMain::optionRowOf(const QWidget* widget) const {
  const auto at = std::find(optionBoxes_.begin(), optionBoxes_.end(), widget);
  if (at == optionBoxes_.end()) return std::nullopt;
  return static_cast<int>(at - optionBoxes_.begin());
}

// The other page, with the keyboard on its switch.
void frmMain::switchPageByKey() {
  auto* other = plain<QRadioButton>(plain<QRadioButton>(kMainOptions)->isChecked() ? kWeaponsOption
                                                                                   : kMainOptions);
  other->setChecked(true);
  focusByKey(other, Qt::ShortcutFocusReason);
}

// A row reached by the keyboard becomes the active row, as one under the pointer; the keyboard
// leaving it makes it inactive again. Its box then has the keyboard with its text selected.
void frmMain::focusByKey(QWidget* target, Qt::FocusReason reason) {
  const QWidget* from = QApplication::focusWidget();
  walking_ = true;
  if (const auto row = optionRowOf(target)) {
    ActivateOptionBox(row);
  } else if (optionRowOf(from)) {
    ActivateOptionBox(std::nullopt);
  }
  if (const auto place = gridPlaceOf(target)) {
    ActivateWeaponRow(place->slot);
  } else if (gridPlaceOf(from)) {
    ActivateWeaponRow(std::nullopt);
  }
  target->setFocus(reason);
  if (auto* box = qobject_cast<ValueBox*>(target)) box->selectAll();
  walking_ = false;
}

// The keyboard's way to the landscape-objects label's clicks: Right and + raise the amount as
// the left button does, Left and - lower it as the right one does, Space steps the kind as a
// click with a modifier does.
void frmMain::landminesKey(int key) {
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Plus:
      landminesReleased(Qt::LeftButton, Qt::NoModifier);
      break;
    case Qt::Key_Left:
    case Qt::Key_Minus:
      landminesReleased(Qt::RightButton, Qt::NoModifier);
      break;
    case Qt::Key_Space:
      landminesReleased(Qt::LeftButton, Qt::ShiftModifier);
      break;
    default:
      break;
  }
}

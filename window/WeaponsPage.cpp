// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/WeaponsPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "resources/ZarvelResources.h"
#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/FileNameLabel.h"
#include "window/NumberText.h"
#include "window/PlainControls.h"
#include "window/Twips.h"
#include "window/TypingVisits.h"
#include "window/ValueBox.h"
#include "window/WeaponGrid.h"
#include "window/WidgetLook.h"

namespace {

using namespace controls;

QString weaponPicture(int slot) { return QStringLiteral(":/weapons/%1.bmp").arg(slot); }

QString weaponName(int slot) {
  const std::string_view name = modSchemes::slotName(slot);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

WeaponsPage::WeaponsPage(commands::SchemeDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), visits_(document) {
  setObjectName(QStringLiteral("frMain2"));
  setAccessibleName(tr("Weapons"));
  place(this, kPageLeft, kPageTop, kPageWidth, kPageHeight);

  buildGrid();
  buildEditAll();
  reset_ = makePlain<QPushButton>(kResetWeapons, this);
  connect(reset_, &QPushButton::clicked, this, &WeaponsPage::resetWeapons);
  dropLabel_ = makePlain<EventLabel>(kLabel2, this);
  new FileNameLabel(dropLabel_, document_);

  ShowScheme();
  connect(&document_, &commands::SchemeDocument::recordChanged, this, &WeaponsPage::ShowScheme);
  connect(&document_, &commands::SchemeDocument::weaponChanged, this, &WeaponsPage::showWeapon);
  layOutGrid();
  buildTabOrder();
}

void WeaponsPage::buildGrid() {
  weapongrid::forEachWeaponSlot([this](int s) {
    WeaponRow& row = weapons_[s];
    const QString weapon = weaponName(s);
    row.picture = new EventLabel(this);
    row.picture->setObjectName(QStringLiteral("weapon(%1)").arg(s));
    row.picture->setAccessibleName(weapon);
    row.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(row.picture, &EventLabel::moved, this, [this, s] { ActivateWeaponRow(s); });
    for (std::size_t k = 0; k < row.boxes.size(); ++k) {
      const int column = static_cast<int>(k);
      auto* box = new ValueBox(ValueBox::Press::SelectsAll, this, this);
      box->setObjectName(QStringLiteral("txtB%1(%2)").arg(column + 1).arg(s));
      box->setAccessibleName(text(kWeaponColumns[k].accessibleName).arg(weapon));
      box->setLabelledBy(row.picture);
      connect(box, &QLineEdit::textEdited, this, [this, s, column] { weaponBoxEdited(s, column); });
      row.boxes[k] = box;
    }
  });
}

void WeaponsPage::buildEditAll() {
  for (std::size_t k = 0; k < editAll_.size(); ++k) {
    const int column = static_cast<int>(k);
    auto* box = new ValueBox(ValueBox::Press::KeepsCaret, this, this);
    box->setObjectName(QStringLiteral("txtBall(%1)").arg(column + 1));
    box->setText(QStringLiteral("0"));
    box->setToolTip(tr("Edit all"));
    box->setAccessibleName(text(kWeaponColumns[k].editAllName));
    look::setUnderline(box, true);
    look::apply(box, look::paintLikeButtonFace, look::holdTextColours);
    place(box, kEditAllLefts[k], kEditAllTop, kEditAllWidth, kEditAllHeight);
    connect(box, &QLineEdit::textEdited, this, [this, column] { editAllEdited(column); });
    editAll_[k] = box;
  }
}

void WeaponsPage::layOutGrid() {
  // Every picture has the same size; its first one sets the grid.
  const QSize first = zarvelPictureSize(weaponPicture(1));
  const QSize picture = first.isValid() ? first : QSize(30, 30);
  for (const weapongrid::Row& layout : weapongrid::layout(picture.width() * twips::kPerPixel,
                                                          picture.height() * twips::kPerPixel)) {
    WeaponRow& row = weapons_[layout.slot];
    const weapongrid::Rect& area = layout.picture;
    place(row.picture, area.left, area.top, area.width, area.height);
    for (std::size_t k = 0; k < row.boxes.size(); ++k) {
      ValueBox* box = row.boxes[k];
      const weapongrid::Rect& r = layout.boxes[k];
      place(box, r.left, r.top, r.width, r.height);
      box->setFrame(false);
      box->setActive(false);
      box->setToolTip(text(kWeaponColumns[k].tooltip));
    }
  }
  // The grid's boxes take their looks from their page, which they share then, palette and
  // all; the edit-all boxes hold their own.
  look::apply(this, look::showThrough, look::paintBlackText, look::keepTextColourWhenDisabled);
  weapongrid::forEachWeaponSlot([this](int s) { weapons_[s].picture->setToolTip(weaponName(s)); });
}

void WeaponsPage::buildTabOrder() {
  weapongrid::forEachWeaponSlot([this](int s) {
    tabOrder_.insert(tabOrder_.end(), weapons_[s].boxes.begin(), weapons_[s].boxes.end());
  });
  tabOrder_.insert(tabOrder_.end(), editAll_.begin(), editAll_.end());
  tabOrder_.push_back(reset_);
}

// Decoded when first wanted: the window opens on the main options.
void WeaponsPage::showEvent(QShowEvent* event) {
  showPictures();
  QWidget::showEvent(event);
}

void WeaponsPage::showPictures() {
  if (picturesShown_) return;
  picturesShown_ = true;
  weapongrid::forEachWeaponSlot([this](int s) {
    weapons_[s].picture->setPixmap(QPixmap::fromImage(zarvelPicture(weaponPicture(s))));
  });
}

void WeaponsPage::ShowScheme() {
  weapongrid::forEachWeaponSlot([this](int s) {
    for (const WeaponColumn& column : kWeaponColumns) showWeapon(s, column.field);
  });
}

void WeaponsPage::showWeapon(int slot, modSchemes::WeaponField field) {
  const std::uint8_t value = document_.record().weapon(slot, field);
  ValueBox* box = weapons_[slot].boxes[static_cast<std::size_t>(field)];
  look::setUnderline(box, value != 0);
  box->showValue(value);
}

void WeaponsPage::ActivateWeaponRow(std::optional<int> slot) {
  if (activeSlot_ == slot) return;
  if (activeSlot_) {
    for (ValueBox* box : weapons_[*activeSlot_].boxes) keepKeyboardFrom(box);
  }
  weapongrid::forEachWeaponSlot([this, slot](int s) {
    if (s == slot) return;
    for (ValueBox* box : weapons_[s].boxes) box->setActive(false);
  });
  if (slot) {
    for (ValueBox* box : weapons_[*slot].boxes) box->setActive(true);
  }
  activeSlot_ = slot;
}

void WeaponsPage::weaponBoxEdited(int slot, int column) {
  ValueBox* box = weapons_[slot].boxes[column];
  const int value = numbertext::clampToByte(box->number());
  box->showValue(value);
  document_.setWeapon(slot, kWeaponColumns[column].field, static_cast<std::uint8_t>(value),
                      visits_.groupOf(box));
}

// The box keeps what it was given; later edits of single values do not show in it.
void WeaponsPage::editAllEdited(int column) {
  ValueBox* all = editAll_[column];
  const int value = numbertext::clampToByte(all->number());
  all->showValue(value);
  document_.setColumn(kWeaponColumns[column].field, static_cast<std::uint8_t>(value),
                      visits_.groupOf(all));
}

void WeaponsPage::resetWeapons() {
  const bool hadKeyboard = reset_->hasFocus();
  keepKeyboardFrom(reset_);
  reset_->setEnabled(false);
  document_.resetWeapons();
  reset_->setEnabled(true);
  if (hadKeyboard) reset_->setFocus(Qt::OtherFocusReason);
}

// A control disabled or made inactive while it has the keyboard hands it to the next one in
// the tab chain, whatever that is; the window keeps it instead, where a key changes nothing.
void WeaponsPage::keepKeyboardFrom(QWidget* control) {
  if (control->hasFocus()) window()->setFocus(Qt::OtherFocusReason);
}

void WeaponsPage::keyboardCame(ValueBox* box, Qt::FocusReason reason) {
  visits_.keyboardCame(box);
  if (!isKeyboardWalk(reason)) return;
  if (const std::optional<GridPlace> place = gridPlaceOf(box)) ActivateWeaponRow(place->slot);
}

void WeaponsPage::keyboardLeft(ValueBox* box, Qt::FocusReason reason) {
  visits_.keyboardLeft(box);
  // A page switch leaves the active row alone; along the row the keyboard stays in it.
  if (!isVisible() || !isKeyboardWalk(reason)) return;
  const std::optional<GridPlace> from = gridPlaceOf(box);
  if (!from || activeSlot_ != from->slot) return;
  const std::optional<GridPlace> now = gridPlaceOf(QApplication::focusWidget());
  if (!now || now->slot != from->slot) ActivateWeaponRow(std::nullopt);
}

bool WeaponsPage::keyPressed(ValueBox* box, const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                        Qt::AltModifier | Qt::MetaModifier);
  if (held != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      break;
    default:
      return false;
  }
  const std::optional<GridPlace> from = gridPlaceOf(box);
  if (!from) return false;
  moveInGrid(*from, key.key());
  return true;
}

std::optional<WeaponsPage::GridPlace> WeaponsPage::gridPlaceOf(const QObject* control) const {
  if (control == nullptr) return std::nullopt;
  for (int s = modSchemes::kFirstSlot; s <= modSchemes::kLastSlot; ++s) {
    const auto& boxes = weapons_[s].boxes;
    if (const auto at = std::find(boxes.begin(), boxes.end(), control); at != boxes.end()) {
      return GridPlace{s, static_cast<int>(at - boxes.begin())};
    }
  }
  return std::nullopt;
}

void WeaponsPage::moveInGrid(const GridPlace& from, int key) {
  int slot = from.slot;
  int column = from.column;
  if (key == Qt::Key_Left) column = std::max(column - 1, 0);
  if (key == Qt::Key_Right) column = std::min(column + 1, 3);
  if (key == Qt::Key_Up && from.slot > modSchemes::kFirstSlot) slot = weapongrid::rowAbove(slot);
  if (key == Qt::Key_Down && from.slot < modSchemes::kLastSlot) slot = weapongrid::rowBelow(slot);
  ValueBox* target = weapons_[slot].boxes[static_cast<std::size_t>(column)];
  target->setFocus(Qt::TabFocusReason);
  target->selectAll();  // at an edge the keyboard stays, and the value is selected again
}

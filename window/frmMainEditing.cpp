// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QPushButton>

#include "commands/LandscapeObjects.h"
#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/NumberText.h"
#include "window/ValueBox.h"
#include "window/WeaponGrid.h"
#include "window/frmMain.h"

namespace {

using namespace controls;

std::int64_t numberIn(const ValueBox* box) {
  return numbertext::readNumber(box->text().toStdU16String());
}

// The typed text in its normal form: no leading zeros, "0" for nothing.
void normalise(ValueBox* box, int value) {
  const QString text = QString::number(value);
  if (box->text() != text) box->setText(text);
}

landscape::Button buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::NoButton:
      return landscape::Button::None;
    case Qt::LeftButton:
      return landscape::Button::Left;
    case Qt::RightButton:
      return landscape::Button::Right;
    default:
      return landscape::Button::Other;
  }
}

}  // namespace

void frmMain::landminesReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const bool modifier =
      (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
  const auto byte = landscape::afterClick(document_.record()[modSchemes::Field::LandscapeObjects],
                                          buttonOf(button), modifier);
  if (byte) document_.setOption(modSchemes::Field::LandscapeObjects, *byte);
}

void frmMain::ActivateOptionBox(std::optional<int> index) {
  if (index == activeOption_) return;
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    if (index == static_cast<int>(i)) continue;
    ValueBox* box = optionBoxes_[i];
    // The pointer takes the row away from a box that has the keyboard: the keyboard goes where
    // a box that loses it sends it.
    if (box->isActive() && box->hasFocus() && !walking_)
      plain(kRandomize)->setFocus(Qt::OtherFocusReason);
    box->setActive(false);
  }
  if (index) optionBoxes_[*index]->setActive(true);
  activeOption_ = index;
}

void frmMain::ActivateWeaponRow(std::optional<int> slot) {
  if (activeSlot_ == slot) return;
  if (activeSlot_ && !walking_) {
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

void frmMain::optionBoxEdited(int index) {
  ValueBox* box = optionBoxes_[index];
  const int value = numbertext::mainOptionValue(numberIn(box));
  normalise(box, value);
  document_.setOption(kOptionRows[index].field, static_cast<std::uint8_t>(value), stepGroupOf(box));
}

void frmMain::weaponBoxEdited(int slot, int column) {
  ValueBox* box = weapons_[slot].boxes[column];
  const int value = numbertext::clampToByte(numberIn(box));
  normalise(box, value);
  document_.setWeapon(slot, kWeaponColumns[column].field, static_cast<std::uint8_t>(value),
                      stepGroupOf(box));
}

// The box keeps what it was given; later edits of single values do not show in it.
void frmMain::editAllEdited(int column) {
  ValueBox* all = editAll_[column];
  const int value = numbertext::clampToByte(numberIn(all));
  normalise(all, value);
  document_.setColumn(kWeaponColumns[column].field, static_cast<std::uint8_t>(value),
                      stepGroupOf(all));
}

void frmMain::resetWeapons() {
  auto* reset = plain<QPushButton>(kResetWeapons);
  const bool hadKeyboard = reset->hasFocus();
  keepKeyboardFrom(reset);
  reset->setEnabled(false);
  document_.resetWeapons();
  reset->setEnabled(true);
  if (hadKeyboard) reset->setFocus(Qt::OtherFocusReason);
}

// A control disabled while it has the keyboard hands it to the next one in
// the tab chain, whatever that is; the window keeps it instead, where a key
// changes nothing.
void frmMain::keepKeyboardFrom(QWidget* control) {
  if (control->hasFocus()) setFocus(Qt::OtherFocusReason);
}

// A visit lasts from the keyboard coming to a box until it leaves for another
// control; the window going to the back and coming again is the same visit.
void frmMain::trackVisits(ValueBox* box) {
  connect(box, &ValueBox::keyboardCame, this, [this, box] {
    if (visiting_ == box) return;
    ++visits_;
    visiting_ = box;
  });
  connect(box, &ValueBox::focusLeft, this, [this, box] {
    if (visiting_ == box) visiting_ = nullptr;
  });
}

commands::SchemeDocument::StepGroup frmMain::stepGroupOf(const ValueBox* box) const {
  return box == visiting_ ? visits_ : commands::SchemeDocument::kOwnStep;
}

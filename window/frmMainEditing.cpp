#include <QCheckBox>
#include <QPushButton>

#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/LandscapeObjects.h"
#include "window/NumberText.h"
#include "window/ValueBox.h"
#include "window/WeaponGrid.h"
#include "window/WidgetLook.h"
#include "window/frmMain.h"

namespace {

using namespace controls;

QString decimal(int value) { return QString::number(value); }

std::int64_t numberIn(const ValueBox* box) {
  return numbertext::readNumber(box->text().toStdU16String());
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

void frmMain::ShowScheme() {
  const ChangeScope display = ChangeScope::display(*this);
  for (int i : kFlagShowOrder) flagBoxes_[i]->setChecked(record_[kFlagBoxes[i].field] != 0);
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    optionBoxes_[i]->setText(decimal(record_[kOptionRows[i].field]));
  }
  weapongrid::forEachWeaponSlot([this](int s) {
    for (std::size_t k = 0; k < kWeaponColumns.size(); ++k) {
      weapons_[s].boxes[k]->setText(decimal(record_.weapon(s, kWeaponColumns[k].field)));
    }
  });
  RefreshLandscapeObjects();
}

void frmMain::RefreshLandscapeObjects() {
  const ChangeScope display = ChangeScope::display(*this);
  const auto byte = record_[modSchemes::Field::LandscapeObjects];
  ShowLandscapeObjects(*landscape::afterClick(byte, landscape::Button::None, false));
}

void frmMain::ShowLandscapeObjects(std::uint8_t byte) {
  flagBoxes_[7]->setEnabled(landscape::hasLandmines(byte));
  landmines_->setText(QString::fromStdString(modSchemes::landscapeText(byte)));
  record_[modSchemes::Field::LandscapeObjects] = byte;
}

void frmMain::LandminesReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const ChangeScope change(*this, commands::UndoHistory::kOwnStep);
  const bool modifier =
      (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
  const auto byte = landscape::afterClick(record_[modSchemes::Field::LandscapeObjects],
                                          buttonOf(button), modifier);
  if (byte) ShowLandscapeObjects(*byte);
}

void frmMain::ActivateOptionBox(std::optional<int> index) {
  if (index == activeOption_) return;
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    if (index != static_cast<int>(i)) optionBoxes_[i]->setEnabled(false);
  }
  if (index) optionBoxes_[*index]->setEnabled(true);
  activeOption_ = index;
}

void frmMain::ActivateWeaponRow(int slot) {
  if (activeSlot_ == slot) return;
  if (activeSlot_) {
    for (ValueBox* box : weapons_[*activeSlot_].boxes) KeepKeyboardFrom(box);
  }
  weapongrid::forEachWeaponSlot([this, slot](int s) {
    if (s == slot) return;
    for (ValueBox* box : weapons_[s].boxes) box->setEnabled(false);
  });
  for (ValueBox* box : weapons_[slot].boxes) box->setEnabled(true);
  activeSlot_ = slot;
}

// The text is put back in its normal form; that change runs this again and
// finds nothing more to do.
void frmMain::OptionBoxChanged(int index) {
  ValueBox* box = optionBoxes_[index];
  const ChangeScope change(*this, StepGroupOf(box));
  const int value = numbertext::mainOptionValue(numberIn(box));
  if (box->text() != decimal(value)) box->setText(decimal(value));
  record_[kOptionRows[index].field] = static_cast<std::uint8_t>(value);
}

void frmMain::WeaponBoxChanged(int slot, int column) {
  ValueBox* box = weapons_[slot].boxes[column];
  const ChangeScope change(*this, StepGroupOf(box));
  const int value = numbertext::clampToByte(numberIn(box));
  look::setUnderline(box, value != 0);
  if (box->text() != decimal(value)) box->setText(decimal(value));
  record_.weapon(slot, kWeaponColumns[column].field) = static_cast<std::uint8_t>(value);
}

void frmMain::EditAllChanged(int column) {
  ValueBox* all = editAll_[column];
  const ChangeScope change(*this, StepGroupOf(all));
  const int value = numbertext::clampToByte(numberIn(all));
  if (all->text() != decimal(value)) all->setText(decimal(value));
  weapongrid::forEachWeaponSlot([&](int s) { weapons_[s].boxes[column]->setText(all->text()); });
}

void frmMain::ResetWeapons() {
  const ChangeScope change(*this, commands::UndoHistory::kOwnStep);
  const bool hadKeyboard = resetWeapons_->hasFocus();
  KeepKeyboardFrom(resetWeapons_);
  resetWeapons_->setEnabled(false);
  weapongrid::forEachWeaponSlot([this](int s) {
    for (ValueBox* box : weapons_[s].boxes) box->setText(QStringLiteral("0"));
  });
  resetWeapons_->setEnabled(true);
  if (hadKeyboard) resetWeapons_->setFocus(Qt::OtherFocusReason);
}

// A control disabled while it has the keyboard hands it to the next one in
// the tab chain, whatever that is; the window keeps it instead, where a key
// changes nothing.
void frmMain::KeepKeyboardFrom(QWidget* control) {
  if (control->hasFocus()) setFocus(Qt::OtherFocusReason);
}

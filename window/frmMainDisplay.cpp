// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCheckBox>

#include "commands/LandscapeObjects.h"
#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/ValueBox.h"
#include "window/WeaponGrid.h"
#include "window/WidgetLook.h"
#include "window/frmMain.h"

namespace {

using namespace controls;

// A box that shows its value already keeps its caret where the user left it.
void showValue(ValueBox* box, int value) {
  // With value 7, a box reading "07" is rewritten as "7", while one reading "7" is left alone.
  const QString text = QString::number(value);
  if (box->text() != text) box->setText(text);
}

}  // namespace

// The way back from the document to the controls. Edits go into document_, and its signals then
// redraw either everything or the one value that changed.
void frmMain::observeDocument() {
  connect(&document_, &commands::SchemeDocument::recordChanged, this, &frmMain::ShowScheme);
  connect(&document_, &commands::SchemeDocument::optionChanged, this, &frmMain::showOption);
  connect(&document_, &commands::SchemeDocument::weaponChanged, this, &frmMain::showWeapon);
  connect(&document_, &commands::SchemeDocument::fileNameChanged, this, &frmMain::showDropLabels);
}

void frmMain::ShowScheme() {
  const modSchemes::SchemeRecord& record = document_.record();
  // kFlagBoxes and flagBoxes_ share one index, as do kOptionRows and optionBoxes_ below, so table
  // and array must keep the same order. Any nonzero byte counts as ticked.
  for (int i : kFlagShowOrder) flagBoxes_[i]->setChecked(record[kFlagBoxes[i].field] != 0);
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    showValue(optionBoxes_[i], record[kOptionRows[i].field]);
  }
  weapongrid::forEachWeaponSlot([this](int s) {
    for (const WeaponColumn& column : kWeaponColumns) showWeapon(s, column.field);
  });
  showLandscapeObjects();
}

// Goes through both tables without stopping at a match, so every control bound to the field is
// updated; a field in neither table changes no box.
void frmMain::showOption(modSchemes::Field field) {
  const std::uint8_t value = document_.record()[field];
  if (field == modSchemes::Field::LandscapeObjects) showLandscapeObjects();
  for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
    if (kFlagBoxes[i].field == field) flagBoxes_[i]->setChecked(value != 0);
  }
  for (std::size_t i = 0; i < optionBoxes_.size(); ++i) {
    if (kOptionRows[i].field == field) showValue(optionBoxes_[i], value);
  }
}

void frmMain::showWeapon(int slot, modSchemes::WeaponField field) {
  const std::uint8_t value = document_.record().weapon(slot, field);
  // The field's enum value serves as the column here, while weaponBoxEdited pairs boxes[column]
  // with kWeaponColumns[column].field; the two numberings must agree.
  ValueBox* box = weapons_[slot].boxes[static_cast<std::size_t>(field)];
  // Set on every call, even when the text already matches, as it does after the user's own typing:
  // going from 0 to 3 must still bring the underline.
  look::setUnderline(box, value != 0);
  showValue(box, value);
}

void frmMain::showLandscapeObjects() {
  const std::uint8_t byte = document_.record()[modSchemes::Field::LandscapeObjects];
  // One byte decides both this and the label's text. Disabling the box leaves its tick as it was.
  flagBoxes_[kFakeMinesBox]->setEnabled(landscape::hasLandmines(byte));
  const QString text = QString::fromStdString(modSchemes::landscapeText(byte));
  landmines_->setText(text);
  // Its name says what it is; a screen reader finds what it holds here.
  landmines_->setAccessibleDescription(text);
}

// One line, cut in the middle where it would run past the page; the whole name then goes
// into the tooltip, before the label's own.
void frmMain::showDropLabels() {
  const QString& fileName = document_.fileName();
  const QString name = platform::readableName(fileName);
  for (std::size_t i = 0; i < dropLabels_.size(); ++i) {
    EventLabel* label = dropLabels_[i];
    // Leaves the same margin on the right as the label has on the left: a parent 400 wide with the
    // label at x 20 gives 360.
    const int room = label->parentWidget()->width() - 2 * label->x();
    const QString shown = fileName.isEmpty()
                              ? dropHint_
                              : label->fontMetrics().elidedText(name, Qt::ElideMiddle, room);
    label->setText(shown);
    // The label's own tip stands alone only if the raw name is shown unchanged, so a name altered
    // by readableName gets the long form even when it fits. Escaping keeps a "<" in a name from
    // being read as markup.
    label->setToolTip(shown == fileName || fileName.isEmpty()
                          ? dropTips_[i]
                          : QStringLiteral("<p>%1<br>%2</p>")
                                .arg(name.toHtmlEscaped(), dropTips_[i].toHtmlEscaped()));
    // Runs after setText, as the size follows the new text; x stays put, so the next call works
    // out the same room.
    label->adjustSize();
  }
}

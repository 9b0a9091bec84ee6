// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/SchemeDocument.h"

#include "core/Fixer.h"
#include "core/SchemeFile.h"
#include "platform/Paths.h"

namespace commands {

using modSchemes::Field;
using modSchemes::SchemeRecord;
using modSchemes::WeaponField;

SchemeRecord takenOver(const SchemeRecord& current, SchemeRecord next) {
  for (const Field flag : kFlagFields) {
    if (next[flag] != 0 && current[flag] == 0) next[flag] = 1;
  }
  next[Field::LandscapeObjects] = modSchemes::clampLandscape(next[Field::LandscapeObjects]);
  return next;
}

// Every switch starts off.
SchemeDocument::SchemeDocument(const SchemeRecord& start, QObject* parent)
    : QObject(parent), record_(takenOver(SchemeRecord{}, start)) {}

bool SchemeDocument::step(const SchemeRecord& after, const QString& fileName, StepGroup group) {
  SchemeChange change{record_, after, std::nullopt};
  if (fileName != fileName_) change.fileName = SchemeChange::Names{fileName_, fileName};
  history_.add(change, group);
  const bool changed = after != record_;
  record_ = after;
  if (change.fileName) {
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
  }
  return changed;
}

void SchemeDocument::setOption(Field field, std::uint8_t value, StepGroup group) {
  SchemeRecord after = record_;
  after[field] = value;
  if (step(after, fileName_, group)) emit optionChanged(field);
}

void SchemeDocument::setWeapon(int slot, WeaponField field, std::uint8_t value, StepGroup group) {
  SchemeRecord after = record_;
  after.weapon(slot, field) = value;
  if (step(after, fileName_, group)) emit weaponChanged(slot, field);
}

void SchemeDocument::setColumn(WeaponField field, std::uint8_t value, StepGroup group) {
  SchemeRecord after = record_;
  for (int slot = modSchemes::kFirstSlot; slot <= modSchemes::kLastSlot; ++slot) {
    if (modSchemes::isWeaponSlot(slot)) after.weapon(slot, field) = value;
  }
  if (step(after, fileName_, group)) emit recordChanged();
}

void SchemeDocument::resetWeapons() {
  SchemeRecord after = record_;
  for (int slot = modSchemes::kFirstSlot; slot <= modSchemes::kLastSlot; ++slot) {
    if (!modSchemes::isWeaponSlot(slot)) continue;
    for (const WeaponField field :
         {WeaponField::Amount, WeaponField::Power, WeaponField::Delay, WeaponField::BoxChance}) {
      after.weapon(slot, field) = 0;
    }
  }
  if (step(after, fileName_, kOwnStep)) emit recordChanged();
}

void SchemeDocument::clickLandscapeObjects(landscape::Button button, bool modifierHeld) {
  const auto byte = landscape::afterClick(record_[Field::LandscapeObjects], button, modifierHeld);
  if (byte) setOption(Field::LandscapeObjects, *byte);
}

bool SchemeDocument::load(const QString& path) {
  const modSchemes::ReadResult read = modSchemes::readSchemeFile(platform::toFsPath(path));
  if (!read.record) return false;
  if (step(takenOver(record_, *read.record), platform::fileNamePart(path), kOwnStep)) {
    emit recordChanged();
  }
  return true;
}

void SchemeDocument::roll(modSchemes::RandomSource& source, const ModeSwitches& switches) {
  replace(Randomize(source, switches));
}

void SchemeDocument::replace(const SchemeRecord& record) {
  if (step(takenOver(record_, record), fileName_, kOwnStep)) emit recordChanged();
}

void SchemeDocument::paste(const SchemeRecord& record) {
  if (step(takenOver(record_, record), QString(), kOwnStep)) emit recordChanged();
}

void SchemeDocument::fix(const std::function<void(int fixes)>& report) {
  const modSchemes::FixResult fixed = modSchemes::FixScheme(record_);
  report(fixed.fixes);
  replace(fixed.record);
}

void SchemeDocument::stampHeader() { modSchemes::stampHeader(record_); }

void SchemeDocument::rename(const QString& fileName) {
  if (fileName == fileName_) return;
  fileName_ = fileName;
  emit fileNameChanged(fileName_);
}

bool SchemeDocument::undo() {
  const std::optional<SchemeState> state = history_.undo();
  if (state) show(*state);
  return state.has_value();
}

bool SchemeDocument::redo() {
  const std::optional<SchemeState> state = history_.redo();
  if (state) show(*state);
  return state.has_value();
}

// Put back byte for byte: the record was taken over once already.
void SchemeDocument::show(const SchemeState& state) {
  if (state.record != record_) {
    record_ = state.record;
    emit recordChanged();
  }
  if (state.fileName && *state.fileName != fileName_) {
    fileName_ = *state.fileName;
    emit fileNameChanged(fileName_);
  }
}

}  // namespace commands

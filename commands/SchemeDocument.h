// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "commands/LandscapeObjects.h"
#include "commands/ModeSwitches.h"
#include "commands/UndoHistory.h"
#include "core/SchemeRecord.h"
#include "generator/RandomSource.h"

namespace commands {

// The option bytes that are switches, on or off, in the order of their boxes chk(0) to
// chk(17) on the main options.
inline constexpr std::array<modSchemes::Field, 18> kFlagFields{
    modSchemes::Field::Superweapons,
    modSchemes::Field::TeamWeapons,
    modSchemes::Field::AutomaticReplays,
    modSchemes::Field::ShowSuddenDeathTimer,
    modSchemes::Field::DamageX2,
    modSchemes::Field::WormsAreFixed,
    modSchemes::Field::DonorCards,
    modSchemes::Field::FakeMines,
    modSchemes::Field::GrenadePowerup,
    modSchemes::Field::ShotgunPowerup,
    modSchemes::Field::ClusterPowerup,
    modSchemes::Field::LongbowPowerup,
    modSchemes::Field::GodMode,
    modSchemes::Field::IndestructibleTerrain,
    modSchemes::Field::Blood,
    modSchemes::Field::AquaSheep,
    modSchemes::Field::SheepInEveryBox,
    modSchemes::Field::ManualWormsPlacement,
};

// A whole record as the editor takes it over while `current` is being edited: a switch that
// turns on reads 1 (one that was on keeps its byte, so a value above 1 survives a second
// load), and the landscape-objects byte is brought into 12..247.
modSchemes::SchemeRecord takenOver(const modSchemes::SchemeRecord& current,
                                   modSchemes::SchemeRecord next);

// The scheme being edited: its record, the name of its file and its undo history. It changes
// only through the named operations below, and tells what really changed by its signals; the
// window shows it and calls them.
class SchemeDocument : public QObject {
  Q_OBJECT
 public:
  // Changes made under the same group, one right after another, are one undo step: the digits
  // typed during one visit of a box. Everything else is a step of its own.
  using StepGroup = UndoHistory::Group;
  static constexpr StepGroup kOwnStep = UndoHistory::kOwnStep;

  explicit SchemeDocument(const modSchemes::SchemeRecord& start = modSchemes::defaultRecord(),
                          QObject* parent = nullptr);

  const modSchemes::SchemeRecord& record() const { return record_; }
  // A group no change was made under yet.
  StepGroup newStepGroup() { return ++lastGroup_; }
  // The name of the file the scheme was loaded from or saved as; empty before either.
  const QString& fileName() const { return fileName_; }

  // One byte of the head: a main option, a switch, the landscape objects.
  void setOption(modSchemes::Field field, std::uint8_t value, StepGroup group = kOwnStep);
  void setWeapon(int slot, modSchemes::WeaponField field, std::uint8_t value,
                 StepGroup group = kOwnStep);
  // The field of every weapon slot at once.
  void setColumn(modSchemes::WeaponField field, std::uint8_t value, StepGroup group = kOwnStep);
  // Every weapon value 0; slot 45, which holds DamageX2, and the options stay.
  void resetWeapons();
  // The landscape objects after a mouse button was let go on them (see landscape::afterClick).
  void clickLandscapeObjects(landscape::Button button, bool modifierHeld);
  // A scheme file: false, and nothing changed, when it is not one.
  [[nodiscard]] bool load(const QString& path);
  void roll(modSchemes::RandomSource& source, const ModeSwitches& switches);
  // A record made from the current one.
  void replace(const modSchemes::SchemeRecord& record);
  // A whole scheme from elsewhere than a file, a pasted code: taken over as a loaded one is,
  // and from then on of no file.
  void paste(const modSchemes::SchemeRecord& record);
  // Every value brought into the range the game takes. `report` hears how many bytes that
  // changes before the fixed record shows.
  void fix(const std::function<void(int fixes)>& report);
  // Signature and Version as a written file carries them; nothing to show and no step.
  void stampHeader();
  // The scheme was saved under this name. Not a step: the saved file holds it either way.
  void rename(const QString& fileName);

  // False when there is nothing to take back or to make again.
  bool undo();
  bool redo();

 signals:
  void optionChanged(modSchemes::Field field);
  void weaponChanged(int slot, modSchemes::WeaponField field);
  // Many bytes at once.
  void recordChanged();
  void fileNameChanged(const QString& fileName);

 private:
  // Makes `after` the record, and `fileName` the name, as one step. False when the record
  // stays as it was.
  bool step(const modSchemes::SchemeRecord& after, const QString& fileName, StepGroup group);
  void show(const SchemeState& state);

  modSchemes::SchemeRecord record_;
  QString fileName_;
  UndoHistory history_;
  StepGroup lastGroup_ = kOwnStep;
};

}  // namespace commands

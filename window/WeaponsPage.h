// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "commands/SchemeDocument.h"
#include "core/SchemeRecord.h"
#include "window/TypingVisits.h"
#include "window/ValueBoxOwner.h"

class EventLabel;
class QPushButton;
class ValueBox;

// The "Weapons" page, frMain2: the grid of 63 weapon rows, a picture weapon(s) with its four
// boxes txtB1(s) to txtB4(s) (amount, power, delay, box chance), the four "Edit all" boxes,
// "Reset all to 0" and the drop label. It shows the document and hands every edit made on it
// to the document. The arrow keys move through the grid.
class WeaponsPage : public QWidget, private ValueBoxOwner {
  Q_OBJECT
 public:
  WeaponsPage(commands::SchemeDocument& document, QWidget* parent);

  // Its controls for the keyboard: the grid row by row, slot 1 to 64, then the "Edit all"
  // boxes and the reset.
  const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }
  EventLabel* dropLabel() const { return dropLabel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct WeaponRow {
    EventLabel* picture = nullptr;
    std::array<ValueBox*, 4> boxes{};
  };
  struct GridPlace {
    int slot;
    int column;
  };

  // The row follows the keyboard; the arrow keys move in the grid.
  void keyboardCame(ValueBox* box, Qt::FocusReason reason) override;
  void keyboardLeft(ValueBox* box, Qt::FocusReason reason) override;
  bool keyPressed(ValueBox* box, const QKeyEvent& key) override;

  void buildGrid();
  void buildEditAll();
  // The run-time layout: the grid laid out by the pictures' size, flat inactive boxes.
  void layOutGrid();
  void buildTabOrder();
  void showPictures();

  void ShowScheme();
  void showWeapon(int slot, modSchemes::WeaponField field);

  // A slot of the grid, or none.
  void ActivateWeaponRow(std::optional<int> slot);
  void weaponBoxEdited(int slot, int column);
  void editAllEdited(int column);
  void resetWeapons();
  void keepKeyboardFrom(QWidget* control);
  // Up and Down go from slot to slot, Left and Right from column to column; the edges stop.
  void moveInGrid(const GridPlace& from, int key);
  std::optional<GridPlace> gridPlaceOf(const QObject* control) const;

  commands::SchemeDocument& document_;
  TypingVisits visits_;
  std::array<WeaponRow, modSchemes::kLastSlot + 1> weapons_{};  // by slot; 45 stays empty
  std::array<ValueBox*, 4> editAll_{};
  QPushButton* reset_ = nullptr;
  EventLabel* dropLabel_ = nullptr;
  std::vector<QWidget*> tabOrder_;
  bool picturesShown_ = false;

  std::optional<int> activeSlot_;
};

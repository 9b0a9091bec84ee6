// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <array>

#include "commands/ModeSwitches.h"

class QCheckBox;

// The random-mode boxes D, N, W and O under "Randomize". N and W exclude each
// other, D shows that neither is on and cannot be changed, O goes with any of
// them. A box reports a click when its value changes, by the user or from
// here, so settling one box may run the handler of another before it ends.
class ModeSwitchBoxes : public QObject {
  Q_OBJECT
 public:
  struct Boxes {
    QCheckBox* defaultMode;     // D
    QCheckBox* noWeapons;       // N
    QCheckBox* walkForWeapons;  // W
    QCheckBox* overkill;        // O
  };
  ModeSwitchBoxes(const Boxes& boxes, QObject* parent);

  // What every generating command reads, afresh each time.
  commands::ModeSwitches switches() const;

 private:
  QCheckBox* box(commands::ModeBox which) const { return boxes_[static_cast<std::size_t>(which)]; }
  commands::ModeBoxes state() const;
  void clicked(commands::ModeBox which);

  std::array<QCheckBox*, 3> boxes_{};  // in the order of commands::ModeBox
  QCheckBox* overkill_ = nullptr;
};

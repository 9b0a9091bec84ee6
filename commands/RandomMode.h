// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>

#include "commands/ModeSwitches.h"

namespace commands {

// The mode every generating command rolls in: N (no weapons) and W (walk for weapons)
// exclude each other, D shows that neither is on and cannot be changed, O (overkill) goes
// with any of them. The check boxes show it and forward their clicks; Randomize, "Randomize
// && Save" and Auto read it afresh each time.
class RandomMode : public QObject {
  Q_OBJECT
 public:
  explicit RandomMode(QObject* parent = nullptr) : QObject(parent) {}

  const ModeBoxes& boxes() const { return boxes_; }
  bool overkill() const { return overkill_; }
  ModeSwitches switches() const { return {boxes_.noWeapons, boxes_.walkForWeapons, overkill_}; }

  // A click on D, N or W, which flips it as a check box does before the mode settles.
  void click(ModeBox which);
  void setOverkill(bool on);

 signals:
  // Every click settles the boxes, a refused one too: what a box shows after a click is
  // always told.
  void changed();

 private:
  ModeBoxes boxes_;
  bool overkill_ = false;
};

}  // namespace commands

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/ModeSwitchBoxes.h"

#include <QCheckBox>

namespace {

using commands::ModeBox;

bool enabledItself(const QWidget* widget) { return widget->isEnabledTo(widget->parentWidget()); }

}  // namespace

ModeSwitchBoxes::ModeSwitchBoxes(const Boxes& boxes, QObject* parent)
    : QObject(parent),
      boxes_{boxes.defaultMode, boxes.noWeapons, boxes.walkForWeapons},
      overkill_(boxes.overkill) {
  for (const ModeBox which : {ModeBox::Default, ModeBox::NoWeapons, ModeBox::WalkForWeapons}) {
    connect(box(which), &QCheckBox::toggled, this, [this, which] { clicked(which); });
  }
}

commands::ModeSwitches ModeSwitchBoxes::switches() const {
  return {box(ModeBox::NoWeapons)->isChecked(), box(ModeBox::WalkForWeapons)->isChecked(),
          overkill_->isChecked()};
}

commands::ModeBoxes ModeSwitchBoxes::state() const {
  return {box(ModeBox::Default)->isChecked(), box(ModeBox::NoWeapons)->isChecked(),
          box(ModeBox::WalkForWeapons)->isChecked(), enabledItself(box(ModeBox::NoWeapons)),
          enabledItself(box(ModeBox::WalkForWeapons))};
}

void ModeSwitchBoxes::clicked(ModeBox which) {
  const commands::ModeBoxes settled = commands::settleModeBoxes(state(), which);
  box(ModeBox::NoWeapons)->setChecked(settled.noWeapons);
  box(ModeBox::WalkForWeapons)->setChecked(settled.walkForWeapons);
  box(ModeBox::NoWeapons)->setEnabled(settled.noWeaponsEnabled);
  box(ModeBox::WalkForWeapons)->setEnabled(settled.walkForWeaponsEnabled);
  box(ModeBox::Default)->setChecked(settled.defaultTicked);
}

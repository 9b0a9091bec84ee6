#include "window/ModeSwitchBoxes.h"

#include <QCheckBox>

namespace {

using commands::ModeBox;

struct ModeBoxName {
  ModeBox box;
  const char* name;
};

constexpr std::array<ModeBoxName, 3> kModeBoxes{{
    {ModeBox::Default, "chkFooDef"},
    {ModeBox::NoWeapons, "chkNoweapon"},
    {ModeBox::WalkForWeapons, "chkRndWFW"},
}};

bool enabledItself(const QWidget* widget) { return widget->isEnabledTo(widget->parentWidget()); }

}  // namespace

ModeSwitchBoxes::ModeSwitchBoxes(QWidget* window) : QObject(window) {
  for (const ModeBoxName& item : kModeBoxes) {
    auto* box = window->findChild<QCheckBox*>(QLatin1String(item.name));
    Q_ASSERT(box);
    boxes_[static_cast<std::size_t>(item.box)] = box;
    const ModeBox which = item.box;
    connect(box, &QCheckBox::toggled, this, [this, which] { clicked(which); });
  }
  overkill_ = window->findChild<QCheckBox*>(QStringLiteral("chkRndUnsafe"));
  Q_ASSERT(overkill_);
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

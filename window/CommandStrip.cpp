// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/CommandStrip.h"

#include <QCheckBox>
#include <QPushButton>

#include "commands/AutoGeneration.h"
#include "commands/FixCommand.h"
#include "commands/GenerateAndSave.h"
#include "commands/SaveAs.h"
#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/PlainControls.h"
#include "window/WidgetLook.h"

namespace {

using namespace controls;

const QColor kAutoOnColour(255, 0, 0);

}  // namespace

CommandStrip::CommandStrip(commands::SchemeDocument& document, const WindowServices& services,
                           bool schemesFolderFound, QWidget* page)
    : QObject(page), document_(document), services_(services) {
  randomize_ = makePlain<QPushButton>(kRandomize, page);
  saveRandom_ = makePlain<QPushButton>(kSaveRandom, page);
  walkForWeapons_ = makePlain<QCheckBox>(kWalkForWeapons, page);
  defaultMode_ = makePlain<QCheckBox>(kDefaultMode, page);
  overkill_ = makePlain<QCheckBox>(kOverkill, page);
  noWeapons_ = makePlain<QCheckBox>(kNoWeapons, page);
  makePlainControl(kRandomOptions, page);
  auto_ = makePlain<QCheckBox>(kAuto, page);
  save_ = makePlain<QPushButton>(kSave, page);
  fixer_ = makePlain<QPushButton>(kFixer, page);
  tabOrder_ = {randomize_, saveRandom_, walkForWeapons_, defaultMode_,
               overkill_,  noWeapons_,  auto_,           save_};

  connect(randomize_, &QPushButton::clicked, this, &CommandStrip::Randomize);
  save_->setToolTip(services_.paths.schemesFolder);
  connect(save_, &QPushButton::clicked, this, [this] {
    commands::saveDocumentAs(services_.prompt, services_.paths.schemesFolder, document_);
  });
  connect(fixer_, &QPushButton::clicked, this,
          [this] { commands::fixScheme(services_.prompt, document_); });
  buildModeSwitches();
  buildRandomizeAndSave();
  buildAuto();

  if (!schemesFolderFound) {
    for (QWidget* needsFolder : {static_cast<QWidget*>(saveRandom_), static_cast<QWidget*>(auto_),
                                 static_cast<QWidget*>(save_)}) {
      needsFolder->setEnabled(false);
    }
  }
}

void CommandStrip::Randomize() { document_.roll(services_.source, mode_.switches()); }

// A box shows the mode, and its clicks change it: a click the mode refuses is undone on the
// box at once.
void CommandStrip::buildModeSwitches() {
  using commands::ModeBox;
  const auto clicks = [this](QCheckBox* box, ModeBox which) {
    connect(box, &QCheckBox::clicked, this, [this, which] { mode_.click(which); });
  };
  clicks(defaultMode_, ModeBox::Default);
  clicks(noWeapons_, ModeBox::NoWeapons);
  clicks(walkForWeapons_, ModeBox::WalkForWeapons);
  connect(overkill_, &QCheckBox::clicked, &mode_, &commands::RandomMode::setOverkill);
  connect(&mode_, &commands::RandomMode::changed, this, &CommandStrip::showMode);
  showMode();
}

void CommandStrip::showMode() {
  const commands::ModeBoxes& boxes = mode_.boxes();
  noWeapons_->setChecked(boxes.noWeapons);
  walkForWeapons_->setChecked(boxes.walkForWeapons);
  noWeapons_->setEnabled(boxes.noWeaponsEnabled);
  walkForWeapons_->setEnabled(boxes.walkForWeaponsEnabled);
  defaultMode_->setChecked(boxes.defaultTicked);
  overkill_->setChecked(mode_.overkill());
}

void CommandStrip::buildRandomizeAndSave() {
  connect(saveRandom_, &QPushButton::clicked, this, [this] {
    const std::optional<QString> saved = commands::RandomizeAndSave(
        services_.prompt, services_.source, services_.paths.schemesFolder, mode_.switches());
    // Where a screen reader finds what the click wrote.
    if (saved) saveRandom_->setAccessibleDescription(tr("Saved %1").arg(*saved));
  });
}

void CommandStrip::buildAuto() {
  autoGeneration_ =
      new commands::AutoGeneration(services_.prompt, services_.source,
                                   services_.paths.schemesFolder, mode_, services_.timers, this);
  connect(auto_, &QCheckBox::clicked, autoGeneration_, &commands::AutoGeneration::autoClicked);
  connect(autoGeneration_, &commands::AutoGeneration::untickAuto, auto_,
          [this] { auto_->setChecked(false); });
  connect(autoGeneration_, &commands::AutoGeneration::activeChanged, auto_, [this](bool on) {
    look::setCaptionColour(auto_,
                           on ? kAutoOnColour : auto_->palette().color(QPalette::ButtonText));
  });
  connect(autoGeneration_, &commands::AutoGeneration::saveRandomCaptionChanged, saveRandom_,
          &QPushButton::setText);
}

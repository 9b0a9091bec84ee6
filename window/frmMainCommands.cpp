// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "commands/AutoGeneration.h"
#include "commands/FixCommand.h"
#include "commands/GenerateAndSave.h"
#include "commands/Launchers.h"
#include "commands/LuckyWatcher.h"
#include "commands/ModeSwitches.h"
#include "commands/SaveAs.h"
#include "window/EventLabel.h"
#include "window/ModeSwitchBoxes.h"
#include "window/WidgetLook.h"
#include "window/WindowKeys.h"
#include "window/frmMain.h"

namespace {

using namespace controls;

// Pure red, worn by the caption of the Auto box while activeChanged has last said true.
const QColor kAutoOnColour(255, 0, 0);

}  // namespace

// Wires the buttons, check boxes and keys of the window to the commands, and creates the two
// helpers that work on their own, autoGeneration_ and luckyWatcher_. The three references name
// objects reached through services_, not locals, so the lambdas that capture them by reference
// still hold good after this method has returned.
void frmMain::buildCommands() {
  modSchemes::RandomSource& source = services_.source;
  platform::Prompt& prompt = services_.prompt;
  const QString& schemesFolder = services_.paths.schemesFolder;

  modeSwitches_ =
      new ModeSwitchBoxes({plain<QCheckBox>(kDefaultMode), plain<QCheckBox>(kNoWeapons),
                           plain<QCheckBox>(kWalkForWeapons), plain<QCheckBox>(kOverkill)},
                          this);
  connect(plain<QPushButton>(kRandomize), &QPushButton::clicked, this, &frmMain::Randomize);
  // keyboardWalk answers true for a key it has used up, and Ctrl+S counts as used even while the
  // save button is disabled.
  auto* keys = new WindowKeys(this, [this](const QKeyEvent& key) { return keyboardWalk(key); });
  connect(keys, &WindowKeys::randomizeReleased, this, &frmMain::Randomize);
  connect(keys, &WindowKeys::undo, &document_, &commands::SchemeDocument::undo);
  connect(keys, &WindowKeys::redo, &document_, &commands::SchemeDocument::redo);
  auto* save = plain<QPushButton>(kSave);
  save->setToolTip(schemesFolder);
  connect(save, &QPushButton::clicked, this, &frmMain::saveAs);
  connect(plain<QPushButton>(kFixer), &QPushButton::clicked, this, &frmMain::fixCurrentScheme);

  auto* saveRandom = plain<QPushButton>(kSaveRandom);
  connect(saveRandom, &QPushButton::clicked, this,
          [this, saveRandom, &source, &prompt, &schemesFolder] {
            // The command is not handed document_, so the scheme on show plays no part here.
            // Without a saved name the description of the last successful click stays.
            const std::optional<QString> saved = commands::RandomizeAndSave(
                prompt, source, schemesFolder, modeSwitches_->switches());
            // Where a screen reader finds what the click wrote.
            if (saved) saveRandom->setAccessibleDescription(QStringLiteral("Saved ") + *saved);
          });

  // Takes a function rather than a value, so the mode switches are asked for afresh each time and
  // not frozen at start-up.
  autoGeneration_ = new commands::AutoGeneration(
      prompt, source, schemesFolder, [this] { return modeSwitches_->switches(); }, this);
  autoGeneration_->setObjectName(QStringLiteral("tmrAutoGen"));
  auto* autoBox = plain<QCheckBox>(kAuto);
  // clicked, not toggled: the setChecked(false) that answers untickAuto emits no clicked, so
  // unticking by code does not come back as a user's click.
  connect(autoBox, &QCheckBox::clicked, autoGeneration_, &commands::AutoGeneration::autoClicked);
  connect(autoGeneration_, &commands::AutoGeneration::untickAuto, autoBox,
          [autoBox] { autoBox->setChecked(false); });
  connect(autoGeneration_, &commands::AutoGeneration::activeChanged, autoBox, [autoBox](bool on) {
    look::setCaptionColour(autoBox,
                           on ? kAutoOnColour : autoBox->palette().color(QPalette::ButtonText));
  });
  connect(autoGeneration_, &commands::AutoGeneration::saveRandomCaptionChanged, saveRandom,
          &QPushButton::setText);

  platform::Shell& shell = services_.shell;
  for (const commands::Launcher& item : commands::kLaunchers) {
    // item.path is a pointer to a member of the paths, so one loop serves every launcher in the
    // table.
    const QString& path = services_.paths.*item.path;
    connect(plain<QPushButton>(plainIndex(item.button)), &QPushButton::clicked, this,
            [&shell, &prompt, &path] { commands::launch(shell, prompt, path); });
  }
  for (EventLabel* label : dropLabels_) {
    connect(label, &EventLabel::clicked, this, [&shell, &prompt, &schemesFolder, label] {
      // The callback greys or revives just the label that was clicked; label is captured by value
      // because the loop variable is gone by then.
      commands::openSchemesFolder(shell, prompt, schemesFolder,
                                  [label](bool enabled) { label->setEnabled(enabled); });
    });
  }
  connect(plain<QPushButton>(kAbout), &QPushButton::clicked, this,
          [&prompt] { commands::showAbout(prompt); });

  luckyWatcher_ = new commands::LuckyWatcher(prompt, source, &QDateTime::currentDateTime, this);
  luckyWatcher_->setObjectName(QStringLiteral("tmrRandomFoo"));
  luckyWatcher_->start();
}

// Sets no box itself: the boxes follow the signals of document_, connected in observeDocument.
void frmMain::Randomize() { document_.roll(services_.source, modeSwitches_->switches()); }

// Ctrl+S ends here too, since keyboardWalk clicks the save button.
void frmMain::saveAs() {
  commands::saveDocumentAs(services_.prompt, services_.paths.schemesFolder, document_);
}

// Whatever the command returns replaces the record, with no check here for whether it differs.
void frmMain::fixCurrentScheme() {
  document_.replace(commands::fixSchemeCommand(services_.prompt, document_.record()));
}

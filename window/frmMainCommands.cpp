#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "commands/AutoGeneration.h"
#include "window/EventLabel.h"
#include "commands/FixCommand.h"
#include "commands/GenerateAndSave.h"
#include "window/KeyPreview.h"
#include "commands/Launchers.h"
#include "commands/LuckyWatcher.h"
#include "window/ModeSwitchBoxes.h"
#include "commands/ModeSwitches.h"
#include "commands/SaveAs.h"
#include "window/UndoKeys.h"
#include "window/WidgetLook.h"
#include "window/frmMain.h"

namespace {

const QColor kAutoOnColour(255, 0, 0);

}  // namespace

void frmMain::buildCommands() {
  modSchemes::RandomSource& source = services_.source;
  platform::Prompt& prompt = services_.prompt;
  const QString& schemesFolder = services_.paths.schemesFolder;

  modeSwitches_ = new ModeSwitchBoxes(this);
  connect(randomize_, &QPushButton::clicked, this, &frmMain::Randomize);
  connect(new KeyPreview(this, Qt::Key_R), &KeyPreview::released, this, &frmMain::Randomize);
  auto* undoKeys = new UndoKeys(this);
  connect(undoKeys, &UndoKeys::undo, this, &frmMain::Undo);
  connect(undoKeys, &UndoKeys::redo, this, &frmMain::Redo);
  auto* save = control<QPushButton>(QStringLiteral("cmdSave"));
  save->setToolTip(schemesFolder);
  connect(save, &QPushButton::clicked, this, &frmMain::SaveAs);
  connect(control<QPushButton>(QStringLiteral("cmdFixer")), &QPushButton::clicked, this,
          &frmMain::FixCurrentScheme);

  auto* saveRandom = control<QPushButton>(QStringLiteral("cmdSaveRnd"));
  connect(saveRandom, &QPushButton::clicked, this, [this, &source, &prompt, &schemesFolder] {
    commands::RandomizeAndSave(prompt, source, schemesFolder, modeSwitches_->switches());
  });

  autoGeneration_ = new commands::AutoGeneration(
      prompt, source, schemesFolder, [this] { return modeSwitches_->switches(); }, this);
  autoGeneration_->setObjectName(QStringLiteral("tmrAutoGen"));
  auto* autoBox = control<QCheckBox>(QStringLiteral("chkAutoGen"));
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
    const QString& path = services_.paths.*item.path;
    connect(control<QPushButton>(QLatin1String(item.button)), &QPushButton::clicked, this,
            [&shell, &prompt, &path] { commands::launch(shell, prompt, path); });
  }
  for (EventLabel* label : dropLabels_) {
    connect(label, &EventLabel::clicked, this, [&shell, &schemesFolder, label] {
      commands::openSchemesFolder(shell, schemesFolder,
                                  [label](bool enabled) { label->setEnabled(enabled); });
    });
  }
  connect(control<QPushButton>(QStringLiteral("cmdAbout")), &QPushButton::clicked, this,
          [&prompt] { commands::showAbout(prompt); });

  luckyWatcher_ = new commands::LuckyWatcher(prompt, source, &QDateTime::currentDateTime, this);
  luckyWatcher_->setObjectName(QStringLiteral("tmrRandomFoo"));
  luckyWatcher_->start();
}

void frmMain::Randomize() {
  const ChangeScope change(*this, commands::UndoHistory::kOwnStep);
  record_ = commands::Randomize(services_.source, modeSwitches_->switches());
  ShowScheme();
}

void frmMain::SaveAs() {
  if (const std::optional<QString> path = commands::SaveSchemeAs(
          services_.prompt, services_.paths.schemesFolder, currentFileName_, record_)) {
    LoadSchemeFile(*path, true);
  }
}

void frmMain::FixCurrentScheme() {
  const ChangeScope change(*this, commands::UndoHistory::kOwnStep);
  record_ = commands::FixSchemeCommand(services_.prompt, record_);
  ShowScheme();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <vector>

#include "commands/RandomMode.h"
#include "commands/SchemeDocument.h"
#include "window/WindowServices.h"

class QCheckBox;
class QPushButton;

namespace commands {
class AutoGeneration;
}

// The commands under the main options: "Randomize", "Randomize && Save", the mode switches
// W, D, O and N, "Auto", "Save as..." and the hidden "Fix scheme". They are built on the
// page they stand on and hold the random mode that the switches show.
class CommandStrip : public QObject {
  Q_OBJECT
 public:
  CommandStrip(commands::SchemeDocument& document, const WindowServices& services,
               bool schemesFolderFound, QWidget* page);

  // Its controls for the keyboard, left to right.
  const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }
  QPushButton* randomizeButton() const { return randomize_; }
  QPushButton* saveAsButton() const { return save_; }

  // A new scheme in the editor, in the mode the switches show.
  void Randomize();

 private:
  void buildModeSwitches();
  void buildRandomizeAndSave();
  void buildAuto();
  void showMode();

  commands::SchemeDocument& document_;
  WindowServices services_;
  commands::RandomMode mode_;
  commands::AutoGeneration* autoGeneration_ = nullptr;  // tmrAutoGen

  QPushButton* randomize_ = nullptr;
  QPushButton* saveRandom_ = nullptr;
  QCheckBox* walkForWeapons_ = nullptr;
  QCheckBox* defaultMode_ = nullptr;
  QCheckBox* overkill_ = nullptr;
  QCheckBox* noWeapons_ = nullptr;
  QCheckBox* auto_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* fixer_ = nullptr;
  std::vector<QWidget*> tabOrder_;
};

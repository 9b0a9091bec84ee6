// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "commands/SchemeDocument.h"
#include "window/WindowServices.h"

class CommandStrip;
class QAction;
class MainOptionsPage;
class QPushButton;
class QRadioButton;
class WeaponsPage;

// The face every control of the window is drawn in.
QFont windowFont();

// The editor's one window: the scheme document on two pages, "Main options" and "Weapons",
// with the page switch, the buttons above the pages and the commands under the main options.
// It composes them, takes the files dropped anywhere on it and holds the window's keys.
class frmMain : public QWidget {
  Q_OBJECT
 public:
  // Ready to show, with what start-up found no use for disabled.
  frmMain(commands::SchemeDocument& document, const WindowServices& services,
          const WindowStart& start, QWidget* parent = nullptr);

  // Scheme files named on the command line or handed over, loaded in their order. Gives the
  // names of those that are no scheme, for showNotSchemes.
  [[nodiscard]] QStringList loadSchemeFiles(const QStringList& paths);
  // One message that names every file that was no scheme.
  void showNotSchemes(const QStringList& names);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildTopStrip(const WindowStart& start);
  void buildActions();
  void showContextMenu(const QPoint& at);
  // The system's file dialog, and the file chosen loads as a dropped one does.
  void openScheme();
  // The scheme as its code, on the clipboard.
  void copyScheme();
  // A code, the JSON of zarvel-cli show --json, or a file copied in a file manager, from the
  // clipboard, loaded as a drop would be.
  void pasteScheme();
  void buildTabOrders();
  const std::vector<QWidget*>& shownTabOrder() const;
  void switchPage();
  // The other page, with the keyboard on its switch.
  void switchPageByKey();

  commands::SchemeDocument& document_;
  WindowServices services_;

  MainOptionsPage* mainOptions_ = nullptr;
  WeaponsPage* weapons_ = nullptr;
  CommandStrip* commands_ = nullptr;
  std::array<QRadioButton*, 2> pageSwitch_{};       // bOption(0), bOption(1)
  std::array<QPushButton*, 4> topStrip_{};          // About, Duskwin, Mirkolt, Launch game
  std::array<std::vector<QWidget*>, 2> tabOrders_;  // by page
  QAction* open_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
  QAction* saveAs_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QString lastFolder_;  // of the last file loaded; the dialog starts there
};

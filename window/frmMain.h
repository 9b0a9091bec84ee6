// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "commands/Launchers.h"
#include "commands/SchemeDocument.h"
#include "core/SchemeRecord.h"
#include "generator/RandomSource.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Shell.h"
#include "window/ControlTables.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class EventLabel;
class ModeSwitchBoxes;
class TrackingFrame;
class ValueBox;

namespace commands {
class AutoGeneration;
class LuckyWatcher;
}  // namespace commands

struct WindowServices {
  modSchemes::RandomSource& source;
  platform::Prompt& prompt;
  platform::Shell& shell;
  platform::SchemePaths paths;
};

// What start-up found of the game's folder.
struct WindowStart {
  bool schemesFolderFound = false;
  std::array<bool, commands::kLaunchers.size()> launcherFound{};  // in the launchers' order
};

// The game's folder as it is now.
WindowStart lookAtGameFolder(const platform::SchemePaths& paths);

// The face every control of the window is drawn in.
QFont windowFont();

// The editor's one window: the scheme document on two pages, "Main options" and "Weapons".
// It shows the document as it changes, and every edit made in it goes to the document.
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
  struct WeaponRow {
    EventLabel* picture = nullptr;
    std::array<ValueBox*, 4> boxes{};
  };

  void buildPlainControls();
  void buildMainOptions();
  void buildWeaponsPage();
  void buildCommands();
  void observeDocument();
  void disableWhatIsMissing(const WindowStart& start);
  // The run-time layout that ends start-up: flat, disabled value boxes and the
  // weapon grid. The pictures come with the first showing of their page.
  void SetUpWindow();
  template <typename T = QWidget>
  T* plain(std::size_t row) const {
    return static_cast<T*>(plainControls_[row]);
  }

  // What the document holds, on screen.
  void ShowScheme();
  void showOption(modSchemes::Field field);
  void showWeapon(int slot, modSchemes::WeaponField field);
  void showLandscapeObjects();
  void showDropLabels();

  void switchPage();
  void showWeaponPictures();
  void ActivateOptionBox(std::optional<int> index);
  // A slot of the weapon grid, or none: the keyboard has left the grid.
  void ActivateWeaponRow(std::optional<int> slot);
  void optionBoxEdited(int index);
  void weaponBoxEdited(int slot, int column);
  void editAllEdited(int column);
  void resetWeapons();
  void keepKeyboardFrom(QWidget* control);
  void landminesReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

  void Randomize();
  void saveAs();
  void fixCurrentScheme();

  // The keyboard's ways around the window.
  bool keyboardWalk(const QKeyEvent& key);
  std::vector<QWidget*> focusOrder() const;
  int groupOf(const QWidget* widget) const;
  void moveFocus(bool forward);
  bool moveInGrid(int key);
  void switchPageByKey();
  void focusByKey(QWidget* target, Qt::FocusReason reason);
  struct GridPlace {
    int slot;
    int column;
  };
  std::optional<GridPlace> gridPlaceOf(const QWidget* widget) const;
  std::optional<int> optionRowOf(const QWidget* widget) const;
  void landminesKey(int key);

  // The digits typed during one visit of a box are one step.
  void trackVisits(ValueBox* box);
  commands::SchemeDocument::StepGroup stepGroupOf(const ValueBox* box) const;

  commands::SchemeDocument& document_;
  WindowServices services_;

  QWidget* mainPage_ = nullptr;
  QWidget* weaponsPage_ = nullptr;
  std::array<QWidget*, controls::kPlainControls.size()> plainControls_{};
  std::array<TrackingFrame*, 6> frames_{};
  std::array<EventLabel*, 17> optionLabels_{};
  std::array<ValueBox*, 17> optionBoxes_{};
  std::array<QCheckBox*, 18> flagBoxes_{};
  EventLabel* landmines_ = nullptr;
  std::array<WeaponRow, modSchemes::kLastSlot + 1> weapons_{};  // by slot; 45 stays empty
  std::array<ValueBox*, 4> editAll_{};
  std::array<EventLabel*, 2> dropLabels_{};

  ModeSwitchBoxes* modeSwitches_ = nullptr;
  commands::LuckyWatcher* luckyWatcher_ = nullptr;      // tmrRandomFoo
  commands::AutoGeneration* autoGeneration_ = nullptr;  // tmrAutoGen

  std::optional<int> activeOption_;
  std::optional<int> activeSlot_;

  bool walking_ = false;  // the keyboard is moving the focus on
  commands::SchemeDocument::StepGroup visits_ = 0;
  const ValueBox* visiting_ = nullptr;  // the box that has the keyboard, if any
  QString dropHint_;                    // the drop labels' caption before any file
  std::array<QString, 2> dropTips_;     // the drop labels' own tooltips
};

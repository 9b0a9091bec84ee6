#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "commands/Launchers.h"
#include "commands/UndoHistory.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "generator/RandomSource.h"
#include "core/SchemeRecord.h"
#include "platform/Shell.h"

class QCheckBox;
class QLabel;
class QMimeData;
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

// What the window starts with: the scheme, and what start-up found of the game's folder.
struct WindowStart {
  modSchemes::SchemeRecord record = modSchemes::defaultRecord();
  bool schemesFolderFound = false;
  std::array<bool, commands::kLaunchers.size()> launcherFound{};  // in the launchers' order
};

// The default scheme in the game's folder as it is now.
WindowStart lookAtGameFolder(const platform::SchemePaths& paths);

// The editor's one window: the current scheme on two pages, "Main options"
// and "Weapons". Every control is named as the rest of the program knows it
// ("txt(3)", "chk(7)", "txtB2(17)", "cmdSave"...) and found with control().
class frmMain : public QWidget {
  Q_OBJECT
 public:
  // Ready to show: the record on display and the controls that start-up found no use for
  // disabled.
  frmMain(const WindowServices& services, const WindowStart& start, QWidget* parent = nullptr);

  modSchemes::SchemeRecord& record() { return record_; }
  const modSchemes::SchemeRecord& record() const { return record_; }
  const QString& currentFileName() const { return currentFileName_; }

  // Puts the whole record into the controls; every control whose value
  // changes writes it back through its own change handling.
  void ShowScheme();
  // Brings the landscape-objects byte into 12..247 and shows it.
  void RefreshLandscapeObjects();
  // Loads a scheme file into the editor, or with nameOnly just makes it the
  // current file. A file that is not a scheme is refused with a message.
  void LoadSchemeFile(const QString& path, bool nameOnly);
  // A drop that carries files loads the first of them.
  void HandleDroppedData(const QMimeData* data);

  template <typename T = QWidget>
  T* control(const QString& objectName) const {
    return findChild<T*>(objectName);
  }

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
  void disableWhatIsMissing(const WindowStart& start);
  // The run-time layout that ends start-up: flat, disabled value boxes and the
  // weapon grid. The pictures come with the first showing of their page.
  void SetUpWindow();

  // One change of the scheme as the user made it. The outermost scope takes
  // the record and file name when it opens and adds the step to the undo
  // history when it closes; the handlers that run inside it (a value written
  // back, a column set) add nothing of their own. A display scope (showing a
  // whole scheme, undo and redo) makes no step at all.
  class ChangeScope {
   public:
    ChangeScope(frmMain& window, commands::UndoHistory::Group group);
    static ChangeScope display(frmMain& window) { return ChangeScope(window); }
    ~ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

   private:
    explicit ChangeScope(frmMain& window);

    frmMain& window_;
    bool records_ = false;
    commands::UndoHistory::Group group_ = commands::UndoHistory::kOwnStep;
    modSchemes::SchemeRecord before_;
    QString nameBefore_;
  };

  void SwitchPage();
  void ShowWeaponPictures();
  void ActivateOptionBox(std::optional<int> index);
  void ActivateWeaponRow(int slot);
  void OptionBoxChanged(int index);
  void WeaponBoxChanged(int slot, int column);
  void EditAllChanged(int column);
  void ResetWeapons();
  void KeepKeyboardFrom(QWidget* control);
  void LandminesReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void ShowLandscapeObjects(std::uint8_t byte);

  void Randomize();
  void SaveAs();
  void FixCurrentScheme();

  void Undo();
  void Redo();
  void ShowState(const commands::SchemeState& state);
  void ShowFileName(const QString& name);
  void ShowDropLabels();
  // The digits typed during one visit of a box are one step.
  void TrackVisits(ValueBox* box);
  commands::UndoHistory::Group StepGroupOf(const ValueBox* box) const;

  WindowServices services_;
  modSchemes::SchemeRecord record_{};
  QString currentFileName_;

  QWidget* mainPage_ = nullptr;
  QWidget* weaponsPage_ = nullptr;
  QRadioButton* mainPageOption_ = nullptr;
  std::array<TrackingFrame*, 6> frames_{};
  std::array<EventLabel*, 17> optionLabels_{};
  std::array<ValueBox*, 17> optionBoxes_{};
  std::array<QCheckBox*, 18> flagBoxes_{};
  EventLabel* landmines_ = nullptr;
  std::array<WeaponRow, modSchemes::kLastSlot + 1> weapons_{};  // by slot; 45 stays empty
  std::array<ValueBox*, 4> editAll_{};
  QPushButton* resetWeapons_ = nullptr;
  QPushButton* randomize_ = nullptr;
  std::array<EventLabel*, 2> dropLabels_{};

  ModeSwitchBoxes* modeSwitches_ = nullptr;
  commands::LuckyWatcher* luckyWatcher_ = nullptr;      // tmrRandomFoo
  commands::AutoGeneration* autoGeneration_ = nullptr;  // tmrAutoGen

  std::optional<int> activeOption_;
  std::optional<int> activeSlot_;

  commands::UndoHistory history_;
  int changeDepth_ = 0;
  commands::UndoHistory::Group visits_ = 0;
  const ValueBox* visiting_ = nullptr;  // the box that has the keyboard, if any
  QString dropHint_;                    // the drop labels' caption before any file
  std::array<QString, 2> dropTips_;     // the drop labels' own tooltips
};

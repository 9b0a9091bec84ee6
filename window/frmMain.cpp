// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>
#include <optional>

#include "commands/Launchers.h"
#include "commands/LuckyWatcher.h"
#include "core/SchemeCode.h"
#include "core/SchemeText.h"
#include "platform/Paths.h"
#include "resources/ZarvelResources.h"
#include "window/CommandStrip.h"
#include "window/ControlTables.h"
#include "window/EventLabel.h"
#include "window/FocusRing.h"
#include "window/GroupFrameStyle.h"
#include "window/IndicatorStyle.h"
#include "window/KeyboardWalk.h"
#include "window/MainOptionsPage.h"
#include "window/PlainControls.h"
#include "window/RandomizeKey.h"
#include "window/Twips.h"
#include "window/WeaponsPage.h"
#include "window/WindowMessages.h"

namespace {

using namespace controls;

constexpr int kMainOptionsPage = 0;
constexpr int kWeaponsPage = 1;

}  // namespace

// The program's own faces: Windows has a bitmap "MS Sans Serif" that would not scale, and
// other systems may have neither classic face.
QFont windowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8.25);
  return font;
}

frmMain::frmMain(commands::SchemeDocument& document, const WindowServices& services,
                 const WindowStart& start, QWidget* parent)
    : QWidget(parent), document_(document), services_(services) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(windowFont());
  setFixedSize(twips::toPixels(kWindowWidth), twips::toPixels(kWindowHeight));
  setWindowIcon(QIcon(QPixmap::fromImage(zarvelPicture(QStringLiteral(":/icon/zarvel.png")))));
  setAcceptDrops(true);

  mainOptions_ = new MainOptionsPage(document_, this);
  weapons_ = new WeaponsPage(document_, this);
  weapons_->hide();
  buildTopStrip(start);
  commands_ = new CommandStrip(document_, services_, start.schemesFolderFound, mainOptions_);
  mainOptions_->setKeyboardHome(commands_->randomizeButton());

  auto* marks = new IndicatorStyle(this);
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
      button->setStyle(marks);
    }
  }
  auto* frames = new GroupFrameStyle(this);
  for (QGroupBox* box : findChildren<QGroupBox*>()) box->setStyle(frames);

  for (EventLabel* label : {mainOptions_->dropLabel(), weapons_->dropLabel()}) {
    connect(label, &EventLabel::clicked, this, [this, label] {
      commands::openSchemesFolder(services_.shell, services_.prompt, services_.paths.schemesFolder,
                                  [label](bool enabled) { label->setEnabled(enabled); });
    });
  }
  buildTabOrders();
  new KeyboardWalk(this, [this]() -> const std::vector<QWidget*>& { return shownTabOrder(); });
  auto* randomizeKey = new RandomizeKey(this, services_.timers);
  connect(randomizeKey, &RandomizeKey::released, commands_, &CommandStrip::Randomize);
  buildActions();
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, &frmMain::showContextMenu);

  auto* watcher = new commands::LuckyWatcher(services_.prompt, services_.source, services_.timers,
                                             &QDateTime::currentDateTime, this);
  watcher->start();

  new FocusRing(this);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void frmMain::buildTopStrip(const WindowStart& start) {
  pageSwitch_ = {makePlain<QRadioButton>(kMainOptions, this),
                 makePlain<QRadioButton>(kWeaponsOption, this)};
  for (QRadioButton* option : pageSwitch_) {
    connect(option, &QRadioButton::toggled, this, &frmMain::switchPage);
  }
  topStrip_ = {makePlain<QPushButton>(kAbout, this), makePlain<QPushButton>(kDuskwin, this),
               makePlain<QPushButton>(kMirkolt, this), makePlain<QPushButton>(kStart, this)};

  platform::Prompt& prompt = services_.prompt;
  connect(topStrip_[0], &QPushButton::clicked, this, [&prompt] { commands::showAbout(prompt); });
  for (std::size_t i = 0; i < commands::kLaunchers.size(); ++i) {
    const commands::Launcher& item = commands::kLaunchers[i];
    auto* button = findChild<QPushButton*>(QLatin1String(item.button), Qt::FindDirectChildrenOnly);
    const QString& path = services_.paths.*item.path;
    connect(button, &QPushButton::clicked, this,
            [this, &path] { commands::launch(services_.shell, services_.prompt, path); });
    if (!start.launcherFound[i]) button->setEnabled(false);
  }
}

// The window's keys, wherever the keyboard is: undo and redo of the scheme, "Save as..." and
// the page switch. Both redo keys everywhere: players move between systems.
void frmMain::buildActions() {
  const auto action = [this](const QString& name, QList<QKeySequence> keys, auto run) {
    auto* made = new QAction(name, this);
    made->setShortcuts(keys);
    made->setShortcutContext(Qt::WindowShortcut);
    made->setShortcutVisibleInContextMenu(true);
    connect(made, &QAction::triggered, this, run);
    addAction(made);
    return made;
  };
  const auto withOwn = [](QKeySequence::StandardKey standard, QList<QKeySequence> own) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : own) {
      if (!keys.contains(key)) keys << key;
    }
    return keys;
  };
  open_ = action(tr("Open..."), QKeySequence::keyBindings(QKeySequence::Open),
                 [this] { openScheme(); });
  copy_ = action(tr("Copy scheme"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                 [this] { copyScheme(); });
  paste_ = action(tr("Paste scheme"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
                  [this] { pasteScheme(); });
  undo_ = action(tr("Undo"), withOwn(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}),
                 [this] { document_.undo(); });
  redo_ = action(tr("Redo"),
                 withOwn(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}),
                 [this] { document_.redo(); });
  saveAs_ = action(tr("Save as..."), QKeySequence::keyBindings(QKeySequence::Save), [this] {
    QPushButton* save = commands_->saveAsButton();
    if (save->isEnabled()) save->click();
  });
  action(tr("Next page"),
         withOwn(QKeySequence::NextChild,
                 {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}),
         [this] { switchPageByKey(); });
  action(tr("Previous page"),
         withOwn(QKeySequence::PreviousChild, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                               QKeySequence(Qt::CTRL | Qt::Key_PageUp)}),
         [this] { switchPageByKey(); });
}

// What the window can do besides its buttons, with the keys for it, where a right click
// finds it: on any control that has no menu of its own.
void frmMain::showContextMenu(const QPoint& at) {
  saveAs_->setEnabled(commands_->saveAsButton()->isEnabled());
  QMenu menu(this);
  menu.addAction(open_);
  menu.addAction(saveAs_);
  menu.addSeparator();
  menu.addAction(copy_);
  menu.addAction(paste_);
  menu.addSeparator();
  menu.addAction(undo_);
  menu.addAction(redo_);
  menu.exec(mapToGlobal(at));
}

void frmMain::openScheme() {
  QString folder = lastFolder_;
  if (folder.isEmpty()) {
    folder = platform::PathFileExists(services_.paths.schemesFolder)
                 ? services_.paths.schemesFolder
                 : QFileInfo(services_.paths.gamePath).absolutePath();
  }
  const std::optional<QString> path = services_.prompt.openFile(
      tr("Open scheme"), folder, {tr("Scheme files (*.wsc)"), tr("All files (*)")});
  if (path) showNotSchemes(loadSchemeFiles({*path}));
}

void frmMain::copyScheme() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(modSchemes::encodeSchemeCode(document_.record())));
}

void frmMain::pasteScheme() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data != nullptr && data->hasUrls()) {
    for (const QUrl& url : data->urls()) {
      if (const std::optional<QString> path = platform::localFileOf(url)) {
        showNotSchemes(loadSchemeFiles({*path}));
        return;
      }
    }
  }
  const QString text = data != nullptr ? data->text() : QString();
  const modSchemes::SchemeTextResult read = modSchemes::readSchemeText(text.toStdString());
  if (!read.record) {
    services_.prompt.message(windowtext::notASchemeTextMessage(read));
    return;
  }
  document_.paste(*read.record);
}

// Each page's controls, then its switch and the buttons above the pages.
void frmMain::buildTabOrders() {
  std::vector<QWidget*>& main = tabOrders_[kMainOptionsPage];
  main = mainOptions_->tabOrder();
  main.insert(main.end(), commands_->tabOrder().begin(), commands_->tabOrder().end());
  main.push_back(pageSwitch_[kMainOptionsPage]);
  std::vector<QWidget*>& weapons = tabOrders_[kWeaponsPage];
  weapons = weapons_->tabOrder();
  weapons.push_back(pageSwitch_[kWeaponsPage]);
  for (std::vector<QWidget*>& order : tabOrders_) {
    order.insert(order.end(), topStrip_.begin(), topStrip_.end());
  }
}

const std::vector<QWidget*>& frmMain::shownTabOrder() const {
  return tabOrders_[pageSwitch_[kMainOptionsPage]->isChecked() ? kMainOptionsPage : kWeaponsPage];
}

void frmMain::switchPage() {
  const bool mainOptions = pageSwitch_[kMainOptionsPage]->isChecked();
  mainOptions_->setVisible(mainOptions);
  weapons_->setVisible(!mainOptions);
}

void frmMain::switchPageByKey() {
  QRadioButton* other =
      pageSwitch_[pageSwitch_[kMainOptionsPage]->isChecked() ? kWeaponsPage : kMainOptionsPage];
  other->setChecked(true);
  other->setFocus(Qt::ShortcutFocusReason);
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void frmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// The first file of a drop loads; a link to a web page names no file, so the first file is
// the first local one.
void frmMain::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  const QMimeData* data = event->mimeData();
  if (data == nullptr || !data->hasUrls()) return;
  for (const QUrl& url : data->urls()) {
    if (const std::optional<QString> path = platform::localFileOf(url)) {
      showNotSchemes(loadSchemeFiles({*path}));
      return;
    }
  }
}

QStringList frmMain::loadSchemeFiles(const QStringList& paths) {
  QStringList refused;
  for (const QString& path : paths) {
    if (document_.load(path)) {
      lastFolder_ = QFileInfo(path).absolutePath();
    } else {
      refused << platform::readableName(QDir::toNativeSeparators(path));
    }
  }
  return refused;
}

void frmMain::showNotSchemes(const QStringList& names) {
  if (!names.isEmpty()) services_.prompt.message(windowtext::notASchemeMessage(names));
}

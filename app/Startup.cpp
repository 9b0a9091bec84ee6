// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "app/Editor.h"
#include "commands/Messages.h"
#include "platform/Paths.h"
#include "window/WindowMessages.h"
#include "window/frmMain.h"

namespace app {

namespace {

// While a box is open, a load would change the scheme under it.
constexpr int kBoxOpenRetryMs = 100;

// The file to open, with its full path: a copy that runs already has a
// current folder of its own.
QString fileArgument(const QStringList& arguments) {
  if (arguments.isEmpty() || arguments.front().isEmpty()) return QString();
  return QDir::toNativeSeparators(platform::absoluteFilePath(arguments.front()));
}

// X11 takes a request to activate a window only with a time no older than the
// last change of focus, and the program learns the current time from the
// answer to its first request: a second request, if needed, carries it.
constexpr int kSecondActivationMs = 50;

void bringToFront(QWidget& window) {
  if (window.isMinimized()) window.showNormal();
  window.raise();
  window.activateWindow();
  QTimer::singleShot(kSecondActivationMs, &window, [&window] {
    if (!window.isActiveWindow()) window.activateWindow();
  });
}

// The message for a file that the running copy did not take.
platform::Message notHandedOverMessage(const QString& file) {
  platform::Message message = commands::warning(commands::joinLines(
      {QCoreApplication::translate("Startup", "Zarvel is running already, but it did not answer:"),
       QString(), platform::readableName(file), QString(),
       QCoreApplication::translate("Startup", "was not opened. Drop it on the running window.")}));
  message.nameLines = {2};
  return message;
}

}  // namespace

Zarvel::Zarvel(std::unique_ptr<platform::SingleInstance> lock, modSchemes::RandomSource* source,
               platform::Prompt& prompt, platform::Timers& timers)
    : lock_(std::move(lock)),
      ownSource_(source ? nullptr
                        : std::make_unique<modSchemes::MersenneSource>(modSchemes::clockSeed())),
      source_(source ? *source : *ownSource_),
      prompt_(prompt),
      handover_(timers),
      refused_(timers) {
  // Files handed over close together are one burst: each loads as it comes, and those
  // that are no scheme are told in one box.
  QObject::connect(&refused_, &platform::HandoverBurst::ended, [this] { tellRefused(); });
}

Zarvel::~Zarvel() = default;

void Zarvel::show() {
  editor_->window.show();
  shown_ = true;
  // After the window has had its first turn on screen.
  QTimer::singleShot(0, &editor_->window, [this] { openWaiting(); });
}

void Zarvel::open(const QString& path, bool toFront) {
  waiting_.push_back({path, toFront});
  openWaiting();
}

void Zarvel::openWaiting() {
  if (!shown_ || waiting_.empty()) return;
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kBoxOpenRetryMs, &editor_->window, [this] { openWaiting(); });
    return;
  }
  while (!waiting_.empty()) {
    const Waiting next = waiting_.front();
    waiting_.pop_front();
    if (next.toFront) bringToFront(editor_->window);
    for (const QString& name : editor_->window.loadSchemeFiles({next.path})) refused_.add(name);
  }
}

void Zarvel::tellRefused() {
  if (QApplication::activeModalWidget() != nullptr) {
    refused_.extend();
    return;
  }
  const platform::HandoverBurst::Names refused = refused_.take();
  prompt_.message(windowtext::notASchemeMessage(refused.kept, refused.more));
}

platform::Message schemesFolderWarning(const QString& schemesFolder) {
  platform::Message message = commands::warning(commands::joinLines(
      {QCoreApplication::translate(
           "Startup", "Warning: schemes folder not found. You will be unable to save any scheme."),
       QString(), schemesFolder, QString(),
       QCoreApplication::translate("Startup",
                                   "- place zarvel.exe into W:A directory and try again")}));
  message.nameLines = {2};
  return message;
}

Started startZarvel(const StartupEnvironment& environment) {
  const QString file = fileArgument(environment.arguments);
  const QString handoverName = platform::handoverName(environment.lockPath);
  auto lock = std::make_unique<platform::SingleInstance>(environment.lockPath);
  if (lock->anotherCopyRunning()) {
    // A second window would be a second copy: the user hears that the file went nowhere.
    if (!file.isEmpty() && !platform::handOver(handoverName, file)) {
      environment.prompt.message(notHandedOverMessage(file));
      return {nullptr, 1};
    }
    return {};
  }

  std::unique_ptr<Zarvel> zarvel(
      new Zarvel(std::move(lock), environment.source, environment.prompt, environment.timers));
  // Listening before the warning below: a file handed over meanwhile waits
  // for the window.
  if (zarvel->lock_->acquired()) {
    if (!zarvel->handover_.listen(handoverName)) {
      qWarning("zarvel: files opened while it runs cannot reach this copy: %s",
               qUtf8Printable(QDir::toNativeSeparators(handoverName)));
    }
    QObject::connect(&zarvel->handover_, &platform::HandoverServer::pathReceived,
                     [z = zarvel.get()](const QString& path) { z->open(path, true); });
  }
  if (!file.isEmpty()) zarvel->waiting_.push_back({file, false});
  const platform::SchemePaths paths = platform::buildPaths(environment.programFolder);
  const WindowStart start = lookAtGameFolder(paths);
  // The warning comes before the window exists: the window's timers start
  // with it, and they must not tick inside the warning's event loop.
  if (!start.schemesFolderFound)
    environment.prompt.message(schemesFolderWarning(paths.schemesFolder));

  zarvel->editor_ = std::make_unique<Editor>(
      WindowServices{zarvel->source_, environment.prompt, environment.shell, paths}, start);
  return {std::move(zarvel), 0};
}

}  // namespace app

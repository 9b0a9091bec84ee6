#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <memory>

#include "support/RecordingShell.h"
#include "support/ScriptedPrompt.h"
#include "window/frmMain.h"

// A full-period linear congruential source over 2^24 states: two draws in a
// row are never equal, so the lucky-number watcher that runs in every window
// stays silent. A copy replays the draws from where it was taken.
class StepSource : public modSchemes::RandomSource {
 public:
  float RandomUnit() override {
    state_ = (state_ * 1664525u + 1013904223u) & 0xFFFFFFu;
    ++taken_;
    return static_cast<float>(state_) / 16777216.0f;
  }
  std::uint64_t taken() const { return taken_; }

 private:
  std::uint32_t state_ = 12345;
  std::uint64_t taken_ = 0;
};

// The window as start-up makes it, in a game folder with everything in place unless a
// test gives its own: default record shown, on screen and active, so that events travel
// the way real ones do.
class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() {
    for (const char* program : {"WA.exe", "#Mirkolt.exe", "_src_Duskwin/duskwin.exe"}) {
      const QString path = fullGame.filePath(QLatin1String(program));
      QDir().mkpath(QFileInfo(path).path());
      QFile(path).open(QIODevice::WriteOnly);
    }
    QDir(fullGame.path()).mkpath(QStringLiteral("User/Schemes"));
  }

  void SetUp() override { open(shell); }

  // Starts the window afresh with what the game folder holds now.
  void open(platform::Shell& withShell) {
    window.reset();
    const platform::SchemePaths paths = platform::buildPaths(programFolder());
    window = std::make_unique<frmMain>(WindowServices{source, prompt, withShell, paths},
                                       lookAtGameFolder(paths));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The cursor stays where the last test left it; a move to the same
    // place reports nothing, so every test starts from the window's corner,
    // where no control lies.
    QTest::mouseMove(window.get(), QPoint(window->width() - 1, window->height() - 1));
  }

  // The game folder the window lives in.
  virtual QString programFolder() const { return fullGame.path(); }
  QString schemesFolder() const { return platform::buildPaths(programFolder()).schemesFolder; }

  template <typename T = QWidget>
  T* get(const QString& name) const {
    T* widget = window->control<T>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  // The pointer moves over a point of a control, as a real mouse does.
  void pointAt(const QWidget* widget, QPoint at) const {
    QTest::mouseMove(window.get(), widget->mapTo(window.get(), at));
  }
  void pointAt(const QWidget* widget) const { pointAt(widget, widget->rect().center()); }
  void pointAt(const QString& name) const { pointAt(get(name)); }

  // Check boxes and option buttons take clicks on their mark and caption only.
  void clickMark(QWidget* button, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::mouseClick(button, Qt::LeftButton, modifiers, QPoint(5, button->height() / 2));
  }
  void showWeaponsPage() const { clickMark(get(QStringLiteral("bOption(1)"))); }
  // Keys as a keyboard sends them: through the window to whatever holds the
  // focus, seen first by the window's own key handling.
  void typeKeys(const char* keys) const {
    for (const char* key = keys; *key != '\0'; ++key) {
      QTest::keyClick(window->windowHandle(), *key);
    }
  }
  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }
  // A drop as the platform delivers it, at a point of the window; false when
  // the window refused the drag.
  bool dropAt(QPoint at, QMimeData* data) const {
    QWindow* handle = window->windowHandle();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    return true;
  }
  bool dropFiles(const QStringList& paths, const QString& over) const {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls.push_back(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    data.setText(paths.join(u'\n'));  // file managers offer the paths as text too
    const QWidget* target = get(over);
    return dropAt(target->mapTo(window.get(), target->rect().center()), &data);
  }

  // Everything a load, a drop or a step of the scheme may change.
  struct Seen {
    modSchemes::SchemeRecord record;
    QString fileName, label1, label2;
    bool operator==(const Seen&) const = default;
  };
  Seen seen() const {
    return {window->record(), window->currentFileName(),
            get<QLabel>(QStringLiteral("Label1"))->text(),
            get<QLabel>(QStringLiteral("Label2"))->text()};
  }

  static QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
  }
  void showMainPage() const { clickMark(get(QStringLiteral("bOption(0)"))); }

  QTemporaryDir fullGame;
  StepSource source;
  testsupport::ScriptedPrompt prompt;
  testsupport::RecordingShell shell;
  std::unique_ptr<frmMain> window;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <cstdint>
#include <memory>

#include "app/Editor.h"
#include "core/SchemeFile.h"
#include "support/ManualTimers.h"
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
    editor.reset();
    const platform::SchemePaths paths = platform::buildPaths(programFolder());
    editor = std::make_unique<app::Editor>(WindowServices{source, prompt, withShell, paths, timers},
                                           lookAtGameFolder(paths));
    window = &editor->window;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The cursor stays where the last test left it; a move to the same
    // place reports nothing, so every test starts from the window's corner,
    // where no control lies.
    QTest::mouseMove(window, QPoint(window->width() - 1, window->height() - 1));
  }

  // The game folder the window lives in.
  virtual QString programFolder() const { return fullGame.path(); }
  QString schemesFolder() const { return platform::buildPaths(programFolder()).schemesFolder; }

  template <typename T = QWidget>
  T* get(const QString& name) const {
    T* widget = window->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  // The pointer moves over a point of a control, as a real mouse does.
  void pointAt(const QWidget* widget, QPoint at) const {
    QTest::mouseMove(window, widget->mapTo(window, at));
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
    return dropAt(target->mapTo(window, target->rect().center()), &data);
  }

  const commands::SchemeDocument& document() const { return editor->document; }

  // The record as a file of it shows when dropped on the window. The file carries the
  // signature every scheme file has, and the copy returned does too.
  modSchemes::SchemeRecord showScheme(modSchemes::SchemeRecord record,
                                      const QString& name = QStringLiteral("shown.wsc")) {
    std::copy_n("SCHM", 4, record.bytes.begin());
    const QString path = files.filePath(name);
    EXPECT_TRUE(modSchemes::writeSchemeFile(platform::toFsPath(path), record,
                                            modSchemes::Durability::Fast));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    EXPECT_TRUE(dropAt(QPoint(window->width() - 1, window->height() - 1), &data));
    return record;
  }

  // Everything a load, a drop or a step of the scheme may change.
  struct Seen {
    modSchemes::SchemeRecord record;
    QString fileName, label1, label2;
    bool operator==(const Seen&) const = default;
  };
  Seen seen() const {
    return {document().record(), document().fileName(),
            get<QLabel>(QStringLiteral("Label1"))->text(),
            get<QLabel>(QStringLiteral("Label2"))->text()};
  }

  // Digits typed into the box of option row i, as a person points at the row, clicks into
  // its box and types.
  void typeIntoOption(int row, const char* digits) {
    pointAt(QStringLiteral("lbl(%1)").arg(row));
    QTest::mouseClick(get(QStringLiteral("txt(%1)").arg(row)), Qt::LeftButton);
    typeKeys(digits);
  }

  // Whether a value box is the active one, which takes typing.
  bool isActive(const QString& name) const { return !get<QLineEdit>(name)->isReadOnly(); }

  static QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
  }
  // The time a released R takes to count passes.
  void letRSettle() const { timers.fire(QStringLiteral("rReleaseSettle")); }
  void showMainPage() const { clickMark(get(QStringLiteral("bOption(0)"))); }

  QTemporaryDir fullGame;
  QTemporaryDir files;  // schemes outside the game's folder
  StepSource source;
  testsupport::ScriptedPrompt prompt;
  testsupport::RecordingShell shell;
  // The window's clock: nothing ticks unless a test says so.
  testsupport::ManualTimers timers;
  std::unique_ptr<app::Editor> editor;
  frmMain* window = nullptr;
};

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "RecordingShell.h"
#include "ScriptedPrompt.h"
#include "ScriptedSource.h"
#include "frmMain.h"

// The window as start-up leaves it: default record shown, set-up done, on
// screen and active, so that events travel the way real ones do.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<frmMain>(WindowServices{
        source, prompt, shell, platform::buildPaths(QStringLiteral("/nonexistent/zarvel"))});
    window->record() = modSchemes::defaultRecord();
    window->ShowScheme();
    window->SetUpWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The cursor stays where the last test left it; a move to the same
    // place reports nothing, so every test starts from the window's corner,
    // where no control lies.
    QTest::mouseMove(window.get(), QPoint(window->width() - 1, window->height() - 1));
  }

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
  void showMainPage() const { clickMark(get(QStringLiteral("bOption(0)"))); }

  testsupport::ScriptedSource source{{0.5f}};
  testsupport::ScriptedPrompt prompt;
  testsupport::RecordingShell shell;
  std::unique_ptr<frmMain> window;
};

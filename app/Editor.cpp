// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "app/Editor.h"

#include <QApplication>
#include <QFont>

#include "app/Caption.h"

namespace app {

namespace {

// Qt's line edits lay out their first text in the application's font, before they take their
// parent's: the window's face stands in for the system's while the controls are made, so that
// no face is loaded for nothing.
class WindowFontWhileBuilding {
 public:
  WindowFontWhileBuilding() : system_(QApplication::font()) { QApplication::setFont(windowFont()); }
  ~WindowFontWhileBuilding() { QApplication::setFont(system_); }
  WindowFontWhileBuilding(const WindowFontWhileBuilding&) = delete;
  WindowFontWhileBuilding& operator=(const WindowFontWhileBuilding&) = delete;

 private:
  QFont system_;
};

frmMain buildWindow(commands::SchemeDocument& document, const WindowServices& services,
                    const WindowStart& start) {
  const WindowFontWhileBuilding building;
  return frmMain(document, services, start);
}

}  // namespace

Editor::Editor(const WindowServices& services, const WindowStart& start)
    : window(buildWindow(document, services, start)) {
  window.setWindowTitle(windowCaption());
}

}  // namespace app

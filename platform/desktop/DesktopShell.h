// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>

#include "platform/Shell.h"

namespace platform {

// The desktop's own handlers: a folder opens in the file manager, any other
// file with its default application. Off Windows a ".exe" runs under the
// given Wine program, and cannot start without one. Never waits; the path
// always travels as a single argument, never through a command shell.
class DesktopShell : public Shell {
 public:
  static QString defaultWine();  // empty when Wine is not installed
  explicit DesktopShell(QString wineProgram = defaultWine());
  OpenResult open(const QString& path, const QString& workingDir) override;

 private:
  QString wine_;
};

}  // namespace platform

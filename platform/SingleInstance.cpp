// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/SingleInstance.h"

#include <QStandardPaths>

namespace platform {

// The lock itself is the system's own: SingleInstancePosix.cpp, SingleInstanceWindows.cpp.

QString SingleInstance::defaultLockPath() {
  // Per user on Linux; on Windows the temp folder is the user's own.
#ifdef Q_OS_WIN
  constexpr auto kFolder = QStandardPaths::TempLocation;
#else
  constexpr auto kFolder = QStandardPaths::RuntimeLocation;
#endif
  return QStandardPaths::writableLocation(kFolder) + QStringLiteral("/zarvel.lock");
}

}  // namespace platform

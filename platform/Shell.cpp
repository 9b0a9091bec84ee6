// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Shell.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/Paths.h"

namespace platform {

bool PathFileExists(const QString& path) {
  if (path.isEmpty()) return false;
#ifdef Q_OS_WIN
  return QFileInfo::exists(path);
#else
  // By the name's own bytes, which QFileInfo would not keep.
  std::error_code ignored;
  return std::filesystem::exists(toFsPath(path), ignored);
#endif
}

}  // namespace platform

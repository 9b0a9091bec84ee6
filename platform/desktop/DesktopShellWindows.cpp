// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <windows.h>

#include <QDir>
#include <shellapi.h>

#include "core/WindowsError.h"
#include "platform/desktop/DesktopShell.h"

namespace platform {

QString DesktopShell::defaultWine() { return {}; }

// The shell, not CreateProcess: a program's compatibility settings and an elevation
// prompt (the game may ask for one) only come that way.
OpenResult DesktopShell::open(const QString& path, const QString& workingDir) {
  const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
  const std::wstring folder = QDir::toNativeSeparators(workingDir).toStdWString();
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpFile = file.c_str();
  info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (::ShellExecuteExW(&info)) return {};
  return OpenResult::failed(QString::fromStdString(modSchemes::windowsErrorText(::GetLastError())));
}

}  // namespace platform

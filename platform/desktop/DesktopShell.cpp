// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/desktop/DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>

#include <QDir>

#include "core/WindowsError.h"
#endif

namespace platform {

QString DesktopShell::defaultWine() {
#ifdef Q_OS_WIN
  return {};
#else
  return QStandardPaths::findExecutable(QStringLiteral("wine"));
#endif
}

DesktopShell::DesktopShell(QString wineProgram) : wine_(std::move(wineProgram)) {}

#ifdef Q_OS_WIN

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

#else

OpenResult DesktopShell::open(const QString& path, const QString& workingDir) {
  const QFileInfo info(path);
  const bool program = !info.isDir() && path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
  if (program) {
    if (wine_.isEmpty()) return OpenResult::failed(QStringLiteral("wine is not installed"));
    if (QProcess::startDetached(wine_, {path}, workingDir)) return {};
    return OpenResult::failed(QStringLiteral("wine could not be started (%1)").arg(wine_));
  }
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return {};
  return OpenResult::failed(QStringLiteral("no program on this system opens it"));
}

#endif

}  // namespace platform

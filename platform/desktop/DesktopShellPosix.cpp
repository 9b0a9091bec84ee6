// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/desktop/DesktopShell.h"

namespace platform {

QString DesktopShell::defaultWine() {
  return QStandardPaths::findExecutable(QStringLiteral("wine"));
}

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

}  // namespace platform

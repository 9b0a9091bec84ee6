#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace platform {

bool PathFileExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

QString DesktopShell::defaultWine() {
#ifdef Q_OS_WIN
  return {};
#else
  return QStandardPaths::findExecutable(QStringLiteral("wine"));
#endif
}

DesktopShell::DesktopShell(QString wineProgram) : wine_(std::move(wineProgram)) {}

bool DesktopShell::open(const QString& path, const QString& workingDir) {
  const QFileInfo info(path);
  const bool program = !info.isDir() && path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
#ifdef Q_OS_WIN
  if (program) return QProcess::startDetached(path, {}, workingDir);
#else
  if (program && !wine_.isEmpty()) return QProcess::startDetached(wine_, {path}, workingDir);
#endif
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace platform

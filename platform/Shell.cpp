#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Paths.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>

#include <QDir>
#endif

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
bool DesktopShell::open(const QString& path, const QString& workingDir) {
  const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
  const std::wstring folder = QDir::toNativeSeparators(workingDir).toStdWString();
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC;
  info.lpFile = file.c_str();
  info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ::ShellExecuteExW(&info) != FALSE;
}

#else

bool DesktopShell::open(const QString& path, const QString& workingDir) {
  const QFileInfo info(path);
  const bool program = !info.isDir() && path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
  if (program && !wine_.isEmpty()) return QProcess::startDetached(wine_, {path}, workingDir);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

#endif

}  // namespace platform

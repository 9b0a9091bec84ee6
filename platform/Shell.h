#pragma once

#include <QString>

namespace platform {

// PathFileExistsA: true for an existing file or folder.
bool PathFileExists(const QString& path);

// ShellExecuteA's default action, shown normally, without waiting: start a
// program, open a folder in the file manager.
class Shell {
 public:
  virtual ~Shell() = default;
  // workingDir empty: the started program inherits ours. Result ignored by
  // the callers, as the launchers report nothing.
  virtual bool open(const QString& path, const QString& workingDir) = 0;
};

// The desktop's own handlers: a folder opens in the file manager, any other
// file with its default application. Off Windows a ".exe" runs under the
// given Wine program when there is one. Never waits; the path always travels
// as a single argument, never through a command shell.
class DesktopShell : public Shell {
 public:
  static QString defaultWine();  // empty when Wine is not installed
  explicit DesktopShell(QString wineProgram = defaultWine());
  bool open(const QString& path, const QString& workingDir) override;

 private:
  QString wine_;
};

}  // namespace platform

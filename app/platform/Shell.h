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

}  // namespace platform

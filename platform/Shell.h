// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <utility>

namespace platform {

// PathFileExistsA: true for an existing file or folder.
bool PathFileExists(const QString& path);

// What came of a start: whether it went ahead and, when it did not, why, in words a
// person reads.
struct OpenResult {
  bool started = true;
  QString failure;

  static OpenResult failed(QString why) { return {false, std::move(why)}; }
  explicit operator bool() const { return started; }
};

// ShellExecuteA's default action, shown normally, without waiting: start a
// program, open a folder in the file manager.
class Shell {
 public:
  virtual ~Shell() = default;
  // workingDir empty: the started program inherits ours.
  [[nodiscard]] virtual OpenResult open(const QString& path, const QString& workingDir) = 0;
};

}  // namespace platform

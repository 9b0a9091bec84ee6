// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <vector>

#include "platform/Shell.h"

namespace testsupport {

// Records every start; each one goes ahead, or fails with `failure` when that is set.
class RecordingShell : public platform::Shell {
 public:
  struct Call {
    QString path;
    QString workingDir;
  };
  platform::OpenResult open(const QString& path, const QString& workingDir) override {
    calls.push_back({path, workingDir});
    if (failure.isEmpty()) return {};
    return platform::OpenResult::failed(failure);
  }
  std::vector<Call> calls;
  QString failure;
};

}  // namespace testsupport

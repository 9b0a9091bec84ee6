#pragma once

#include <QString>
#include <vector>

#include "platform/Shell.h"

namespace testsupport {

class RecordingShell : public platform::Shell {
 public:
  struct Call {
    QString path;
    QString workingDir;
  };
  bool open(const QString& path, const QString& workingDir) override {
    calls.push_back({path, workingDir});
    return true;
  }
  std::vector<Call> calls;
};

}  // namespace testsupport

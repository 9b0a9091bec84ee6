// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The single copy on Linux: a lock file that a copy which died never keeps.
#include <QLockFile>

#include "platform/SingleInstance.h"

namespace platform {

struct SingleInstance::Lock {
  explicit Lock(const QString& path) : file(path) {}
  QLockFile file;
};

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<Lock>(lockPath)) {
  // Age never makes a lock stale; a dead holder does.
  lock_->file.setStaleLockTime(0);
  acquired_ = lock_->file.tryLock(0);
  anotherCopy_ = !acquired_ && lock_->file.error() == QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

}  // namespace platform

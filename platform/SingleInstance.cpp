#include "platform/SingleInstance.h"

#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath)) {
  // Age never makes a lock stale; a dead holder does.
  lock_->setStaleLockTime(0);
  acquired_ = lock_->tryLock(0);
  anotherCopy_ = !acquired_ && lock_->error() == QLockFile::LockFailedError;
}

QString SingleInstance::defaultLockPath() {
#ifdef Q_OS_WIN
  const auto location = QStandardPaths::TempLocation;
#else
  const auto location = QStandardPaths::RuntimeLocation;
#endif
  return QStandardPaths::writableLocation(location) + QStringLiteral("/zarvel.lock");
}

}  // namespace platform

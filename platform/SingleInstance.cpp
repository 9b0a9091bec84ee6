#include "platform/SingleInstance.h"

#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>

#include "platform/WindowsNames.h"
#else
#include <QLockFile>
#endif

namespace platform {

#ifdef Q_OS_WIN

// A named mutex goes with the last handle to it, so a killed copy leaves nothing that
// could stop the next start. Local\ keeps it to the user's session; the per-user temp
// folder in the name keeps two users of one session apart.
struct SingleInstance::Lock {
  HANDLE mutex = nullptr;
  ~Lock() {
    if (mutex != nullptr) ::CloseHandle(mutex);
  }
};

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<Lock>()) {
  const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, lockMutexName(lockPath).c_str());
  const DWORD error = ::GetLastError();
  if (mutex == nullptr) return;
  if (error == ERROR_ALREADY_EXISTS) {
    // Our handle would keep the name alive after the holder ends.
    ::CloseHandle(mutex);
    anotherCopy_ = true;
    return;
  }
  lock_->mutex = mutex;
  acquired_ = true;
}

QString SingleInstance::defaultLockPath() {
  return QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
         QStringLiteral("/zarvel.lock");
}

#else

struct SingleInstance::Lock {
  explicit Lock(const QString& path) : file(path) {}
  QLockFile file;
};

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<Lock>(lockPath)) {
  // Age never makes a lock stale; a dead holder does.
  lock_->file.setStaleLockTime(0);
  acquired_ = lock_->file.tryLock(0);
  anotherCopy_ = !acquired_ && lock_->file.error() == QLockFile::LockFailedError;
}

QString SingleInstance::defaultLockPath() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
         QStringLiteral("/zarvel.lock");
}

#endif

SingleInstance::~SingleInstance() = default;

}  // namespace platform

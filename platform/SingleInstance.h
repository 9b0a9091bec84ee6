#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace platform {

// One running copy per user. The lock is held for the object's life and is
// taken over when its holder died without releasing it.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = defaultLockPath());
  bool acquired() const { return acquired_; }
  // Only a lock held by a live copy counts: when the lock cannot be made at
  // all (no such folder, no permission) the program runs rather than vanish.
  bool anotherCopyRunning() const { return anotherCopy_; }
  static QString defaultLockPath();

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
  bool anotherCopy_ = false;
};

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <memory>

namespace platform {

// One running copy per user. The lock is held for the object's life; a holder
// that died never keeps it, whatever process id the system hands out next.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = defaultLockPath());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  bool acquired() const { return acquired_; }
  // Only a lock held by a live copy counts: when the lock cannot be made at
  // all (no such folder, no permission) the program runs rather than vanish.
  bool anotherCopyRunning() const { return anotherCopy_; }
  // Names the lock: a file on Unix; on Windows the name of a mutex made from it.
  static QString defaultLockPath();

 private:
  struct Lock;  // the system's own form of the lock
  std::unique_ptr<Lock> lock_;
  bool acquired_ = false;
  bool anotherCopy_ = false;
};

}  // namespace platform

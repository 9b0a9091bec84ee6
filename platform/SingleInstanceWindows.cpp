// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The single copy on Windows: a per-user named mutex (Wine reuses process ids, so a lock
// file naming one would not do).
#include <windows.h>

#include "core/WindowsHandle.h"
#include "platform/SingleInstance.h"
#include "platform/WindowsNames.h"

namespace platform {

// A named mutex goes with the last handle to it, so a killed copy leaves nothing that
// could stop the next start. Local\ keeps it to the user's session; the per-user temp
// folder in the name keeps two users of one session apart.
struct SingleInstance::Lock {
  modSchemes::Handle mutex;
};

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<Lock>()) {
  modSchemes::Handle mutex(::CreateMutexW(nullptr, FALSE, lockMutexName(lockPath).c_str()));
  const DWORD error = ::GetLastError();
  if (!mutex) return;
  // Our handle would keep the name alive after the holder ends: it closes here.
  if (error == ERROR_ALREADY_EXISTS) {
    anotherCopy_ = true;
    return;
  }
  lock_->mutex = std::move(mutex);
  acquired_ = true;
}

SingleInstance::~SingleInstance() = default;

}  // namespace platform

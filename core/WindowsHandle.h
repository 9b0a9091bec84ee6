// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

// Windows only: include it from files that CMake compiles for Windows alone.

#include <windows.h>

#include <utility>

namespace modSchemes {

// A handle the system gave, closed with its owner. Both of the system's ways of saying
// "no handle" (nullptr from CreateEventW or CreateMutexW, INVALID_HANDLE_VALUE from
// CreateFileW or CreateNamedPipeW) count as none.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(normal(handle)) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& other) noexcept : handle_(other.release()) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != nullptr; }
  explicit operator bool() const { return valid(); }

  void reset(HANDLE handle = nullptr) {
    close();
    handle_ = normal(handle);
  }
  // Gives the handle up without closing it.
  HANDLE release() { return std::exchange(handle_, nullptr); }
  // False when the system could not close it (a write it had kept back may have failed).
  bool close() {
    if (!valid()) return true;
    return ::CloseHandle(release()) != 0;
  }

 private:
  static HANDLE normal(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

  HANDLE handle_ = nullptr;
};

}  // namespace modSchemes

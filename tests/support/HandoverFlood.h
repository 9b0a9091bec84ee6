// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

// Senders by the hundred against a hand-over server that runs on the test's own thread,
// and the process's memory as the system counts it.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
// after windows.h, whose types it uses
#include <psapi.h>

#include "platform/WindowsNames.h"
#else
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#endif

namespace testsupport {

// Under AddressSanitizer what is freed stays resident for a while: the process's memory
// then tells nothing of the program's.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentMemoryCounts = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kResidentMemoryCounts = false;
#else
inline constexpr bool kResidentMemoryCounts = true;
#endif
#else
inline constexpr bool kResidentMemoryCounts = true;
#endif

// The process's resident memory, in bytes: /proc on Linux, the working set on Windows.
inline qint64 residentBytes() {
#ifdef Q_OS_WIN
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return static_cast<qint64>(counters.WorkingSetSize);
#else
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return 1024 * std::atoll(line.c_str() + 6);
  }
  return -1;
#endif
}

// Senders that connect one after another on a thread of their own, each as soon as the
// server takes it, each sending `message` and then closing or, with `hang`, staying
// connected until the flood is destroyed.
class Flood {
 public:
  Flood(const QString& name, int senders, QByteArray message, bool hang)
      : message_(std::move(message)), hang_(hang) {
#ifdef Q_OS_WIN
    pipe_ = platform::handoverPipeName(name);
#else
    // Each held sender is a descriptor of this process.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const auto needed = static_cast<rlim_t>(senders + 256);
    if (hang && limit.rlim_cur < needed && limit.rlim_max >= needed) {
      limit.rlim_cur = needed;
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    const QByteArray path = QFile::encodeName(name);
    address_.sun_family = AF_UNIX;
    std::memcpy(address_.sun_path, path.constData(),
                std::min(sizeof address_.sun_path - 1, static_cast<std::size_t>(path.size())));
#endif
    thread_ = std::thread([this, senders] { run(senders); });
  }
  ~Flood() {
    stop_ = true;
    thread_.join();
    for (const auto connection : held_) closeConnection(connection);
  }
  Flood(const Flood&) = delete;
  Flood& operator=(const Flood&) = delete;

  // How many have sent their message so far; all of them once done() holds.
  int sent() const { return sent_; }
  bool done() const { return done_; }

 private:
#ifdef Q_OS_WIN
  using Connection = HANDLE;
  std::optional<Connection> connect() {
    while (!stop_) {
      const HANDLE pipe =
          ::CreateFileW(pipe_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      if (pipe != INVALID_HANDLE_VALUE) return pipe;
      if (::GetLastError() != ERROR_PIPE_BUSY) return std::nullopt;
      // Waits for the server's next instance, and looks at `stop_` now and then.
      ::WaitNamedPipeW(pipe_.c_str(), 100);
    }
    return std::nullopt;
  }
  void send(Connection pipe) {
    DWORD written = 0;
    ::WriteFile(pipe, message_.constData(), static_cast<DWORD>(message_.size()), &written, nullptr);
  }
  static void closeConnection(Connection pipe) { ::CloseHandle(pipe); }
#else
  using Connection = int;
  std::optional<Connection> connect() {
    while (!stop_) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd < 0) return std::nullopt;
      // A full queue: connect waits for room, and `stop_` is looked at now and then.
      const timeval wait{0, 100 * 1000};
      ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) == 0) {
        return fd;
      }
      const int error = errno;
      ::close(fd);
      if (error != EAGAIN && error != EINTR && error != ETIMEDOUT) return std::nullopt;
    }
    return std::nullopt;
  }
  void send(Connection fd) {
    [[maybe_unused]] const ssize_t count =
        ::send(fd, message_.constData(), static_cast<std::size_t>(message_.size()),
               MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  static void closeConnection(Connection fd) { ::close(fd); }
#endif

  void run(int senders) {
    for (int i = 0; i < senders && !stop_; ++i) {
      const std::optional<Connection> connection = connect();
      if (!connection) break;
      send(*connection);
      if (hang_) {
        held_.push_back(*connection);
      } else {
        closeConnection(*connection);
      }
      ++sent_;
    }
    done_ = true;
  }

  const QByteArray message_;
  const bool hang_;
#ifdef Q_OS_WIN
  std::wstring pipe_;
#else
  sockaddr_un address_{};
#endif
  std::vector<Connection> held_;
  std::atomic<int> sent_{0};
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testsupport

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// Floods a running editor's hand-over socket with senders of the same user that connect,
// send garbage and hang; then, if asked, hands a real path over and waits until the editor
// has read it to the end (it closes its end then). Linux only.
//   zarvel_handover_flood SOCKET [--senders N] [--bytes N] [--connect-ms MS] [--hold-ms MS]
//                         [--real PATH] [--give-up-ms MS]
// Prints "held N", "real received in MS ms" or "real not received", and with --give-up-ms
// "gave up in MS ms" (platform::handOver against a socket nobody listens on).
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/Handover.h"

namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

int connectTo(const sockaddr_un& address) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Sends `message`, ends it, and waits until the editor closes its end: it does so once it
// has read the message to its end.
bool handOverAndWatch(const sockaddr_un& address, const std::string& message, long limitMs) {
  const auto start = Clock::now();
  int fd = -1;
  while (fd < 0) {
    fd = connectTo(address);
    if (fd >= 0) break;
    if (errno != EAGAIN && errno != ECONNREFUSED && errno != ENOENT) return false;
    if (msSince(start) >= limitMs) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::size_t sent = 0;
  while (sent < message.size()) {
    const ssize_t count = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
    if (count > 0) {
      sent += static_cast<std::size_t>(count);
      continue;
    }
    if (errno != EAGAIN && errno != EINTR) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::shutdown(fd, SHUT_WR);
  bool read = false;
  for (;;) {
    const long left = limitMs - msSince(start);
    if (left <= 0) break;
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(left)) <= 0) break;
    char byte;
    const ssize_t got = ::recv(fd, &byte, 1, 0);
    if (got == 0 || (got < 0 && errno == ECONNRESET)) {
      read = true;
      break;
    }
    if (got < 0 && errno != EAGAIN && errno != EINTR) break;
  }
  ::close(fd);
  return read && sent == message.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SOCKET [options]\n", argv[0]);
    return 2;
  }
  const std::string socketPath = argv[1];
  int senders = 1500;
  std::size_t bytes = 64 * 1024;
  long connectMs = 2000, holdMs = 0, giveUpMs = -1;
  std::string real;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const char* value = argv[i + 1];
    if (option == "--senders")
      senders = std::atoi(value);
    else if (option == "--bytes")
      bytes = static_cast<std::size_t>(std::atol(value));
    else if (option == "--connect-ms")
      connectMs = std::atol(value);
    else if (option == "--hold-ms")
      holdMs = std::atol(value);
    else if (option == "--real")
      real = value;
    else if (option == "--give-up-ms")
      giveUpMs = std::atol(value);
    else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (giveUpMs >= 0) {
    const auto start = Clock::now();
    const bool handed = platform::handOver(QString::fromStdString(socketPath + ".nobody"),
                                           QStringLiteral("/a.wsc"), static_cast<int>(giveUpMs));
    std::printf("gave up in %ld ms%s\n", msSince(start), handed ? " (but it was taken?)" : "");
    return handed ? 1 : 0;
  }

  rlimit many{static_cast<rlim_t>(senders + 64), static_cast<rlim_t>(senders + 64)};
  ::setrlimit(RLIMIT_NOFILE, &many);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socketPath.size() >= sizeof address.sun_path) return 2;
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());

  std::vector<char> junk(bytes, 'x');
  if (!junk.empty()) junk[0] = '/';
  std::vector<int> held;
  const auto start = Clock::now();
  // As many as the editor lets in within the time: a persistent sender tries again.
  while (static_cast<int>(held.size()) < senders && msSince(start) < connectMs) {
    const int fd = connectTo(address);
    if (fd < 0) {
      if (errno != EAGAIN) break;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      continue;
    }
    std::size_t sent = 0;
    while (sent < junk.size()) {
      const ssize_t count = ::send(fd, junk.data() + sent, junk.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) break;
      sent += static_cast<std::size_t>(count);
    }
    held.push_back(fd);
  }
  std::printf("held %zu\n", held.size());
  std::fflush(stdout);

  int status = 0;
  if (!real.empty()) {
    const auto realStart = Clock::now();
    if (handOverAndWatch(address, real, 3000)) {
      std::printf("real received in %ld ms\n", msSince(realStart));
    } else {
      std::printf("real not received\n");
      status = 1;
    }
  }
  std::fflush(stdout);
  if (holdMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
  for (const int fd : held) ::close(fd);
  return status;
}

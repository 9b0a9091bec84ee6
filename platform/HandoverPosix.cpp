// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The hand-over on Linux: a local socket in the user's own runtime folder that takes
// messages from its own user only.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Handover.h"
#include "platform/HandoverParts.h"
#include "platform/Paths.h"

namespace platform {

using handover::remainingMs;

namespace {

// A descriptor closed with its owner, or sooner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The socket's address, or nothing for a name too long to be one.
std::optional<sockaddr_un> socketAddress(const QString& name) {
  const QByteArray bytes = toPathBytes(name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) {
    return std::nullopt;
  }
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return address;
}

const sockaddr* asSockaddr(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

// The folder keeps other users out; the sender's own word on who it is keeps out
// whatever got past it.
bool sentByThisUser(int connection) {
  ucred sender{};
  socklen_t size = sizeof sender;
  return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &sender, &size) == 0 &&
         size == sizeof sender && sender.uid == ::geteuid();
}

bool outOfDescriptors(int error) {
  return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

// One sender's connection.
class SocketSender : public handover::Sender {
 public:
  explicit SocketSender(int connection) : connection_(connection) {}

  handover::Progress read() override {
    char buffer[4096];
    for (;;) {
      const auto most = std::min<qsizetype>(sizeof buffer, message.room());
      const ssize_t count = ::read(connection_.get(), buffer, static_cast<std::size_t>(most));
      if (count > 0) {
        if (!message.append(buffer, count)) return handover::Progress::Dropped;
      } else if (count == 0) {
        return handover::Progress::Whole;
      } else if (errno != EINTR) {
        return errno == EAGAIN || errno == EWOULDBLOCK ? handover::Progress::Sending
                                                       : handover::Progress::Dropped;
      }
    }
  }

  void watch(std::function<void()> more) override {
    notifier_ = std::make_unique<QSocketNotifier>(connection_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, std::move(more));
  }

  void close() override {
    // The notifier may be the caller: it goes with this object.
    if (notifier_) notifier_->setEnabled(false);
    connection_.reset();
  }

 private:
  Descriptor connection_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Connections taken each time the socket calls: the event loop runs between them.
constexpr int kAcceptsAtOnce = 64;

}  // namespace

struct HandoverServer::Listener {
  Listener(HandoverServer& server, Timers& timers, int fd) : socket(fd), places(server, timers) {
    retry.setSingleShot(true);
    QObject::connect(&retry, &QTimer::timeout, [this] { notifier->setEnabled(true); });
  }
  ~Listener() {
    notifier.reset();
    if (!path.isEmpty()) ::unlink(path.constData());
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  void takeWaiting() {
    for (int taken = 0; taken < kAcceptsAtOnce; ++taken) {
      const int connection =
          ::accept4(socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (connection < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Until a descriptor is free again the socket would call every turn of the loop.
        if (outOfDescriptors(errno)) {
          notifier->setEnabled(false);
          retry.start(backoff.next());
        }
        return;
      }
      backoff.reset();
      if (!sentByThisUser(connection)) {
        ::close(connection);
        continue;
      }
      places.take(std::make_unique<SocketSender>(connection));
    }
  }

  Descriptor socket;
  QByteArray path;
  std::unique_ptr<QSocketNotifier> notifier;
  // Takes senders again after the process ran out of descriptors.
  QTimer retry;
  handover::Backoff backoff;
  handover::Places places;
};

HandoverServer::HandoverServer(Timers& timers, QObject* parent)
    : QObject(parent), timers_(timers) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString& name) {
  const std::optional<sockaddr_un> address = socketAddress(name);
  if (!address) return false;
  auto listener = std::make_unique<Listener>(
      *this, timers_, ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int fd = listener->socket.get();
  if (fd < 0) return false;
  // Only a copy that died leaves a socket behind while nobody holds the lock.
  ::unlink(address->sun_path);
  if (::bind(fd, asSockaddr(*address), sizeof *address) != 0) return false;
  listener->path = address->sun_path;
  // A long queue: senders are taken as fast as they come, and the user's own never finds
  // it full behind a flood.
  if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    return false;
  }
  Listener* l = listener.get();
  l->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(l->notifier.get(), &QSocketNotifier::activated, this, [l] { l->takeWaiting(); });
  listener_ = std::move(listener);
  return true;
}

namespace handover {

namespace {

// How long a sender pauses before it tries again to reach a copy that is busy or not
// listening yet.
constexpr unsigned long kConnectRetryMs = 5;

enum class Sent { Whole, Refused, Failed };

// Sends the message on a connected socket, waiting for room at most until the deadline.
Sent sendWhole(int fd, const QByteArray& message, const QDeadlineTimer& deadline) {
  qsizetype sent = 0;
  while (sent < message.size()) {
    const ssize_t count = ::send(fd, message.constData() + sent,
                                 static_cast<std::size_t>(message.size() - sent), MSG_NOSIGNAL);
    if (count > 0) {
      sent += count;
      continue;
    }
    if (errno == EINTR) continue;
    // Let go before the message was whole: the running copy took none of it.
    if (errno == EPIPE || errno == ECONNRESET) return Sent::Refused;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return Sent::Failed;
    pollfd entry{fd, POLLOUT, 0};
    if (::poll(&entry, 1, remainingMs(deadline)) <= 0) return Sent::Failed;
  }
  return Sent::Whole;
}

}  // namespace

bool sendMessage(const QString& name, const QByteArray& message, const QDeadlineTimer& deadline) {
  const std::optional<sockaddr_un> address = socketAddress(name);
  if (!address) return false;
  for (;;) {
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.valid()) return false;
    if (::connect(socket.get(), asSockaddr(*address), sizeof *address) == 0) {
      // Closing ends the message.
      const Sent sent = sendWhole(socket.get(), message, deadline);
      if (sent != Sent::Refused) return sent == Sent::Whole;
    } else if (errno != ENOENT && errno != ECONNREFUSED && errno != EAGAIN && errno != EINTR) {
      // Anything but a copy that does not listen yet, or a full queue.
      return false;
    }
    if (deadline.hasExpired()) return false;
    QThread::msleep(std::min<unsigned long>(remainingMs(deadline), kConnectRetryMs));
  }
}

}  // namespace handover

}  // namespace platform

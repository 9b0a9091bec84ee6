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
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/Handover.h"
#include "platform/HandoverParts.h"
#include "platform/Paths.h"

namespace platform {

using handover::remainingMs;

namespace {

// Without a descriptor to spare (or kernel memory), taking senders pauses this long unless
// one of ours is dropped first.
constexpr int kOutOfDescriptorsRetryMs = 200;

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

// Whether a sender waits in the queue of the listening socket.
bool senderWaiting(int listening) {
  pollfd entry{listening, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, 0);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && (entry.revents & POLLIN) != 0;
}

class Incoming;

// The listening socket and the senders it serves.
struct Gate {
  Gate(HandoverServer* owner, int fd) : server(owner), socket(fd) {}
  ~Gate();
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  void takeWaiting();
  void dropped(Incoming* sender);
  void pause();
  void makeRoom();
  void reap();

  HandoverServer* server;
  Descriptor socket;
  QByteArray path;
  std::unique_ptr<QSocketNotifier> notifier;
  // Starts taking senders again after the process ran out of descriptors.
  QTimer retry;
  // While every place is taken: drops senders that have had their chance.
  QTimer shed;
  // Deletes dropped senders from the event loop, inside a modal box's loop too.
  QTimer reaper;
  std::vector<Incoming*> served;
  std::vector<Incoming*> droppedSenders;
};

// One sender's message, read as it comes; dropped at the first thing wrong. Its
// descriptor and buffer go back the moment it is dropped; the listener deletes the rest.
class Incoming : public QObject {
 public:
  Incoming(int connection, Gate& listener)
      : listener_(listener), connection_(connection), notifier_(connection, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &Incoming::read);
    // The cut-off is this object's own timer: it cannot outlive it.
    cutOff_.setSingleShot(true);
    connect(&cutOff_, &QTimer::timeout, this, &Incoming::drop);
    cutOff_.start(kHandoverReceiveMs);
    age_.start();
  }

  qint64 ageMs() const { return age_.elapsed(); }

  void drop() {
    if (!connection_.valid()) return;
    notifier_.setEnabled(false);
    cutOff_.stop();
    connection_.reset();
    bytes_ = QByteArray();
    listener_.dropped(this);
  }

 private:
  void read() {
    char buffer[16 * 1024];
    for (;;) {
      const ssize_t count = ::read(connection_.get(), buffer, sizeof buffer);
      if (count > 0) {
        bytes_.append(buffer, count);
        if (bytes_.size() > kHandoverLimit) return drop();
      } else if (count == 0) {
        // The sender has closed: its message is whole.
        const std::optional<QString> path = handoverPath(bytes_);
        drop();
        // From the event loop, not from here: what the path starts may run an event
        // loop of its own.
        if (path) {
          HandoverServer* server = listener_.server;
          QMetaObject::invokeMethod(
              server, [server, path = *path] { emit server->pathReceived(path); },
              Qt::QueuedConnection);
        }
        return;
      } else if (errno != EINTR) {
        if (errno != EAGAIN && errno != EWOULDBLOCK) drop();
        return;
      }
    }
  }

  Gate& listener_;
  Descriptor connection_;
  QSocketNotifier notifier_;
  QTimer cutOff_;
  QElapsedTimer age_;
  QByteArray bytes_;
};

Gate::~Gate() {
  notifier.reset();
  for (Incoming* sender : served) delete sender;
  for (Incoming* sender : droppedSenders) delete sender;
  if (!path.isEmpty()) ::unlink(path.constData());
}

void Gate::takeWaiting() {
  while (served.size() < static_cast<std::size_t>(kHandoverSenders)) {
    const int connection = ::accept4(socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      // Until a descriptor is free again the socket would call every turn of the loop.
      if (outOfDescriptors(errno)) {
        pause();
        retry.start(kOutOfDescriptorsRetryMs);
      }
      return;
    }
    if (!sentByThisUser(connection)) {
      ::close(connection);
      continue;
    }
    served.push_back(new Incoming(connection, *this));
  }
  // Every place is taken: the rest wait in the queue.
  pause();
  shed.start(kHandoverBusyMs);
}

void Gate::pause() { notifier->setEnabled(false); }

void Gate::dropped(Incoming* sender) {
  served.erase(std::remove(served.begin(), served.end(), sender), served.end());
  droppedSenders.push_back(sender);
  reaper.start(0);
  retry.stop();
  if (served.size() < static_cast<std::size_t>(kHandoverSenders)) shed.stop();
  notifier->setEnabled(true);
}

void Gate::makeRoom() {
  if (served.size() < static_cast<std::size_t>(kHandoverSenders)) return;
  if (senderWaiting(socket.get())) {
    // Copied: each drop changes the list.
    const std::vector<Incoming*> now = served;
    for (Incoming* sender : now) {
      if (sender->ageMs() >= kHandoverBusyMs) sender->drop();
    }
  }
  if (served.size() >= static_cast<std::size_t>(kHandoverSenders)) shed.start(kHandoverBusyMs);
}

void Gate::reap() {
  std::vector<Incoming*> gone;
  gone.swap(droppedSenders);
  for (Incoming* sender : gone) delete sender;
}

}  // namespace

struct HandoverServer::Listener : Gate {
  using Gate::Gate;
};

HandoverServer::HandoverServer(QObject* parent) : QObject(parent) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString& name) {
  const std::optional<sockaddr_un> address = socketAddress(name);
  if (!address) return false;
  auto listener = std::make_unique<Listener>(
      this, ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int fd = listener->socket.get();
  if (fd < 0) return false;
  // Only a copy that died leaves a socket behind while nobody holds the lock.
  ::unlink(address->sun_path);
  if (::bind(fd, asSockaddr(*address), sizeof *address) != 0) return false;
  listener->path = address->sun_path;
  if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kHandoverSenders) != 0) {
    return false;
  }
  Listener* l = listener.get();
  l->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(l->notifier.get(), &QSocketNotifier::activated, this, [l] { l->takeWaiting(); });
  l->retry.setSingleShot(true);
  connect(&l->retry, &QTimer::timeout, this, [l] { l->notifier->setEnabled(true); });
  l->shed.setSingleShot(true);
  connect(&l->shed, &QTimer::timeout, this, [l] { l->makeRoom(); });
  l->reaper.setSingleShot(true);
  connect(&l->reaper, &QTimer::timeout, this, [l] { l->reap(); });
  listener_ = std::move(listener);
  return true;
}

namespace handover {

namespace {

// Waits until `fd` can take more, at most until the deadline.
bool waitWritable(int fd, const QDeadlineTimer& deadline) {
  pollfd entry{fd, POLLOUT, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, remainingMs(deadline));
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && (entry.revents & POLLOUT) != 0;
}

}  // namespace

bool sendMessage(const QString& name, const QByteArray& message, const QDeadlineTimer& deadline) {
  const std::optional<sockaddr_un> address = socketAddress(name);
  if (!address) return false;
  for (;;) {
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.valid()) return false;
    if (::connect(socket.get(), asSockaddr(*address), sizeof *address) == 0) {
      qsizetype sent = 0;
      while (sent < message.size()) {
        const ssize_t count = ::send(socket.get(), message.constData() + sent,
                                     static_cast<std::size_t>(message.size() - sent), MSG_NOSIGNAL);
        if (count > 0) {
          sent += count;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
          if (!waitWritable(socket.get(), deadline)) return false;
        } else if (errno != EINTR) {
          return false;
        }
      }
      // Closing ends the message.
      return true;
    }
    // No socket yet, or a full queue: the running copy may have the lock and not listen
    // yet, or be busy.
    if (errno != ENOENT && errno != ECONNREFUSED && errno != EAGAIN && errno != EINTR) {
      return false;
    }
    if (deadline.hasExpired()) return false;
    QThread::msleep(static_cast<unsigned long>(std::min(remainingMs(deadline), 50)));
  }
}

}  // namespace handover

}  // namespace platform

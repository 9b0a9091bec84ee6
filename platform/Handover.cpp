#include "platform/Handover.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

#include "platform/Paths.h"

#ifdef Q_OS_WIN
#include <windows.h>
// after windows.h, whose types it uses
#include <sddl.h>

#include <QWinEventNotifier>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/WindowsNames.h"
#else
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#endif

namespace platform {

std::optional<QString> handoverPath(const QByteArray& message) {
  if (message.isEmpty() || message.size() > kHandoverLimit || message.contains('\0')) {
    return std::nullopt;
  }
  const std::optional<QString> path = fromPathBytes(message);
  // A ":" path names Qt's own resources, not a file.
  if (!path || !QDir::isAbsolutePath(*path) || path->startsWith(u':')) return std::nullopt;
  return path;
}

namespace {

int remainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// Sends a well-formed message to the copy listening under `name`, in the system's own way.
bool sendMessage(const QString& name, const QByteArray& message, const QDeadlineTimer& deadline);

}  // namespace

QString handoverName(const QString& lockPath) {
  const QFileInfo lock(lockPath);
  return lock.absolutePath() + u'/' + lock.completeBaseName() + QStringLiteral(".socket");
}

#ifdef Q_OS_WIN

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

OwnedHandle own(HANDLE handle) {
  return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct LocalFreer {
  void operator()(void* memory) const { ::LocalFree(memory); }
};
using LocalMemory = std::unique_ptr<void, LocalFreer>;

// Grants the pipe to the user who runs the copy and to nobody else.
LocalMemory userOnlyDescriptor() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  const OwnedHandle ownedToken(token);
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<std::byte> user(size);
  if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size)) return {};
  wchar_t* sid = nullptr;
  if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) {
    return {};
  }
  const LocalMemory ownedSid(sid);
  const std::wstring sddl = L"D:P(A;;GA;;;" + std::wstring(sid) + L")";
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
    return {};
  }
  return LocalMemory(descriptor);
}

// One instance of the pipe: it waits for a sender, then reads the sender's message as
// it comes. The system's work ends through the event, seen on the event loop.
class Instance : public QObject {
 public:
  Instance(OwnedHandle pipe, OwnedHandle event, HandoverServer* server, QObject* parent,
           std::function<void()> taken)
      : QObject(parent),
        pipe_(std::move(pipe)),
        event_(std::move(event)),
        notifier_(event_.get()),
        server_(server),
        taken_(std::move(taken)) {
    overlapped_.hEvent = event_.get();
    connect(&notifier_, &QWinEventNotifier::activated, this, [this] { completed(); });
  }

  ~Instance() override {
    notifier_.setEnabled(false);
    // The system writes into overlapped_ and bytes_ until the operation has ended.
    if (pending_) {
      DWORD count = 0;
      ::CancelIoEx(pipe_.get(), &overlapped_);
      ::GetOverlappedResult(pipe_.get(), &overlapped_, &count, TRUE);
    }
  }

  // False when no sender can come to this instance.
  bool waitForSender() {
    if (::ConnectNamedPipe(pipe_.get(), &overlapped_)) {
      pending_ = true;
      return true;
    }
    switch (::GetLastError()) {
      case ERROR_IO_PENDING:
        pending_ = true;
        return true;
      // The sender came before we asked; one that has closed since may have left a
      // whole message.
      case ERROR_PIPE_CONNECTED:
      case ERROR_NO_DATA:
        connected();
        return true;
      default:
        return false;
    }
  }

 private:
  void completed() {
    DWORD count = 0;
    const bool done = ::GetOverlappedResult(pipe_.get(), &overlapped_, &count, FALSE);
    const DWORD error = done ? ERROR_SUCCESS : ::GetLastError();
    if (error == ERROR_IO_INCOMPLETE) return;
    pending_ = false;
    if (!reading_) {
      if (done) {
        connected();
      } else {
        taken_();
        finish(false);
      }
      return;
    }
    if (!done) {
      finish(error == ERROR_BROKEN_PIPE);
      return;
    }
    received_ += count;
    if (received_ > kHandoverLimit) {
      finish(false);
    } else {
      read();
    }
  }

  void connected() {
    reading_ = true;
    taken_();
    bytes_.resize(kHandoverLimit + 1);
    QTimer::singleShot(kHandoverReceiveMs, this, [this] { finish(false); });
    read();
  }

  void read() {
    const auto room = static_cast<DWORD>(bytes_.size() - received_);
    if (::ReadFile(pipe_.get(), bytes_.data() + received_, room, nullptr, &overlapped_)) {
      pending_ = true;
      return;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_IO_PENDING) {
      pending_ = true;
    } else {
      // A broken pipe is the sender's close: the end of its message.
      finish(error == ERROR_BROKEN_PIPE);
    }
  }

  void finish(bool closedBySender) {
    if (finished_) return;
    finished_ = true;
    notifier_.setEnabled(false);
    if (closedBySender) {
      if (const auto path = handoverPath(bytes_.left(received_))) emit server_->pathReceived(*path);
    }
    deleteLater();
  }

  OwnedHandle pipe_;
  OwnedHandle event_;
  QWinEventNotifier notifier_;
  OVERLAPPED overlapped_{};
  HandoverServer* server_;
  std::function<void()> taken_;
  QByteArray bytes_;
  qsizetype received_ = 0;
  bool pending_ = false;
  bool reading_ = false;
  bool finished_ = false;
};

}  // namespace

struct HandoverServer::Listener {
  HandoverServer* server;
  std::wstring name;
  LocalMemory descriptor;
  QObject instances;  // last, so they go before what their callbacks use

  // Makes an instance for the next sender. While none of ours is open it must be the
  // first under the name, so that nobody else holds the name.
  bool open(bool first) {
    SECURITY_ATTRIBUTES attributes{static_cast<DWORD>(sizeof attributes), descriptor.get(), FALSE};
    const DWORD access =
        PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
    const DWORD mode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS;
    // Room for a whole message: a sender never waits for our reading.
    OwnedHandle pipe = own(::CreateNamedPipeW(name.c_str(), access, mode, PIPE_UNLIMITED_INSTANCES,
                                              0, kHandoverLimit, 0, &attributes));
    OwnedHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!pipe || !event) return false;
    auto* instance = new Instance(std::move(pipe), std::move(event), server, &instances,
                                  [this] { next(true); });
    if (instance->waitForSender()) return true;
    delete instance;
    return false;
  }

  void next(bool oursOpen) {
    if (!open(!oursOpen)) QTimer::singleShot(1000, &instances, [this] { next(false); });
  }
};

HandoverServer::HandoverServer(QObject* parent) : QObject(parent) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString& name) {
  auto listener = std::make_unique<Listener>();
  listener->server = this;
  listener->name = handoverPipeName(name);
  listener->descriptor = userOnlyDescriptor();
  if (!listener->descriptor || !listener->open(true)) return false;
  listener_ = std::move(listener);
  return true;
}

namespace {

bool sendMessage(const QString& name, const QByteArray& message, const QDeadlineTimer& deadline) {
  const std::wstring pipeName = handoverPipeName(name);
  OwnedHandle pipe;
  for (;;) {
    // Identification only: the running copy may learn who sends, never act as them.
    pipe = own(::CreateFileW(pipeName.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                             nullptr));
    if (pipe) break;
    const DWORD error = ::GetLastError();
    if (deadline.hasExpired()) return false;
    if (error == ERROR_PIPE_BUSY) {
      ::WaitNamedPipeW(pipeName.c_str(), static_cast<DWORD>(std::max(remainingMs(deadline), 1)));
    } else if (error == ERROR_FILE_NOT_FOUND) {
      // The running copy may have the lock and not listen yet.
      ::Sleep(static_cast<DWORD>(std::min(remainingMs(deadline), 50)));
    } else {
      return false;
    }
  }
  // Windows lets the running copy come to the front only when we, in front, allow it.
  ULONG server = 0;
  if (::GetNamedPipeServerProcessId(pipe.get(), &server)) ::AllowSetForegroundWindow(server);

  const OwnedHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!event) return false;
  OVERLAPPED overlapped{};
  overlapped.hEvent = event.get();
  const auto size = static_cast<DWORD>(message.size());
  if (!::WriteFile(pipe.get(), message.constData(), size, nullptr, &overlapped) &&
      ::GetLastError() != ERROR_IO_PENDING) {
    return false;
  }
  if (::WaitForSingleObject(event.get(), static_cast<DWORD>(remainingMs(deadline))) !=
      WAIT_OBJECT_0) {
    ::CancelIoEx(pipe.get(), &overlapped);
  }
  DWORD written = 0;
  return ::GetOverlappedResult(pipe.get(), &overlapped, &written, TRUE) && written == size;
}

}  // namespace

#else

namespace {

// A descriptor closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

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

// One sender's message, read as it comes; dropped at the first thing wrong.
class Incoming : public QObject {
 public:
  Incoming(int connection, HandoverServer* server)
      : QObject(server), connection_(connection), notifier_(connection, QSocketNotifier::Read, this) {
    connect(&notifier_, &QSocketNotifier::activated, this, &Incoming::read);
    QTimer::singleShot(kHandoverReceiveMs, this, &Incoming::finish);
  }

 private:
  void read() {
    char buffer[16 * 1024];
    for (;;) {
      const ssize_t count = ::read(connection_.get(), buffer, sizeof buffer);
      if (count > 0) {
        bytes_.append(buffer, count);
        if (bytes_.size() > kHandoverLimit) return finish();
      } else if (count == 0) {
        // The sender has closed: its message is whole.
        auto* server = static_cast<HandoverServer*>(parent());
        const std::optional<QString> path = handoverPath(bytes_);
        finish();
        // Last, touching nothing of ours: what the path starts may run an event loop.
        if (path) emit server->pathReceived(*path);
        return;
      } else if (errno != EINTR) {
        if (errno != EAGAIN && errno != EWOULDBLOCK) finish();
        return;
      }
    }
  }

  void finish() {
    notifier_.setEnabled(false);
    deleteLater();
  }

  Descriptor connection_;
  QSocketNotifier notifier_;
  QByteArray bytes_;
};

}  // namespace

struct HandoverServer::Listener {
  Descriptor socket;
  QByteArray path;
  std::unique_ptr<QSocketNotifier> notifier;

  explicit Listener(int fd) : socket(fd) {}
  ~Listener() {
    notifier.reset();
    if (!path.isEmpty()) ::unlink(path.constData());
  }
};

HandoverServer::HandoverServer(QObject* parent) : QObject(parent) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString& name) {
  const std::optional<sockaddr_un> address = socketAddress(name);
  if (!address) return false;
  auto listener = std::make_unique<Listener>(
      ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int fd = listener->socket.get();
  if (fd < 0) return false;
  // Only a copy that died leaves a socket behind while nobody holds the lock.
  ::unlink(address->sun_path);
  if (::bind(fd, asSockaddr(*address), sizeof *address) != 0) return false;
  listener->path = address->sun_path;
  if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0) return false;
  listener->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(listener->notifier.get(), &QSocketNotifier::activated, this, [this, fd] {
    for (;;) {
      const int connection = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (connection < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        return;
      }
      if (sentByThisUser(connection)) {
        new Incoming(connection, this);
      } else {
        ::close(connection);
      }
    }
  });
  listener_ = std::move(listener);
  return true;
}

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

}  // namespace

#endif

bool handOver(const QString& name, const QString& path, int timeoutMs) {
  const QByteArray message = toPathBytes(path);
  if (!handoverPath(message)) return false;
  return sendMessage(name, message, QDeadlineTimer(timeoutMs));
}

}  // namespace platform

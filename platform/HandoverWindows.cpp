// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The hand-over on Windows: a named pipe that only the user who runs the copy may open.
#include <windows.h>
// after windows.h, whose types it uses
#include <sddl.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/WindowsHandle.h"
#include "platform/Handover.h"
#include "platform/HandoverParts.h"
#include "platform/WindowsNames.h"

namespace platform {

using handover::remainingMs;
using modSchemes::Handle;

namespace {

struct LocalFreer {
  void operator()(void* memory) const { ::LocalFree(memory); }
};
using LocalMemory = std::unique_ptr<void, LocalFreer>;

// Grants the pipe to the user who runs the copy and to nobody else.
LocalMemory userOnlyDescriptor() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  const Handle ownedToken(token);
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
// it comes. The system's work ends through the event, seen on the event loop. Once
// dropped, its pipe and buffer go back at once; its owner deletes the rest.
class Instance : public QObject {
 public:
  Instance(Handle pipe, Handle event, HandoverServer* server, QObject* parent,
           std::function<void(Instance*)> taken, std::function<void(Instance*)> dropped)
      : QObject(parent),
        pipe_(std::move(pipe)),
        event_(std::move(event)),
        notifier_(event_.get()),
        server_(server),
        taken_(std::move(taken)),
        dropped_(std::move(dropped)) {
    overlapped_.hEvent = event_.get();
    connect(&notifier_, &QWinEventNotifier::activated, this, [this] { completed(); });
    // The cut-off is this object's own timer: it cannot outlive it.
    cutOff_.setSingleShot(true);
    connect(&cutOff_, &QTimer::timeout, this, [this] { finish(false); });
  }

  ~Instance() override {
    notifier_.setEnabled(false);
    release();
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

  qint64 ageMs() const { return age_.elapsed(); }
  void drop() { finish(false); }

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
        taken_(this);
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
    age_.start();
    taken_(this);
    bytes_.resize(kHandoverLimit + 1);
    cutOff_.start(kHandoverReceiveMs);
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

  // The system writes into overlapped_ and bytes_ until the operation has ended.
  void release() {
    if (pending_) {
      DWORD count = 0;
      ::CancelIoEx(pipe_.get(), &overlapped_);
      ::GetOverlappedResult(pipe_.get(), &overlapped_, &count, TRUE);
      pending_ = false;
    }
    pipe_.reset();
    bytes_ = QByteArray();
  }

  void finish(bool closedBySender) {
    if (finished_) return;
    finished_ = true;
    notifier_.setEnabled(false);
    cutOff_.stop();
    std::optional<QString> path;
    if (closedBySender) path = handoverPath(bytes_.left(received_));
    release();
    dropped_(this);
    // From the event loop, not from here: what the path starts may run an event loop of
    // its own.
    if (path) {
      HandoverServer* server = server_;
      QMetaObject::invokeMethod(
          server, [server, path = *path] { emit server->pathReceived(path); },
          Qt::QueuedConnection);
    }
  }

  Handle pipe_;
  Handle event_;
  QWinEventNotifier notifier_;
  OVERLAPPED overlapped_{};
  HandoverServer* server_;
  std::function<void(Instance*)> taken_;
  std::function<void(Instance*)> dropped_;
  QTimer cutOff_;
  QElapsedTimer age_;
  QByteArray bytes_;
  qsizetype received_ = 0;
  bool pending_ = false;
  bool reading_ = false;
  bool finished_ = false;
};

}  // namespace

struct HandoverServer::Listener {
  HandoverServer* server = nullptr;
  std::wstring name;
  LocalMemory descriptor;
  int opened = 0;                 // instances of ours whose pipe is open
  std::vector<Instance*> served;  // those a sender came to
  bool waitingForRoom = false;    // the next instance waits until one is dropped
  std::vector<Instance*> droppedInstances;
  QTimer reopen;  // tries again to make an instance after the system refused one
  QTimer shed;    // while every place is taken: drops senders that have had their chance
  QTimer reaper;  // deletes dropped instances from the event loop, a modal box's loop too
  // Last, so that they (dropped ones too, until reaped) go before what their callbacks use.
  QObject instances;

  Listener() {
    reopen.setSingleShot(true);
    QObject::connect(&reopen, &QTimer::timeout, &instances, [this] { next(); });
    shed.setSingleShot(true);
    QObject::connect(&shed, &QTimer::timeout, &instances, [this] { makeRoom(); });
    reaper.setSingleShot(true);
    QObject::connect(&reaper, &QTimer::timeout, &instances, [this] { reap(); });
  }

  // Makes an instance for the next sender. While none of ours is open it must be the
  // first under the name, so that nobody else holds the name.
  bool open() {
    const bool first = opened == 0;
    SECURITY_ATTRIBUTES attributes{static_cast<DWORD>(sizeof attributes), descriptor.get(), FALSE};
    const DWORD access =
        PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
    const DWORD mode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS;
    // Room for a whole message: a sender never waits for our reading.
    Handle pipe(::CreateNamedPipeW(name.c_str(), access, mode, PIPE_UNLIMITED_INSTANCES, 0,
                                   kHandoverLimit, 0, &attributes));
    Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!pipe || !event) return false;
    ++opened;
    auto* instance = new Instance(
        std::move(pipe), std::move(event), server, &instances,
        [this](Instance* taken) { this->taken(taken); },
        [this](Instance* dropped) { this->dropped(dropped); });
    if (instance->waitForSender()) return true;
    --opened;
    delete instance;
    return false;
  }

  void next() {
    if (!open()) reopen.start(1000);
  }

  void taken(Instance* instance) {
    served.push_back(instance);
    if (served.size() < static_cast<std::size_t>(kHandoverSenders)) {
      next();
    } else {
      // Every place is taken: senders wait for the pipe until one is dropped.
      waitingForRoom = true;
      shed.start(kHandoverBusyMs);
    }
  }

  void dropped(Instance* instance) {
    served.erase(std::remove(served.begin(), served.end(), instance), served.end());
    --opened;
    droppedInstances.push_back(instance);
    reaper.start(0);
    if (waitingForRoom && served.size() < static_cast<std::size_t>(kHandoverSenders)) {
      waitingForRoom = false;
      shed.stop();
      next();
    }
  }

  // Nobody can tell from here whether a sender waits for the pipe: while every place is
  // taken, those that have had their chance go.
  void makeRoom() {
    if (served.size() < static_cast<std::size_t>(kHandoverSenders)) return;
    const std::vector<Instance*> now = served;  // each drop changes the list
    for (Instance* instance : now) {
      if (instance->ageMs() >= kHandoverBusyMs) instance->drop();
    }
    if (waitingForRoom) shed.start(kHandoverBusyMs);
  }

  void reap() {
    std::vector<Instance*> gone;
    gone.swap(droppedInstances);
    for (Instance* instance : gone) delete instance;
  }
};

HandoverServer::HandoverServer(QObject* parent) : QObject(parent) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString& name) {
  auto listener = std::make_unique<Listener>();
  listener->server = this;
  listener->name = handoverPipeName(name);
  listener->descriptor = userOnlyDescriptor();
  if (!listener->descriptor || !listener->open()) return false;
  listener_ = std::move(listener);
  return true;
}

namespace handover {

bool sendMessage(const QString& name, const QByteArray& message, const QDeadlineTimer& deadline) {
  const std::wstring pipeName = handoverPipeName(name);
  Handle pipe;
  for (;;) {
    // Identification only: the running copy may learn who sends, never act as them.
    pipe.reset(::CreateFileW(pipeName.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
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

  const Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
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

}  // namespace handover

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The hand-over on Windows: a named pipe that only the user who runs the copy may open.
#include <windows.h>
// after windows.h, whose types it uses
#include <sddl.h>

#include <QDeadlineTimer>
#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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

// One instance of the pipe: it waits for a sender to connect, then reads what the sender
// sends. The system's work ends through the event, seen on the event loop.
class PipeSender : public handover::Sender {
 public:
  PipeSender(Handle pipe, Handle event)
      : pipe_(std::move(pipe)), event_(std::move(event)), notifier_(event_.get()) {
    overlapped_.hEvent = event_.get();
    QObject::connect(&notifier_, &QWinEventNotifier::activated, [this] {
      // A copy: what it runs may put another in its place.
      if (const std::function<void()> call = signalled_) call();
    });
  }

  ~PipeSender() override {
    notifier_.setEnabled(false);
    close();
  }

  // Waits for a sender; `connected` runs once one has come, and `failed` when the wait
  // ended without one. False when no sender can come to this instance.
  bool waitForSender(std::function<void()> connected, std::function<void()> failed) {
    if (::ConnectNamedPipe(pipe_.get(), &overlapped_)) {
      pending_ = true;
    } else {
      switch (::GetLastError()) {
        case ERROR_IO_PENDING:
          pending_ = true;
          break;
        // The sender came before we asked; one that has closed since may have left a
        // whole message.
        case ERROR_PIPE_CONNECTED:
        case ERROR_NO_DATA:
          ::SetEvent(event_.get());
          break;
        default:
          return false;
      }
    }
    signalled_ = [this, connected = std::move(connected), failed = std::move(failed)] {
      if (pending_) {
        DWORD count = 0;
        const bool done = ::GetOverlappedResult(pipe_.get(), &overlapped_, &count, FALSE);
        if (!done && ::GetLastError() == ERROR_IO_INCOMPLETE) return;
        pending_ = false;
        if (!done) return failed();
      }
      connected();
    };
    return true;
  }

  handover::Progress read() override {
    for (;;) {
      if (pending_) {
        DWORD count = 0;
        if (!::GetOverlappedResult(pipe_.get(), &overlapped_, &count, FALSE)) {
          const DWORD error = ::GetLastError();
          if (error == ERROR_IO_INCOMPLETE) return handover::Progress::Sending;
          pending_ = false;
          // A broken pipe is the sender's close: the end of its message.
          return error == ERROR_BROKEN_PIPE ? handover::Progress::Whole
                                            : handover::Progress::Dropped;
        }
        pending_ = false;
        if (!message.append(buffer_, static_cast<qsizetype>(count))) {
          return handover::Progress::Dropped;
        }
      }
      const auto most = static_cast<DWORD>(std::min<qsizetype>(sizeof buffer_, message.room()));
      // Done at once or not, the result comes through the overlapped structure.
      if (::ReadFile(pipe_.get(), buffer_, most, nullptr, &overlapped_) ||
          ::GetLastError() == ERROR_IO_PENDING) {
        pending_ = true;
        continue;
      }
      return ::GetLastError() == ERROR_BROKEN_PIPE ? handover::Progress::Whole
                                                   : handover::Progress::Dropped;
    }
  }

  void watch(std::function<void()> more) override { signalled_ = std::move(more); }

  // The system writes into overlapped_ and buffer_ until the operation has ended.
  void close() override {
    if (!pipe_) return;
    if (pending_) {
      DWORD count = 0;
      ::CancelIoEx(pipe_.get(), &overlapped_);
      ::GetOverlappedResult(pipe_.get(), &overlapped_, &count, TRUE);
      pending_ = false;
    }
    // The notifier may be the caller: it goes with this object.
    notifier_.setEnabled(false);
    pipe_.reset();
  }

 private:
  Handle pipe_;
  Handle event_;
  QWinEventNotifier notifier_;
  OVERLAPPED overlapped_{};
  char buffer_[4096];
  bool pending_ = false;
  std::function<void()> signalled_;
};

}  // namespace

struct HandoverServer::Listener {
  Listener(HandoverServer& server, Timers& timers) : places(server, timers) {
    reopen.setSingleShot(true);
    QObject::connect(&reopen, &QTimer::timeout, [this] { next(); });
    reaper.setSingleShot(true);
    QObject::connect(&reaper, &QTimer::timeout, [this] { failed.clear(); });
  }

  // Makes the instance the next sender connects to. The first must be the first under the
  // name, so that nobody else holds it; from then on one of ours is always open.
  bool open(bool first) {
    SECURITY_ATTRIBUTES attributes{static_cast<DWORD>(sizeof attributes), descriptor.get(), FALSE};
    const DWORD access =
        PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
    const DWORD mode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS;
    // Room for a whole path: a sender never waits for our reading.
    Handle pipe(::CreateNamedPipeW(name.c_str(), access, mode, PIPE_UNLIMITED_INSTANCES, 0,
                                   static_cast<DWORD>(kHandoverLimitBytes), 0, &attributes));
    Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!pipe || !event) return false;
    auto instance = std::make_unique<PipeSender>(std::move(pipe), std::move(event));
    PipeSender* waiting = instance.get();
    if (!waiting->waitForSender([this] { connected(); }, [this] { lost(); })) return false;
    listening = std::move(instance);
    return true;
  }

  // Always one instance waits: a sender never finds every one taken by stalled senders.
  void next() {
    if (open(false)) {
      backoff.reset();
    } else {
      reopen.start(backoff.next());
    }
  }

  // The next instance is open before this one may close.
  void connected() {
    std::unique_ptr<PipeSender> taken = std::move(listening);
    next();
    places.take(std::move(taken));
  }

  // The instance broke before a sender came: it goes (not from its own callback) and
  // another takes its place.
  void lost() {
    std::unique_ptr<PipeSender> broken = std::move(listening);
    next();
    broken->close();
    failed.push_back(std::move(broken));
    reaper.start(0);
  }

  std::wstring name;
  LocalMemory descriptor;
  std::unique_ptr<PipeSender> listening;
  std::vector<std::unique_ptr<PipeSender>> failed;
  QTimer reopen;  // tries again to make an instance after the system refused one
  QTimer reaper;
  handover::Backoff backoff;
  handover::Places places;
};

HandoverServer::HandoverServer(Timers& timers, QObject* parent)
    : QObject(parent), timers_(timers) {}
HandoverServer::~HandoverServer() = default;

bool HandoverServer::listen(const QString& name) {
  auto listener = std::make_unique<Listener>(*this, timers_);
  listener->name = handoverPipeName(name);
  listener->descriptor = userOnlyDescriptor();
  if (!listener->descriptor || !listener->open(true)) return false;
  listener_ = std::move(listener);
  return true;
}

namespace handover {

namespace {

// The longest a sender waits at once for an instance, or for a copy that does not listen
// yet, before it tries again.
constexpr int kConnectRetryMs = 50;

enum class Sent { Whole, Refused, Failed };

// Let go before the message was whole, the running copy took none of it.
Sent refusedOrFailed(DWORD error) {
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ? Sent::Refused : Sent::Failed;
}

// Writes the whole message, waiting at most until the deadline.
Sent writeWhole(HANDLE pipe, const QByteArray& message, const QDeadlineTimer& deadline) {
  const Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!event) return Sent::Failed;
  OVERLAPPED overlapped{};
  overlapped.hEvent = event.get();
  const auto size = static_cast<DWORD>(message.size());
  if (!::WriteFile(pipe, message.constData(), size, nullptr, &overlapped) &&
      ::GetLastError() != ERROR_IO_PENDING) {
    return refusedOrFailed(::GetLastError());
  }
  if (::WaitForSingleObject(event.get(), static_cast<DWORD>(remainingMs(deadline))) !=
      WAIT_OBJECT_0) {
    ::CancelIoEx(pipe, &overlapped);
  }
  DWORD written = 0;
  if (::GetOverlappedResult(pipe, &overlapped, &written, TRUE) && written == size) {
    return Sent::Whole;
  }
  return refusedOrFailed(::GetLastError());
}

}  // namespace

bool sendMessage(const QString& name, const QByteArray& message, const QDeadlineTimer& deadline) {
  const std::wstring pipeName = handoverPipeName(name);
  for (;;) {
    // Identification only: the running copy may learn who sends, never act as them.
    const Handle pipe(::CreateFileW(
        pipeName.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
    if (pipe) {
      // Windows lets the running copy come to the front only when we, in front, allow it.
      ULONG server = 0;
      if (::GetNamedPipeServerProcessId(pipe.get(), &server)) ::AllowSetForegroundWindow(server);
      const Sent sent = writeWhole(pipe.get(), message, deadline);
      if (sent != Sent::Refused) return sent == Sent::Whole;
    } else if (const DWORD error = ::GetLastError(); error == ERROR_PIPE_BUSY) {
      if (deadline.hasExpired()) return false;
      ::WaitNamedPipeW(pipeName.c_str(),
                       static_cast<DWORD>(std::clamp(remainingMs(deadline), 1, kConnectRetryMs)));
      continue;
    } else if (error != ERROR_FILE_NOT_FOUND) {
      return false;
    }
    // No copy listens yet, or it let us go: it may have the lock and not listen yet.
    if (deadline.hasExpired()) return false;
    ::Sleep(static_cast<DWORD>(std::min(remainingMs(deadline), kConnectRetryMs)));
  }
}

}  // namespace handover

}  // namespace platform

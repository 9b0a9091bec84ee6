// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Handover.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "support/EventLoop.h"
#include "support/HandoverFlood.h"
#include "support/ManualTimers.h"

#ifdef Q_OS_WIN
#include <windows.h>
// after windows.h, whose types it uses
#include <aclapi.h>

#include "platform/WindowsNames.h"
#else
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <csignal>
#include <cstring>
#endif

namespace {

struct MessageCase {
  const char* name;
  QByteArray message;
  std::optional<QString> path;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class HandoverMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(HandoverMessage, CarriesOneAbsolutePathOrIsIgnored) {
  EXPECT_EQ(platform::handoverPath(GetParam().message), GetParam().path);
}

const MessageCase kMessages[] = {
    MessageCase{"Path", "/home/me/my scheme.wsc", QStringLiteral("/home/me/my scheme.wsc")},
    MessageCase{"Utf8Name", "/tmp/\xc3\xa9t\xc3\xa9.wsc", QStringLiteral("/tmp/\u00e9t\u00e9.wsc")},
    MessageCase{"Empty", "", std::nullopt},
    MessageCase{"Relative", "schemes/a.wsc", std::nullopt},
#ifdef Q_OS_WIN
    MessageCase{"NotUtf8", "/tmp/\xff\xfe.wsc", std::nullopt},
#else
    // A Linux name is bytes: each one that is not UTF-8 stands for itself.
    MessageCase{"NotUtf8", "/tmp/\xff\xfe.wsc",
                QStringLiteral("/tmp/") + QChar(0xDCFF) + QChar(0xDCFE) + QStringLiteral(".wsc")},
#endif
    MessageCase{"Nul", QByteArray("/tmp/a\0b.wsc", 12), std::nullopt},
    MessageCase{"QtResource", ":/icon/zarvel.png", std::nullopt},
    MessageCase{"LongestPath", "/" + QByteArray(platform::kHandoverLimit - 1, 'a'),
                QString(u'/') + QString(platform::kHandoverLimit - 1, u'a')},
    MessageCase{"LongerThanAnyPath", "/" + QByteArray(platform::kHandoverLimit, 'a'), std::nullopt},
#ifdef Q_OS_WIN
    // Windows counts UTF-16 units: a character beyond them counts twice, whatever its bytes.
    MessageCase{"LongestPathOfTwoUnitCharacters",
                "/" + QStringLiteral("\U0001F600").toUtf8().repeated(16383),
                QString(u'/') + QStringLiteral("\U0001F600").repeated(16383)},
    MessageCase{"LongerThanAnyPathOfTwoUnitCharacters",
                "/" + QStringLiteral("\U0001F600").toUtf8().repeated(16384), std::nullopt},
#else
    // Linux counts bytes.
    MessageCase{"LongerThanAnyPathInBytes",
                "/" + QStringLiteral("\u00e9").toUtf8().repeated(platform::kHandoverLimit / 2),
                std::nullopt},
#endif
    // The 64 KB of a path that was once taken.
    MessageCase{"SixtyFourKilobytes", "/" + QByteArray(64 * 1024 - 1, 'a'), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Messages, HandoverMessage, testing::ValuesIn(kMessages),
                         [](const auto& info) { return std::string(info.param.name); });

// A sender without the care handOver takes: it writes what it likes and closes when
// it likes.
#ifdef Q_OS_WIN
// The server runs on this thread, so connecting and writing wait with the event loop
// running.
class RawSender {
 public:
  explicit RawSender(const QString& name, DWORD access = GENERIC_WRITE)
      : event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    overlapped_.hEvent = event_;
    // The instance for the next sender is opened on this thread's event loop.
    static_cast<void>(QTest::qWaitFor(
        [&] {
          pipe_ = ::CreateFileW(platform::handoverPipeName(name).c_str(), access, 0, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
          return connected() || ::GetLastError() != ERROR_PIPE_BUSY;
        },
        1000));
  }
  ~RawSender() {
    close();
    ::CloseHandle(event_);
  }
  RawSender(const RawSender&) = delete;
  RawSender& operator=(const RawSender&) = delete;

  bool connected() const { return pipe_ != INVALID_HANDLE_VALUE; }
  HANDLE handle() const { return pipe_; }
  void write(const QByteArray& bytes) {
    bytes_ = bytes;
    pending_ = ::WriteFile(pipe_, bytes_.constData(), static_cast<DWORD>(bytes_.size()), nullptr,
                           &overlapped_) ||
               ::GetLastError() == ERROR_IO_PENDING;
    // The server reads all or drops the sender: either ends the write.
    if (pending_) {
      EXPECT_TRUE(QTest::qWaitFor(
          [this] { return ::WaitForSingleObject(event_, 0) == WAIT_OBJECT_0; }, 1000));
    }
  }
  // Whether the server has closed its end: a write of one more byte fails then.
  bool droppedByServer() {
    const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    OVERLAPPED overlapped{};
    overlapped.hEvent = event;
    const char byte = 'x';
    DWORD count = 0;
    bool written = ::WriteFile(pipe_, &byte, 1, nullptr, &overlapped) != 0;
    DWORD error = written ? ERROR_SUCCESS : ::GetLastError();
    if (!written && error == ERROR_IO_PENDING) {
      written = ::GetOverlappedResult(pipe_, &overlapped, &count, TRUE) != 0;
      error = written ? ERROR_SUCCESS : ::GetLastError();
    }
    ::CloseHandle(event);
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ||
           error == ERROR_PIPE_NOT_CONNECTED;
  }
  void close() {
    if (!connected()) return;
    // The system writes from bytes_ until the write has ended.
    if (pending_) {
      DWORD count = 0;
      ::CancelIoEx(pipe_, &overlapped_);
      ::GetOverlappedResult(pipe_, &overlapped_, &count, TRUE);
    }
    ::CloseHandle(pipe_);
    pipe_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE pipe_ = INVALID_HANDLE_VALUE;
  HANDLE event_;
  OVERLAPPED overlapped_{};
  QByteArray bytes_;
  bool pending_ = false;
};
#else
class RawSender {
 public:
  explicit RawSender(const QString& name) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) close();
  }
  ~RawSender() { close(); }
  RawSender(const RawSender&) = delete;
  RawSender& operator=(const RawSender&) = delete;

  bool connected() const { return fd_ >= 0; }
  // As much as the socket takes; what the server no longer reads is lost.
  void write(const QByteArray& bytes) {
    [[maybe_unused]] const ssize_t count =
        ::send(fd_, bytes.constData(), static_cast<std::size_t>(bytes.size()),
               MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  // Whether the server has closed its end.
  bool droppedByServer() const {
    pollfd entry{fd_, POLLRDHUP, 0};
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLRDHUP | POLLHUP)) != 0;
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};
#endif

QString handoverNameIn(const QTemporaryDir& dir) {
  return platform::handoverName(dir.filePath(QStringLiteral("zarvel.lock")));
}

class HandoverLink : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(server.listen(name()));
  }
  QString name() const { return handoverNameIn(dir); }

  // A sender that writes what it likes and closes, or stays.
  RawSender& send(const QByteArray& bytes, bool close = true) {
    RawSender& sender = *senders.emplace_back(std::make_unique<RawSender>(name()));
    EXPECT_TRUE(sender.connected());
    sender.write(bytes);
    if (close) sender.close();
    return sender;
  }

  // A second start handing `path` over from a thread of its own: the server goes on
  // meanwhile on this one.
  std::future<bool> handOverMeanwhile(const QString& path) {
    return std::async(std::launch::async,
                      [name = name(), path] { return platform::handOver(name, path); });
  }

  // Runs the event loop until `path` has been received; false when it never was.
  bool receives(const QString& path) {
    return QTest::qWaitFor([&] { return received.contains(path); }, 10000);
  }

  QTemporaryDir dir;
  // The cut-off sweeps only when a test says so.
  testsupport::ManualTimers timers;
  platform::HandoverServer server{timers};
  QStringList received;
  const QMetaObject::Connection receiving =
      QObject::connect(&server, &platform::HandoverServer::pathReceived,
                       [this](const QString& path) { received << path; });
  std::vector<std::unique_ptr<RawSender>> senders;
};

#ifdef Q_OS_WIN

std::vector<std::byte> tokenUser() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<std::byte> user(size);
  if (!::GetTokenInformation(token, TokenUser, user.data(), size, &size)) user.clear();
  ::CloseHandle(token);
  return user;
}

TEST_F(HandoverLink, ListensBesideTheLockForItsUserOnly) {
  EXPECT_EQ(name(), dir.filePath(QStringLiteral("zarvel.socket")));
  RawSender reader(name(), GENERIC_WRITE | READ_CONTROL);
  ASSERT_TRUE(reader.connected());
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(::GetSecurityInfo(reader.handle(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor),
            static_cast<DWORD>(ERROR_SUCCESS));
  const std::unique_ptr<void, decltype(&::LocalFree)> owned(descriptor, &::LocalFree);
  ASSERT_NE(dacl, nullptr);
  ASSERT_EQ(dacl->AceCount, 1);
  void* ace = nullptr;
  ASSERT_TRUE(::GetAce(dacl, 0, &ace));
  auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
  EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
  std::vector<std::byte> user = tokenUser();
  ASSERT_FALSE(user.empty());
  EXPECT_TRUE(::EqualSid(&allowed->SidStart, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid));
}

// Windows names are case-blind: a second start may spell the folder another way.
TEST_F(HandoverLink, ANameSpelledAnotherWayReachesTheSameCopy) {
  EXPECT_TRUE(platform::handOver(QDir::toNativeSeparators(name()).toUpper(),
                                 QStringLiteral("/games/wa/other.wsc")));
  ASSERT_TRUE(receives(QStringLiteral("/games/wa/other.wsc")));
}

// Nobody can take the name while a copy listens under it, so a sender reaches only that
// copy; the name is free again once it stops.
TEST(HandoverServers, OnlyOneListensUnderANameAtATime) {
  if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr) {
    GTEST_SKIP() << "Wine takes FILE_FLAG_FIRST_PIPE_INSTANCE and ignores it";
  }
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto first = std::make_unique<platform::HandoverServer>();
  ASSERT_TRUE(first->listen(handoverNameIn(dir)));
  platform::HandoverServer second;
  EXPECT_FALSE(second.listen(handoverNameIn(dir)));
  first.reset();
  EXPECT_TRUE(second.listen(handoverNameIn(dir)));
}

#else

TEST_F(HandoverLink, ListensBesideTheLockForItsUserOnly) {
  EXPECT_EQ(name(), dir.filePath(QStringLiteral("zarvel.socket")));
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(name()).permissions() & others, QFile::Permissions());
}

// Should the socket be reachable after all, another user's message is still not taken.
TEST_F(HandoverLink, AnotherUsersMessageIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to send as another user";
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::Permissions(0x7777)));
  ASSERT_TRUE(QFile::setPermissions(name(), QFile::Permissions(0x7777)));
  const QByteArray socketPath = QFile::encodeName(name());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only calls that are safe after fork in a program with threads.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    const char message[] = "/from/nobody.wsc";
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool sent =
        ::setuid(65534) == 0 && socket >= 0 &&
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::write(socket, message, sizeof message - 1) == static_cast<ssize_t>(sizeof message - 1);
    ::_exit(sent ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user could not send";

  // Senders are taken in the order they came: ours shows the other's is done with.
  EXPECT_TRUE(platform::handOver(name(), QStringLiteral("/from/me.wsc")));
  ASSERT_TRUE(receives(QStringLiteral("/from/me.wsc")));
  EXPECT_EQ(received, QStringList{QStringLiteral("/from/me.wsc")});
}

// The descriptors this process holds.
int openDescriptors() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// The process's limit of descriptors, put back when it goes.
struct DescriptorLimit {
  DescriptorLimit() { ::getrlimit(RLIMIT_NOFILE, &saved); }
  ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved); }
  bool lower(rlim_t most) {
    rlimit lowered = saved;
    lowered.rlim_cur = std::min(saved.rlim_cur, most);
    return ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
  }
  rlimit saved{};
};

// A child process that connects senders of the same user that send a little and never
// close, one after another as fast as the server takes them. It says on `progress` when
// half of them and when all of them are connected, and holds them until it is killed.
struct StalledSenders {
  StalledSenders(const QString& name, int count) {
    int toParent[2];
    int hold[2];
    if (::pipe(toParent) != 0 || ::pipe(hold) != 0) return;
    const QByteArray socketPath = QFile::encodeName(name);
    pid = ::fork();
    if (pid == 0) {
      // Only calls that are safe after fork in a program with threads.
      ::close(toParent[0]);
      ::close(hold[1]);
      rlimit many{static_cast<rlim_t>(count + 64), static_cast<rlim_t>(count + 64)};
      ::setrlimit(RLIMIT_NOFILE, &many);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
      const char message[] = "/stalled.wsc";
      for (int held = 0; held < count; ++held) {
        // A full queue makes connect wait until the server has taken one.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (socket < 0 ||
            ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
          ::_exit(1);
        }
        [[maybe_unused]] const ssize_t sent =
            ::send(socket, message, sizeof message - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (held == count / 2) [[maybe_unused]]
          const ssize_t told = ::write(toParent[1], "h", 1);
      }
      [[maybe_unused]] const ssize_t told = ::write(toParent[1], "a", 1);
      // Until the parent closes its end or kills us.
      char byte;
      [[maybe_unused]] const ssize_t never = ::read(hold[0], &byte, 1);
      ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(hold[0]);
    progress = toParent[0];
    release = hold[1];
  }
  ~StalledSenders() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    ::close(progress);
    ::close(release);
  }
  // The next word from the child, or 0 when there is none yet.
  char told() const {
    pollfd entry{progress, POLLIN, 0};
    char word = 0;
    if (::poll(&entry, 1, 0) > 0 && ::read(progress, &word, 1) != 1) word = 'x';
    return word;
  }

  pid_t pid = -1;
  int progress = -1;
  int release = -1;
};

// Many senders of the same user that connect, send a little and hang, under a limit of
// descriptors that leaves room for what Qt opens and not for every sender: the server
// holds no more than its places, never running the process out of descriptors (which
// would make it spin, and under UBSan makes every check of a dynamic type fail), and a
// real hand-over in the middle of the flood gets through.
TEST_F(HandoverLink, HeldSendersTakeNoMoreThanTheirPlaces) {
  const int before = openDescriptors();
  DescriptorLimit limit;
  ASSERT_TRUE(limit.lower(static_cast<rlim_t>(before + 400)));
  StalledSenders flood(name(), 1500);
  ASSERT_GT(flood.pid, 0);

  int most = before;
  const auto count = [&] { most = std::max(most, openDescriptors()); };
  char word = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        count();
        return (word = flood.told()) != 0;
      },
      30000));
  ASSERT_EQ(word, 'h') << "the senders did not get through";
  std::future<bool> handed = handOverMeanwhile(QStringLiteral("/through/the/flood.wsc"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        count();
        return received.contains(QStringLiteral("/through/the/flood.wsc"));
      },
      10000));
  EXPECT_TRUE(handed.get());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        count();
        return (word = flood.told()) != 0;
      },
      30000));
  EXPECT_EQ(word, 'a') << "the senders did not get through";
  EXPECT_EQ(received, QStringList{QStringLiteral("/through/the/flood.wsc")});
  // The senders in their places, one more being taken, and what Qt opens meanwhile.
  EXPECT_LE(most - before, platform::kHandoverSenders + 8);
}

// Counts, on this thread, the calls of the socket notifier that listens under `name`,
// and the ticks of every timer.
class ServerCalls : public QObject {
 public:
  explicit ServerCalls(const QString& name) : path_(QFile::encodeName(name)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~ServerCalls() override { QCoreApplication::instance()->removeEventFilter(this); }

  int listenerCalls = 0;
  int timerTicks = 0;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(receiver)) ++timerTicks;
    if (event->type() == QEvent::SockAct) {
      auto* notifier = qobject_cast<QSocketNotifier*>(receiver);
      sockaddr_un address{};
      socklen_t size = sizeof address;
      if (notifier != nullptr &&
          ::getsockname(static_cast<int>(notifier->socket()), reinterpret_cast<sockaddr*>(&address),
                        &size) == 0 &&
          path_ == address.sun_path) {
        ++listenerCalls;
      }
    }
    return false;
  }

 private:
  QByteArray path_;
};

// Present when UBSan checks dynamic types: it opens descriptors of its own for each check,
// and a process that has none to spare fails every one of them.
extern "C" __attribute__((weak)) void __ubsan_handle_dynamic_type_cache_miss();

// Without a descriptor for the next sender, the socket would call at every turn of the
// event loop: the server pauses instead and tries again on a timer, and once a descriptor
// is free it takes the sender that waited.
TEST_F(HandoverLink, OutOfDescriptorsItPausesAndTriesAgainLater) {
  if (&__ubsan_handle_dynamic_type_cache_miss != nullptr) {
    GTEST_SKIP() << "UBSan cannot check a dynamic type without a descriptor to spare";
  }
  const QByteArray socketPath = QFile::encodeName(name());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
  const int sender = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(sender, 0);
  // The lowest free number is where the limit goes: no new descriptor then.
  const int lowestFree = ::dup(0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  DescriptorLimit limit;
  ServerCalls calls(name());
  ASSERT_TRUE(limit.lower(static_cast<rlim_t>(lowestFree)));
  ASSERT_EQ(::connect(sender, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const QByteArray message("/waited.wsc");
  ASSERT_EQ(::send(sender, message.constData(), message.size(), MSG_NOSIGNAL), message.size());
  ::shutdown(sender, SHUT_WR);

  ASSERT_TRUE(QTest::qWaitFor([&] { return calls.listenerCalls >= 4; }, 10000));
  // Every try after the first came from the timer, not from the socket calling again.
  EXPECT_GE(calls.timerTicks, calls.listenerCalls - 1);
  EXPECT_TRUE(received.isEmpty());

  limit.lower(limit.saved.rlim_cur);
  EXPECT_TRUE(receives(QStringLiteral("/waited.wsc")));
  ::close(sender);
}

#endif

TEST_F(HandoverLink, APathHandedOverArrives) {
  EXPECT_TRUE(platform::handOver(name(), QStringLiteral("/games/wa/my scheme.wsc")));
  ASSERT_TRUE(receives(QStringLiteral("/games/wa/my scheme.wsc")));
  EXPECT_EQ(received, QStringList{QStringLiteral("/games/wa/my scheme.wsc")});
}

// Senders are taken in the order they came: a path handed over after them shows that
// what they sent is done with.
TEST_F(HandoverLink, GarbageAndSilenceAreDroppedAndTheServerGoesOn) {
  send("\xff\xfe\x00 garbage");
  send("relative.wsc");
  send(QByteArray());
  send("/" + QByteArray(platform::kHandoverLimitBytes + 100, 'x'));
  RawSender& lingering = send("/not/yet/closed.wsc", false);
  std::future<bool> handed = handOverMeanwhile(QStringLiteral("/after/garbage.wsc"));
  ASSERT_TRUE(receives(QStringLiteral("/after/garbage.wsc")));
  EXPECT_TRUE(handed.get());
  EXPECT_EQ(received, QStringList{QStringLiteral("/after/garbage.wsc")});

  // A sender that takes too long is cut off: what it sent counts for nothing. It closes
  // only once it has seen the server drop it, however long the server took.
  const QString cutOff = QStringLiteral("handoverCutOff");
  ASSERT_NE(timers.timer(cutOff), nullptr);
  EXPECT_EQ(timers.timer(cutOff)->interval() * 8, platform::kHandoverReceiveMs);
  EXPECT_EQ(timers.fire(cutOff, 7), 7);
  EXPECT_TRUE(testsupport::letTicksPass(5));
  EXPECT_FALSE(lingering.droppedByServer()) << "cut off before its time";
  EXPECT_EQ(timers.fire(cutOff), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return lingering.droppedByServer(); }, 10000));
  EXPECT_FALSE(timers.isActive(cutOff)) << "no place taken, no sweeping";
  lingering.close();
  handed = handOverMeanwhile(QStringLiteral("/after/lingering.wsc"));
  ASSERT_TRUE(receives(QStringLiteral("/after/lingering.wsc")));
  EXPECT_TRUE(handed.get());
  EXPECT_EQ(received, (QStringList{QStringLiteral("/after/garbage.wsc"),
                                   QStringLiteral("/after/lingering.wsc")}));
}

// Nothing of a message longer than any path is kept, nor waited for: its sender is let go
// the moment it has sent too much, before any sender that came after it is read.
TEST_F(HandoverLink, AMessageLongerThanAnyPathIsDroppedAsSoonAsItIs) {
  RawSender& tooLong = send("/" + QByteArray(platform::kHandoverLimitBytes, 'a'), false);
  std::future<bool> handed = handOverMeanwhile(QStringLiteral("/after/the/long/one.wsc"));
  ASSERT_TRUE(receives(QStringLiteral("/after/the/long/one.wsc")));
  EXPECT_TRUE(handed.get());
  EXPECT_TRUE(tooLong.droppedByServer());
  EXPECT_EQ(received, QStringList{QStringLiteral("/after/the/long/one.wsc")});
}

// While every place holds a sender that has not sent its whole message, one more that comes
// takes the oldest one's place; a whole message needs no place at all.
TEST_F(HandoverLink, AWholeMessageNeverWaitsBehindStalledSenders) {
  std::vector<RawSender*> stalled;
  for (int i = 0; i < platform::kHandoverSenders; ++i) {
    stalled.push_back(&send(QStringLiteral("/stalled/%1.wsc").arg(i).toUtf8(), false));
  }
  // Each sender is read when it is taken: a whole path behind them, all its bytes there by
  // then, shows they all have places. (A sender that is taken before its bytes come needs a
  // place itself, and takes the oldest's.)
  send("/whole/first.wsc");
  ASSERT_TRUE(receives(QStringLiteral("/whole/first.wsc")));
  for (RawSender* sender : stalled) EXPECT_FALSE(sender->droppedByServer());

  RawSender& newcomer = send("/stalled/newcomer.wsc", false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return stalled.front()->droppedByServer(); }, 10000));
  for (std::size_t i = 1; i < stalled.size(); ++i) {
    EXPECT_FALSE(stalled[i]->droppedByServer()) << "stalled sender " << i;
  }
  EXPECT_FALSE(newcomer.droppedByServer());
  EXPECT_EQ(received, QStringList{QStringLiteral("/whole/first.wsc")});
}

struct FloodCase {
  const char* name;
  bool hang;
};

void PrintTo(const FloodCase& c, std::ostream* os) { *os << c.name; }

class HandoverFlood : public HandoverLink, public testing::WithParamInterface<FloodCase> {};

// Senders by the hundred, one after another, each sending 64 KB as a path: none is taken,
// none costs more than the longest path while it is read, and a real hand-over in the
// middle of the flood gets through.
TEST_P(HandoverFlood, CostsLittleMemoryAndLetsARealHandOverThrough) {
#ifdef Q_OS_WIN
  constexpr int kSenders = 500;  // what Wine affords
#else
  constexpr int kSenders = 1500;
#endif
  constexpr qint64 kMiB = 1024 * 1024;
  const qint64 start = testsupport::residentBytes();
  ASSERT_GT(start, 0);
  qint64 peak = start;
  const auto measure = [&] { peak = std::max(peak, testsupport::residentBytes()); };
  const QString real = QStringLiteral("/through/the/flood.wsc");
  {
    testsupport::Flood flood(name(), kSenders, "/" + QByteArray(64 * 1024 - 1, 'x'),
                             GetParam().hang);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          measure();
          return flood.sent() >= kSenders / 2 || flood.done();
        },
        60000));
    std::future<bool> handed = handOverMeanwhile(real);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          measure();
          return received.contains(real);
        },
        10000));
    EXPECT_TRUE(handed.get());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          measure();
          return flood.done();
        },
        60000));
    EXPECT_EQ(flood.sent(), kSenders);
  }
  EXPECT_EQ(received, QStringList{real});
  if (!testsupport::kResidentMemoryCounts) return;
  EXPECT_LE(peak - start, 16 * kMiB);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return testsupport::residentBytes() - start <= 4 * kMiB; }, 10000))
      << "resident memory stayed " << (testsupport::residentBytes() - start) / 1024
      << " KiB above the start";
}

INSTANTIATE_TEST_SUITE_P(Senders, HandoverFlood,
                         testing::Values(FloodCase{"ThatClose", false},
                                         FloodCase{"ThatHang", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// How soon it gives up is measured in bench/handover/flood.sh, not here.
TEST(HandoverWithoutServer, GivesUpWhenNobodyListens) {
  QTemporaryDir dir;
  EXPECT_FALSE(platform::handOver(dir.filePath(QStringLiteral("nobody.socket")),
                                  QStringLiteral("/a.wsc"), 300));
}

TEST(HandoverWithoutServer, ReachesACopyThatListensWithinTheTimeout) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = handoverNameIn(dir);
  std::atomic<bool> onItsWay = false;
  auto handed = std::async(std::launch::async, [name, &onItsWay] {
    onItsWay = true;
    return platform::handOver(name, QStringLiteral("/late.wsc"), 5000);
  });
  // The copy starts listening while the sender is on its way.
  ASSERT_TRUE(QTest::qWaitFor([&] { return onItsWay.load(); }, 5000));
  platform::HandoverServer server;
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  ASSERT_TRUE(server.listen(name));
  ASSERT_TRUE(received.wait(4000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/late.wsc"));
  EXPECT_TRUE(handed.get());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Handover.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <memory>
#include <vector>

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

#include <QLocalSocket>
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
    MessageCase{"AtTheLimit", "/" + QByteArray(platform::kHandoverLimit - 1, 'a'),
                QString(u'/') + QString(platform::kHandoverLimit - 1, u'a')},
    MessageCase{"OverTheLimit", "/" + QByteArray(platform::kHandoverLimit, 'a'), std::nullopt},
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
  explicit RawSender(const QString& name) {
    socket_.connectToServer(name);
    socket_.waitForConnected(1000);
  }
  bool connected() const { return socket_.state() == QLocalSocket::ConnectedState; }
  void write(const QByteArray& bytes) {
    socket_.write(bytes);
    socket_.waitForBytesWritten(1000);
  }
  // Whether the server has closed its end (seen on the event loop).
  bool droppedByServer() const { return socket_.state() == QLocalSocket::UnconnectedState; }
  void close() { socket_.disconnectFromServer(); }

 private:
  QLocalSocket socket_;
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

  QTemporaryDir dir;
  platform::HandoverServer server;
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
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  EXPECT_TRUE(platform::handOver(QDir::toNativeSeparators(name()).toUpper(),
                                 QStringLiteral("/games/wa/other.wsc")));
  ASSERT_TRUE(received.wait(2000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/games/wa/other.wsc"));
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
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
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
  QTest::qWait(300);
  EXPECT_EQ(received.count(), 0);

  EXPECT_TRUE(platform::handOver(name(), QStringLiteral("/from/me.wsc")));
  ASSERT_TRUE(received.wait(2000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/from/me.wsc"));
}

// The descriptors this process holds.
int openDescriptors() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Many senders of the same user that connect, send a message's worth of garbage and hang:
// the server serves a few at a time, never runs the process out of descriptors (which
// would make it spin, and under UBSan makes every check of a dynamic type fail), and a
// real hand-over still gets through.
TEST_F(HandoverLink, HeldSendersTakeNoMoreThanTheirPlaces) {
  constexpr int kSenders = 1500;
  const int before = openDescriptors();
  // Room for what Qt opens, not for every sender.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit lowered = saved;
  lowered.rlim_cur = std::min<rlim_t>(saved.rlim_cur, static_cast<rlim_t>(before + 400));
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  struct Restore {
    rlimit limit;
    ~Restore() { ::setrlimit(RLIMIT_NOFILE, &limit); }
  } restore{saved};

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const QByteArray socketPath = QFile::encodeName(name());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only calls that are safe after fork in a program with threads.
    rlimit many{static_cast<rlim_t>(kSenders + 64), static_cast<rlim_t>(kSenders + 64)};
    ::setrlimit(RLIMIT_NOFILE, &many);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    static char junk[64 * 1024];
    std::memset(junk, 'x', sizeof junk);
    junk[0] = '/';
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (int held = 0; held < kSenders;) {
      timespec now{};
      ::clock_gettime(CLOCK_MONOTONIC, &now);
      if (now.tv_sec - start.tv_sec >= 2) break;  // as many as the server let in
      const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
      if (socket < 0) break;
      if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        if (errno != EAGAIN) ::_exit(1);
        ::usleep(1000);
        continue;
      }
      [[maybe_unused]] const ssize_t sent = ::send(socket, junk, sizeof junk, MSG_NOSIGNAL);
      ++held;
    }
    [[maybe_unused]] const ssize_t told = ::write(ready[1], "f", 1);
    ::sleep(10);
    ::_exit(0);
  }
  ::close(ready[1]);
  struct Child {
    pid_t pid;
    int ready;
    ~Child() {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      ::close(ready);
    }
  } flooder{child, ready[0]};

  // While the flood comes in, the server runs on this thread.
  int most = before;
  bool flooded = false;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        most = std::max(most, openDescriptors());
        pollfd entry{flooder.ready, POLLIN, 0};
        flooded = ::poll(&entry, 1, 0) > 0;
        return flooded;
      },
      10000));

  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  const QString target = name();
  auto handed = std::async(std::launch::async, [target] {
    return platform::handOver(target, QStringLiteral("/through/the/flood.wsc"));
  });
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        most = std::max(most, openDescriptors());
        return received.count() > 0;
      },
      5000));
  EXPECT_TRUE(handed.get());
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/through/the/flood.wsc"));
  // The senders served, one more being taken, and what Qt opens meanwhile.
  EXPECT_LE(most - before, platform::kHandoverSenders + 8);
}

#endif

TEST_F(HandoverLink, APathHandedOverArrives) {
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  EXPECT_TRUE(platform::handOver(name(), QStringLiteral("/games/wa/my scheme.wsc")));
  ASSERT_TRUE(received.wait(2000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/games/wa/my scheme.wsc"));
}

TEST_F(HandoverLink, GarbageAndSilenceAreDroppedAndTheServerGoesOn) {
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  send("\xff\xfe\x00 garbage");
  send("relative.wsc");
  send(QByteArray());
  send("/" + QByteArray(platform::kHandoverLimit + 100, 'x'));
  RawSender& lingering = send("/not/yet/closed.wsc", false);
  QTest::qWait(200);
  EXPECT_EQ(received.count(), 0);

  EXPECT_TRUE(platform::handOver(name(), QStringLiteral("/after/garbage.wsc")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 2000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/after/garbage.wsc"));

  // A sender that takes too long is cut off: what it sent counts for nothing. It closes
  // only once it has seen the server drop it, however long the server took.
  EXPECT_TRUE(QTest::qWaitFor([&] { return lingering.droppedByServer(); },
                              10 * platform::kHandoverReceiveMs));
  lingering.close();
  QTest::qWait(100);
  EXPECT_EQ(received.count(), 1);
}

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
  auto handed = std::async(std::launch::async, [name] {
    return platform::handOver(name, QStringLiteral("/late.wsc"), 5000);
  });
  QTest::qWait(300);
  platform::HandoverServer server;
  QSignalSpy received(&server, &platform::HandoverServer::pathReceived);
  ASSERT_TRUE(server.listen(name));
  ASSERT_TRUE(received.wait(4000));
  EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/late.wsc"));
  EXPECT_TRUE(handed.get());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// Floods a running editor's hand-over socket with senders of the same user, one after
// another, each as soon as the editor takes it: each sends BYTES bytes of a path and closes,
// or with --hang keeps its connection open. Linux only.
//   zarvel_handover_flood SOCKET [--senders N] [--bytes N] [--hang] [--max-ms MS]
//       [--editor PID] [--hold] [--real-zarvel ZARVEL --real FILE [--real-at N]
//       [--real-after-ms MS] [--real-limit-ms MS]]
//   zarvel_handover_flood SOCKET --give-up-ms MS
// --real-zarvel starts `ZARVEL FILE` once N senders have gone (half of them by default) or
// MS into the flood (2,000 by default), whichever comes first, and watches FILE: the editor opening
// and reading it is the load. The flood goes on until the real start has ended, beyond N senders if
// need be. --editor PID watches the editor from /proc: its resident memory at the start and at its
// peak, its descriptors.
// --hold: the held senders stay until a line or the end of input comes ("holding" says
// when they are all there); without it they go at the end.
// Prints one line a figure; exits 1 when the real start did not load its file or exit 0.
// --give-up-ms: how soon platform::handOver gives up when nobody listens.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Handover.h"

namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Connects, waiting while the editor's queue is full, but no longer than `waitMs`.
int connectTo(const sockaddr_un& address, long waitMs) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval wait{waitMs / 1000, (waitMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// A field of /proc/PID/status, in KiB; -1 when the process is gone.
long statusKiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

long descriptors(pid_t pid) {
  std::error_code error;
  long count = 0;
  for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end;
       !error && it != end; it.increment(error)) {
    ++count;
  }
  return count;
}

// The real second start: `zarvel FILE`, and the editor reading FILE.
class RealStart {
 public:
  RealStart(std::string zarvel, std::string file, long limitMs)
      : zarvel_(std::move(zarvel)), file_(std::move(file)), limitMs_(limitMs) {}
  ~RealStart() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (watch_ >= 0) ::close(watch_);
    if (process_ >= 0) ::close(process_);
  }

  bool wanted() const { return !zarvel_.empty(); }
  bool started() const { return pid_ > 0; }
  // Loaded and ended, or out of time.
  bool finished() const {
    return started() && ((loadedMs_ >= 0 && exited_) || msSince(start_) >= limitMs_);
  }

  void start(std::size_t afterSenders, long floodMs) {
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ < 0 || ::inotify_add_watch(watch_, file_.c_str(), IN_CLOSE_NOWRITE) < 0) {
      std::printf("real: cannot watch %s\n", file_.c_str());
      return;
    }
    afterSenders_ = afterSenders;
    floodMs_ = floodMs;
    start_ = Clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execl(zarvel_.c_str(), zarvel_.c_str(), file_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Readable once the process has ended (glibc's own wrapper lacks C linkage here).
    process_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  }

  // Takes note of what has happened, waiting for it at most `waitMs`.
  void look(int waitMs = 0) {
    if (!started()) return;
    pollfd entries[] = {{watch_, POLLIN, 0}, {process_, POLLIN, 0}};
    if (::poll(entries, 2, waitMs) <= 0) return;
    inotify_event events[8];
    if (loadedMs_ < 0 && ::read(watch_, events, sizeof events) > 0) loadedMs_ = msSince(start_);
    int status = 0;
    if (!exited_ && ::waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      exitMs_ = msSince(start_);
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }

  // Waits for the file to load and the start to end, at most its limit; true when it
  // loaded its file and exited 0.
  bool finish() {
    if (!started()) return false;
    for (long left = limitMs_ - msSince(start_); (loadedMs_ < 0 || !exited_) && left > 0;
         left = limitMs_ - msSince(start_)) {
      look(static_cast<int>(left));
    }
    std::printf("real: started after %zu senders, %ld ms into the flood\n", afterSenders_,
                floodMs_);
    if (loadedMs_ >= 0) {
      std::printf("real: loaded in %ld ms\n", loadedMs_);
    } else {
      std::printf("real: not loaded within %ld ms\n", limitMs_);
    }
    if (exited_) {
      std::printf("real: exited %d in %ld ms\n", exitCode_, exitMs_);
    } else {
      std::printf("real: still running after %ld ms, killed\n", limitMs_);
    }
    return loadedMs_ >= 0 && exited_ && exitCode_ == 0;
  }

 private:
  std::string zarvel_, file_;
  long limitMs_;
  pid_t pid_ = -1;
  int watch_ = -1;
  int process_ = -1;
  Clock::time_point start_;
  std::size_t afterSenders_ = 0;
  long floodMs_ = 0;
  long loadedMs_ = -1, exitMs_ = -1;
  int exitCode_ = -1;
  bool exited_ = false;
};

// The editor, watched from outside.
class Editor {
 public:
  explicit Editor(pid_t pid) : pid_(pid) {
    if (pid_ <= 0) return;
    // The peak from here on: the kernel's high-water mark, reset to what is resident now.
    std::ofstream("/proc/" + std::to_string(pid_) + "/clear_refs") << "5";
    startKiB_ = statusKiB(pid_, "VmRSS");
    startFds_ = mostFds_ = descriptors(pid_);
  }
  void look() {
    if (pid_ > 0) mostFds_ = std::max(mostFds_, descriptors(pid_));
  }
  void report() const {
    if (pid_ <= 0) return;
    const long peak = statusKiB(pid_, "VmHWM");
    std::printf("editor resident: %ld KiB at the start, peak %ld KiB (+%ld)\n", startKiB_, peak,
                peak - startKiB_);
    std::printf("editor descriptors: %ld at the start, at most %ld\n", startFds_, mostFds_);
  }

 private:
  pid_t pid_;
  long startKiB_ = 0, startFds_ = 0, mostFds_ = 0;
};

}  // namespace
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SOCKET [options]\n", argv[0]);
    return 2;
  }
  const std::string socketPath = argv[1];
  std::size_t senders = 1500;
  std::size_t bytes = 64 * 1024;
  bool hang = false, hold = false;
  long maxMs = 60000, giveUpMs = -1, realLimitMs = 10000;
  long realAt = -1, realAfterMs = 2000;
  pid_t editorPid = 0;
  std::string realZarvel, realFile;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--hang" || option == "--hold") {
      (option == "--hang" ? hang : hold) = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "%s needs a value\n", option.c_str());
      return 2;
    }
    const char* value = argv[++i];
    if (option == "--senders")
      senders = static_cast<std::size_t>(std::atol(value));
    else if (option == "--bytes")
      bytes = static_cast<std::size_t>(std::atol(value));
    else if (option == "--max-ms")
      maxMs = std::atol(value);
    else if (option == "--editor")
      editorPid = static_cast<pid_t>(std::atol(value));
    else if (option == "--real-zarvel")
      realZarvel = value;
    else if (option == "--real")
      realFile = value;
    else if (option == "--real-at")
      realAt = std::atol(value);
    else if (option == "--real-after-ms")
      realAfterMs = std::atol(value);
    else if (option == "--real-limit-ms")
      realLimitMs = std::atol(value);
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
  if (realZarvel.empty() != realFile.empty()) {
    std::fprintf(stderr, "--real-zarvel and --real go together\n");
    return 2;
  }

  // A held sender is a descriptor of ours, those sent while the real start runs too.
  const auto needed = static_cast<rlim_t>(senders + (realZarvel.empty() ? 64 : 50000));
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < needed) {
    const rlimit raised{std::min(needed, limit.rlim_max), limit.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &raised);
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socketPath.size() >= sizeof address.sun_path) return 2;
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());

  std::vector<char> path(bytes, 'x');
  if (!path.empty()) path[0] = '/';
  RealStart real(realZarvel, realFile, realLimitMs);
  const std::size_t realAfter = realAt >= 0 ? static_cast<std::size_t>(realAt) : senders / 2;
  Editor editor(editorPid);
  std::vector<int> held;
  std::size_t gone = 0;
  const auto start = Clock::now();
  // The flood goes on around the real start until it has finished.
  while ((gone < senders || (real.started() && !real.finished())) && msSince(start) < maxMs) {
    if (real.wanted() && !real.started() && (gone >= realAfter || msSince(start) >= realAfterMs)) {
      real.start(gone, msSince(start));
    }
    real.look();
    // A full queue: the next try as soon as the editor has taken one, or the time is up.
    const int fd = connectTo(address, std::max(1L, std::min(100L, maxMs - msSince(start))));
    if (fd < 0) {
      if (errno == EAGAIN || errno == EINPROGRESS || errno == EINTR) continue;
      std::printf("connect: %s\n", std::strerror(errno));
      break;
    }
    [[maybe_unused]] const ssize_t sent =
        ::send(fd, path.data(), path.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (hang) {
      held.push_back(fd);
    } else {
      ::close(fd);
    }
    ++gone;
    if (gone % 100 == 0) editor.look();
  }
  const long floodMs = msSince(start);
  std::printf("senders: %zu in %ld ms, %s\n", gone, floodMs, hang ? "held" : "each closed");
  std::fflush(stdout);

  bool realOk = true;
  if (real.wanted()) {
    if (!real.started()) real.start(gone, floodMs);
    realOk = real.finish();
  }
  if (hold && !held.empty()) {
    std::printf("holding\n");
    std::fflush(stdout);
    char line[64];
    [[maybe_unused]] const char* told = std::fgets(line, sizeof line, stdin);
  }
  editor.look();
  editor.report();
  for (const int fd : held) ::close(fd);
  std::fflush(stdout);
  return realOk ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// A scheme rewritten where it lies, with the system's calls made to fail on cue: this
// program puts its own open, pwrite, ftruncate and fsync in front of the C library's, so
// that each step of the rewrite and of putting the old content back can fail. Linux only.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SchemeFile.h"
#include "support/TempDir.h"

namespace {

// The calls numbered from..to (counted from 1 while armed) fail with `error`.
struct Fault {
  int from = 0;  // 0: none fails
  int to = INT_MAX;
  int error = EIO;
  int calls = 0;

  // The error for the next call, or 0 to let it through.
  int next() {
    ++calls;
    return from != 0 && calls >= from && calls <= to ? error : 0;
  }
};

// Constant-initialised: the C library's start-up may already call these.
struct Plan {
  bool armed = false;
  Fault pwrite, truncate, fsync;
  std::size_t firstPwriteLimit = 0;  // 0: the first pwrite writes all it is given
};
Plan plan;

long failWith(int error) {
  errno = error;
  return -1;
}

}  // namespace

extern "C" {

// The temporary file beside the scheme cannot be made, as in a folder the user may not
// write: the rewrite in place follows.
int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  if (plan.armed && (flags & O_CREAT) != 0 && std::strstr(path, "/.zarvel-") != nullptr) {
    return static_cast<int>(failWith(EACCES));
  }
  return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}
int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  return open(path, flags, mode);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  if (plan.armed) {
    const bool first = plan.pwrite.calls == 0;
    if (const int error = plan.pwrite.next()) return failWith(error);
    if (first && plan.firstPwriteLimit != 0 && size > plan.firstPwriteLimit) {
      size = plan.firstPwriteLimit;
    }
  }
  return ::syscall(SYS_pwrite64, fd, data, size, offset);
}
ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  return pwrite(fd, data, size, offset);
}

int ftruncate(int fd, off_t length) {
  if (plan.armed) {
    if (const int error = plan.truncate.next()) return static_cast<int>(failWith(error));
  }
  return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}
int ftruncate64(int fd, off_t length) { return ftruncate(fd, length); }

int fsync(int fd) {
  if (plan.armed) {
    if (const int error = plan.fsync.next()) return static_cast<int>(failWith(error));
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

}  // extern "C"

namespace modSchemes {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes pattern(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed);
  return bytes;
}

Bytes readRaw(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct FaultCase {
  const char* name;
  Fault pwrite, truncate, fsync;
  std::size_t firstPwriteLimit;
  int error;          // what the save reports
  bool restored;      // with a file shorter than a scheme: the old content is back, and the
                      // message does not say otherwise
  bool restoredLong;  // the same with a file longer than a scheme, which needs no cut back
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class RewriteInPlaceFault : public testing::TestWithParam<FaultCase> {};

constexpr const char* kNotBack = "old content could not be put back";

TEST_P(RewriteInPlaceFault, PutsTheOldContentBackOrSaysItCouldNot) {
  const FaultCase& c = GetParam();
  // Shorter and longer than a scheme: both are cut to length or grown by the rewrite.
  for (const std::size_t oldSize : {std::size_t{10}, std::size_t{1000}}) {
    testsupport::TempDir dir;
    const auto target = dir / "old.wsc";
    const Bytes old = pattern(oldSize, 3);
    {
      std::ofstream out(target, std::ios::binary);
      out.write(reinterpret_cast<const char*>(old.data()),
                static_cast<std::streamsize>(old.size()));
    }
    SchemeRecord record;
    const Bytes scheme = pattern(kSchemeSize, 5);
    std::copy(scheme.begin(), scheme.end(), record.bytes.begin());

    plan = Plan{true, c.pwrite, c.truncate, c.fsync, c.firstPwriteLimit};
    const WriteResult result = writeSchemeFile(target, record, Durability::Flushed);
    plan = Plan{};

    EXPECT_FALSE(result) << oldSize;
    EXPECT_EQ(result.error.rfind(std::strerror(c.error), 0), 0u) << oldSize << ": " << result.error;
    if (oldSize < kSchemeSize ? c.restored : c.restoredLong) {
      EXPECT_EQ(result.error, std::strerror(c.error)) << oldSize;
      EXPECT_EQ(readRaw(target), old) << oldSize;
    } else {
      EXPECT_NE(result.error.find(kNotBack), std::string::npos) << oldSize << ": " << result.error;
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"old.wsc"}) << oldSize;
  }
}

constexpr int kAll = INT_MAX;

INSTANTIATE_TEST_SUITE_P(
    Steps, RewriteInPlaceFault,
    testing::Values(
        // The write stops half-way; the old bytes go back.
        FaultCase{"WriteFailsHalfWay", {2, 2, ENOSPC}, {}, {}, 100, ENOSPC, true, true},
        // ...and cannot go back.
        FaultCase{"WriteFailsHalfWayAndSoDoesTheWriteBack",
                  {2, kAll, EIO},
                  {},
                  {},
                  100,
                  EIO,
                  false,
                  false},
        // The cut to length fails, and so does the cut back to the old length (a file
        // longer than a scheme needs no cut back).
        FaultCase{"CutFailsAndSoDoesTheCutBack", {}, {1, kAll, EIO}, {}, 0, EIO, false, true},
        // The flush fails after the file was cut: the old content, tail and all, goes back.
        FaultCase{"FlushFails", {}, {}, {1, 1, EIO}, 0, EIO, true, true},
        FaultCase{"FlushFailsAndSoDoesTheWriteBack",
                  {2, kAll, EIO},
                  {},
                  {1, 1, EIO},
                  0,
                  EIO,
                  false,
                  false},
        FaultCase{
            "FlushFailsAndSoDoesTheCutBack", {}, {2, kAll, EIO}, {1, 1, EIO}, 0, EIO, false, true},
        // The old content is written back but cannot be flushed: nobody can tell what the
        // disk holds.
        FaultCase{
            "FlushFailsAndSoDoesTheSecondFlush", {}, {}, {1, kAll, EIO}, 0, EIO, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace modSchemes

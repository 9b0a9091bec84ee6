// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The scheme file on Linux and other POSIX systems: names are bytes; a scheme is replaced
// by rename, or rewritten where it lies when no file can stand beside it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "core/SchemeFile.h"
#include "core/SchemeFileParts.h"
#include "core/SchemeFolder.h"

namespace modSchemes {

using schemefile::failure;
using schemefile::holdsNul;
using schemefile::kReadLimit;
using schemefile::tempPathBeside;
using schemefile::writeFailure;

namespace {

std::string platformText(int error) { return std::generic_category().message(error); }

bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

// Reads until the limit or the end, whatever the size the file claims.
ssize_t readUpTo(int fd, std::uint8_t* buffer, std::size_t limit) {
  std::size_t total = 0;
  while (total < limit) {
    const ssize_t got = ::read(fd, buffer + total, limit - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(total);
}

// The rename is on disk only once its folder is. Answers 0 or why the folder was not
// flushed.
int flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Writes at an offset; `done` tells how far it got when it fails.
bool writeAllAt(int fd, const std::uint8_t* data, std::size_t size, std::size_t& done) {
  done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    if (put == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  return writeAllAt(fd, data, size, done);
}

// The most of a file's old content kept to put it back. A scheme has 297 bytes; a longer
// file keeps this much, and one longer still, once cut to length, cannot be put back.
constexpr std::size_t kKeptLimit = 1024 * 1024;

// For a file the user may write where no temporary file can stand beside it (a folder
// the user may not write, another user's file that a rename would take over). The file
// keeps its owner, mode and links. Its old content is read first, so that any step that
// fails (the write, the cut to length, the flush) puts it back; when even that fails, the
// error says so.
WriteResult rewriteInPlace(const std::filesystem::path& path, const SchemeRecord& record,
                           Durability durability) {
  // Read as well as write: what cannot be read cannot be put back.
  const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return writeFailure(platformText(errno));
  auto fail = [fd](int error) {
    ::close(fd);
    return writeFailure(platformText(error));
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(errno);
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return writeFailure("Not a regular file");
  }

  const auto oldSize = static_cast<std::size_t>(info.st_size);
  std::vector<std::uint8_t> old(std::min(oldSize, kKeptLimit));
  std::size_t kept = 0;
  while (kept < old.size()) {
    const ssize_t got = ::pread(fd, old.data() + kept, old.size() - kept, static_cast<off_t>(kept));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(errno);
    if (got == 0) break;
    kept += static_cast<std::size_t>(got);
  }
  // A short read: the file ends there.
  const bool keptAll = oldSize <= kKeptLimit || kept < old.size();
  old.resize(kept);

  std::size_t written = 0;  // how far the new content reached
  bool cut = false;         // cut to the scheme's length: what lay beyond is gone from the file
  // Puts the old content back after `error`; every step is checked.
  auto restore = [&](int error) {
    std::size_t ignored = 0;
    const std::size_t changed = cut ? old.size() : std::min(written, old.size());
    bool back = (keptAll || !cut) && writeAllAt(fd, old.data(), changed, ignored);
    // Writing the old bytes back gives a longer file its length again; a shorter one that
    // the new content made longer is cut back.
    if (back && keptAll && written > kept) back = ::ftruncate(fd, static_cast<off_t>(kept)) == 0;
    if (back && durability == Durability::Flushed) back = ::fsync(fd) == 0;
    if (::close(fd) != 0) back = false;
    if (back) return writeFailure(platformText(error));
    return writeFailure(platformText(error) +
                        " (and the file's old content could not be put back)");
  };

  if (!writeAllAt(fd, record.bytes.data(), record.bytes.size(), written)) return restore(errno);
  if (::ftruncate(fd, static_cast<off_t>(kSchemeSize)) != 0) return restore(errno);
  cut = true;
  if (durability == Durability::Flushed && ::fsync(fd) != 0) return restore(errno);
  // The descriptor is gone either way: a failure here leaves the file as it now is.
  if (::close(fd) != 0) {
    return writeFailure(platformText(errno) + " (the file's old content could not be put back)");
  }
  WriteResult result;
  result.replaced = true;
  return result;
}

bool isRegularFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

ReadResult readSchemeFile(const std::filesystem::path& path) {
  if (holdsNul(path)) return failure(ReadError::NotRegularFile);
  // Looking first keeps devices from being opened at all; the fstat below closes the race
  // with a file swapped in between.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    return failure(isMissing(error) ? ReadError::NotRegularFile : ReadError::CannotRead,
                   platformText(error));
  }
  if (!S_ISREG(info.st_mode)) return failure(ReadError::NotRegularFile);

  // O_NONBLOCK: a named pipe swapped in after the stat must not hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (isMissing(error) || error == ENXIO) return failure(ReadError::NotRegularFile);
    return failure(ReadError::CannotRead, platformText(error));
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return failure(ReadError::NotRegularFile);
  }

  std::array<std::uint8_t, kReadLimit> buffer{};
  const ssize_t got = readUpTo(fd, buffer.data(), buffer.size());
  const int readError = errno;
  ::close(fd);
  if (got < 0) return failure(ReadError::CannotRead, platformText(readError));
  return parseSchemeImage(
      std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(got)));
}

namespace {

// A file read only to be checked keeps its access time: that spares the file system an
// inode write for each of thousands of files. The system allows it on one's own files
// only; after the first refusal the reads go on without it.
#ifdef O_NOATIME
std::atomic<int> keepAccessTime{O_NOATIME};
#else
std::atomic<int> keepAccessTime{0};
#endif

// The read of a listed name in an open folder. `info` is what
// fstat said of the file read.
ReadResult readListedAt(int folder, const char* name, struct stat& info) {
  // The listing said "regular file": no stat first. O_NOFOLLOW and O_NONBLOCK keep a link or
  // a pipe swapped in since from being followed or waited on.
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
  const int extra = keepAccessTime;
  int fd = ::openat(folder, name, kFlags | extra);
  if (fd < 0 && errno == EPERM && extra != 0) {
    keepAccessTime = 0;
    fd = ::openat(folder, name, kFlags);
  }
  if (fd < 0) {
    const int error = errno;
    if (isMissing(error) || error == ELOOP || error == ENXIO) {
      return failure(ReadError::NotRegularFile, platformText(error));
    }
    return failure(ReadError::CannotRead, platformText(error));
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return failure(ReadError::NotRegularFile);
  }
  std::array<std::uint8_t, kReadLimit> buffer{};
  ssize_t got = 0;
  // One read is all when it brings the whole of what fstat saw; a file that grows meanwhile
  // is read on to the limit as readSchemeFile reads it.
  do {
    got = ::read(fd, buffer.data(), buffer.size());
  } while (got < 0 && errno == EINTR);
  if (got >= 0 && got != info.st_size && static_cast<std::size_t>(got) < buffer.size()) {
    const ssize_t more =
        readUpTo(fd, buffer.data() + got, buffer.size() - static_cast<std::size_t>(got));
    got = more < 0 ? more : got + more;
  }
  const int readError = errno;
  ::close(fd);
  if (got < 0) return failure(ReadError::CannotRead, platformText(readError));
  return parseSchemeImage(
      std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(got)));
}

std::filesystem::file_time_type fileTime(const timespec& time) {
  const auto since = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  return std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(since)));
}

FileStamp stampOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size), fileTime(info.st_mtim), fileTime(info.st_ctim)};
}

}  // namespace

struct SchemeFolder::State {
  DIR* dir = nullptr;
  int fd = -1;  // until the listing: a call before it fails, not looks in the current folder
  ~State() {
    if (dir != nullptr) ::closedir(dir);
  }
};

SchemeFolder::SchemeFolder(std::filesystem::path folder)
    : path_(std::move(folder)), state_(std::make_unique<State>()) {}

SchemeFolder::~SchemeFolder() = default;

std::vector<SchemeFolder::Entry> SchemeFolder::list(std::error_code& error) {
  error.clear();
  state_->dir = ::opendir(path_.c_str());
  if (state_->dir == nullptr) {
    error.assign(errno, std::generic_category());
    return {};
  }
  const int folder = state_->fd = ::dirfd(state_->dir);
  std::vector<Entry> entries;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(state_->dir);
    if (entry == nullptr) {
      if (errno != 0) {
        error.assign(errno, std::generic_category());
        return {};
      }
      return entries;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool regular = entry->d_type == DT_REG;
    // Not every file system tells the type in the listing.
    if (entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      regular = ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(info.st_mode);
    }
    entries.push_back({Name(name), regular});
  }
}

SchemeFolder::StampedRead SchemeFolder::read(const Name& name) const {
  struct stat info {};
  StampedRead result{readListedAt(state_->fd, name.c_str(), info), {}};
  if (result.read.record) result.stamp = stampOf(info);
  return result;
}

std::optional<FileStamp> SchemeFolder::stamp(const Name& name) const {
  struct stat info {};
  if (::fstatat(state_->fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  return stampOf(info);
}

SchemeFolder::RemoveResult SchemeFolder::remove(const Name& name, const FileStamp& stamp) const {
  const int folder = state_->fd;
  auto failed = [](int error) {
    return isMissing(error) ? RemoveResult{Removal::Gone, {}}
                            : RemoveResult{Removal::Failed, platformText(error)};
  };
  struct stat info {};
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return failed(errno);
  if (stampOf(info) != stamp) return {Removal::Changed, {}};
  if (::unlinkat(folder, name.c_str(), 0) != 0) return failed(errno);
  return {};
}

std::optional<std::string> nameRefusal(const std::filesystem::path& path) {
  if (holdsNul(path)) return platformText(EINVAL);
  return std::nullopt;
}

WriteResult schemefile::writeFile(const std::filesystem::path& path, const SchemeRecord& record,
                                  Durability durability) {
  if (!path.has_filename()) return writeFailure(platformText(EISDIR));
  if (auto refused = nameRefusal(path)) return writeFailure(std::move(*refused));

  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = tempPathBeside(path, attempt);
    // 0666 lets the umask decide, as for any new file.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    // The folder refuses a new file, the file itself may still be writable.
    if ((error == EACCES || error == EPERM) && isRegularFile(path)) {
      return rewriteInPlace(path, record, durability);
    }
    return writeFailure(platformText(error));
  }

  auto abandon = [&](std::string text) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return writeFailure(std::move(text));
  };

  if (!writeAll(fd, record.bytes.data(), record.bytes.size())) return abandon(platformText(errno));
  if (durability == Durability::Flushed && ::fsync(fd) != 0) return abandon(platformText(errno));
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon(platformText(errno));

  // A new name, the common case, takes one rename and no look at the folder beforehand.
  WriteResult result;
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    const int error = errno;
    // EINVAL and ENOSYS: a file system that cannot refuse to replace.
    if (error != EEXIST && error != EINVAL && error != ENOSYS) return abandon(platformText(error));

    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
      if (S_ISDIR(existing.st_mode)) return abandon(platformText(EISDIR));
      // Renaming over a device or a pipe would replace the node itself.
      if (!S_ISREG(existing.st_mode)) return abandon("Not a regular file");
      // A link to a scheme stays a link: the file it points at is replaced, from a
      // temporary file beside it.
      struct stat link {};
      if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        // The rename below would put a file in the link's place.
        if (::realpath(path.c_str(), resolved) == nullptr) return abandon(platformText(errno));
        ::unlink(temp.c_str());
        return writeSchemeFile(resolved, record, durability);
      }
      // The file's own permission decides, not the folder's, which alone would allow the
      // rename.
      if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return abandon(platformText(errno));
      }
      // A file that the user may write but cannot give the same owner stays the owner's.
      if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
          ::chown(temp.c_str(), existing.st_uid, existing.st_gid) != 0) {
        ::unlink(temp.c_str());
        return rewriteInPlace(path, record, durability);
      }
      if (::chmod(temp.c_str(), existing.st_mode & 07777) != 0) return abandon(platformText(errno));
      result.replaced = true;
    } else if (errno != ENOENT) {
      return abandon(platformText(errno));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon(platformText(errno));
  }
  if (durability == Durability::Flushed) {
    if (const int error = flushFolder(path.parent_path()); error != 0) {
      result.ok = false;
      result.error =
          platformText(error) + " (the file is in place, but its folder was not flushed to disk)";
    }
  }
  return result;
}

}  // namespace modSchemes

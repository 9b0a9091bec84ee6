#include "core/SchemeFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "core/SplitMix.h"

#ifdef _WIN32
#include <windows.h>

#include "core/FileNames.h"
#include "core/WindowsError.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#endif

namespace modSchemes {

namespace {

// One byte more than the longest scheme, so that a longer file is seen as such.
constexpr std::size_t kReadLimit = kSchemeSize + 1;

ReadResult failure(ReadError error, std::string detail = {}) {
  return ReadResult{std::nullopt, error, std::move(detail)};
}

WriteResult writeFailure(std::string text) { return WriteResult{false, std::move(text)}; }

// The system calls would stop at a NUL and use another file.
bool holdsNul(const std::filesystem::path& path) {
  return path.native().find(std::filesystem::path::value_type('\0')) != std::string::npos;
}

// Six characters of a name nobody else picks at the same moment: a per-process sequence
// mixed with the clock, so that two processes writing into one folder rarely collide and a
// collision only costs another try.
std::string uniqueSuffix() {
  static std::atomic<std::uint64_t> sequence{
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::uint64_t x = splitMix64(
      sequence.fetch_add(0x9E3779B97F4A7C15ULL) +
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(6, 'a');
  for (auto& ch : suffix) {
    ch = kAlphabet[x % 36];
    x /= 36;
  }
  return suffix;
}

// The first try takes this process's own name, free again after each rename: a name the
// folder has just seen is found faster than a new one. Later tries take fresh names.
// A leading dot keeps the half-written file out of the game's scheme list.
std::filesystem::path tempPathBeside(const std::filesystem::path& target, int attempt) {
  static const std::string processSuffix = uniqueSuffix();
  return target.parent_path() /
         (".zarvel-" + (attempt == 0 ? processSuffix : uniqueSuffix()) + ".tmp");
}

}  // namespace

ReadResult parseSchemeImage(std::span<const std::uint8_t> image) {
  if (image.size() != kSchemeSize && image.size() != kVersion1Size) {
    return failure(ReadError::WrongLength);
  }
  constexpr std::array<std::uint8_t, 4> kSignature = {'S', 'C', 'H', 'M'};
  if (!std::equal(kSignature.begin(), kSignature.end(), image.begin())) {
    return failure(ReadError::BadSignature);
  }
  const std::uint8_t version = image[offsetOf(Field::Version)];
  if (version != 2 && version != 1) return failure(ReadError::BadVersion);

  SchemeRecord record;
  std::copy(image.begin(), image.end(), record.bytes.begin());
  return ReadResult{record, ReadError::None, {}};
}

#ifndef _WIN32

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

// For a file the user may write where no temporary file can stand beside it (a folder
// the user may not write, another user's file that a rename would take over). The file
// keeps its owner, mode and links. Only its head is overwritten before it is cut to
// length, so the head is all that must be kept to put it back after a failure.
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

  std::array<std::uint8_t, kSchemeSize> head{};
  std::size_t kept = 0;
  while (kept < head.size()) {
    const ssize_t got =
        ::pread(fd, head.data() + kept, head.size() - kept, static_cast<off_t>(kept));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(errno);
    if (got == 0) break;
    kept += static_cast<std::size_t>(got);
  }
  std::size_t written = 0;
  auto restore = [&] {
    const int error = errno;
    std::size_t ignored = 0;
    writeAllAt(fd, head.data(), std::min(written, kept), ignored);
    if (info.st_size < static_cast<off_t>(kSchemeSize)) {
      [[maybe_unused]] const int cut = ::ftruncate(fd, info.st_size);
    }
    return fail(error);
  };

  if (!writeAllAt(fd, record.bytes.data(), record.bytes.size(), written)) return restore();
  if (::ftruncate(fd, static_cast<off_t>(kSchemeSize)) != 0) return restore();
  // A failed flush is told; what the disk then holds is up to the disk.
  if (durability == Durability::Flushed && ::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) return writeFailure(platformText(errno));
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

std::optional<std::string> nameRefusal(const std::filesystem::path& path) {
  if (holdsNul(path)) return platformText(EINVAL);
  return std::nullopt;
}

WriteResult writeSchemeFile(const std::filesystem::path& path, const SchemeRecord& record,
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

#else

namespace {

// Windows 8 and later have words for it; MinGW's headers lack the name.
constexpr DWORD kErrorDirectoryNotSupported = 336;

WriteResult writeFailure(DWORD error) { return writeFailure(windowsErrorText(error)); }

bool isMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// What an indexer or virus scanner holding a fresh file looks like; a file on its way
// out after a delete says ERROR_ACCESS_DENIED.
bool isBusy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

bool startsWith(const std::wstring& text, std::wstring_view head) {
  return text.compare(0, head.size(), head) == 0;
}

// The \\?\ form lifts the limit of 260 characters but also turns off the system's own
// clean-up of the path, which therefore happens here first. Devices (\\.\) stay as they
// are, as does a path already in that form.
std::wstring longPath(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (startsWith(given, L"\\\\?\\")) return given;
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return given;  // the open that follows reports it
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    full.resize(length);
  }
  if (startsWith(full, L"\\\\.\\") || startsWith(full, L"\\\\?\\")) return full;
  if (startsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  void reset(HANDLE handle) {
    close();
    handle_ = handle;
  }
  bool close() {
    if (!valid()) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// Waits a little longer each time, about a second in all: long enough for a scanner to
// let go of a new file, short enough for someone waiting for a save.
class Backoff {
 public:
  bool wait() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    Sleep(static_cast<DWORD>(std::min(delay_, left).count()));
    delay_ = std::min(delay_ * 2, std::chrono::milliseconds(100));
    return true;
  }

 private:
  std::chrono::steady_clock::time_point deadline_ =
      std::chrono::steady_clock::now() + std::chrono::seconds(1);
  std::chrono::milliseconds delay_{1};
};

void removeFile(const std::wstring& path) {
  Backoff backoff;
  while (!DeleteFileW(path.c_str())) {
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) return;
    if (!backoff.wait()) return;
  }
}

bool writeAll(HANDLE file, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    DWORD put = 0;
    if (!WriteFile(file, data + done, static_cast<DWORD>(size - done), &put, nullptr)) {
      return false;
    }
    if (put == 0) {
      SetLastError(ERROR_DISK_FULL);
      return false;
    }
    done += put;
  }
  return true;
}

// Windows answers a rename over a file that someone holds open with "access denied",
// which would send the user looking at permissions.
DWORD whyDenied(const std::wstring& target) {
  Handle probe(CreateFileW(target.c_str(), DELETE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr));
  if (!probe.valid() && GetLastError() == ERROR_SHARING_VIOLATION) return ERROR_SHARING_VIOLATION;
  return ERROR_ACCESS_DENIED;
}

// A new name, the common case, takes one move and no look at the folder beforehand. An
// existing file is looked at on every try, so that one made read-only meanwhile is kept.
WriteResult moveIntoPlace(const std::wstring& temp, const std::wstring& target, DWORD through) {
  WriteResult result;
  Backoff backoff;
  for (;;) {
    if (MoveFileExW(temp.c_str(), target.c_str(), through)) return result;
    DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ||
        error == ERROR_ACCESS_DENIED) {
      const DWORD attributes = GetFileAttributesW(target.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD why = GetLastError();
        // Gone since: the next try takes the free name.
        if (isMissing(why) && backoff.wait()) continue;
        if (!isMissing(why)) error = why;
      } else {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
          return writeFailure(kErrorDirectoryNotSupported);
        }
        if (attributes & FILE_ATTRIBUTE_DEVICE) return writeFailure("Not a regular file");
        // The user protected it. Checked here, not left to the move: not every system
        // refuses to rename over such a file.
        if (attributes & FILE_ATTRIBUTE_READONLY) return writeFailure(ERROR_ACCESS_DENIED);
        constexpr DWORD kKept =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if ((attributes & kKept) != 0 && !SetFileAttributesW(temp.c_str(), attributes & kKept)) {
          return writeFailure(GetLastError());
        }
        if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | through)) {
          result.replaced = true;
          return result;
        }
        error = GetLastError();
      }
    }
    if (!isBusy(error) || !backoff.wait()) {
      return writeFailure(error == ERROR_ACCESS_DENIED ? whyDenied(target) : error);
    }
  }
}

}  // namespace

ReadResult readSchemeFile(const std::filesystem::path& path) {
  if (holdsNul(path)) return failure(ReadError::NotRegularFile);
  const std::wstring name = longPath(path);
  // Backup semantics let a folder open too, to be told apart below.
  Handle file(CreateFileW(name.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (isMissing(error)) return failure(ReadError::NotRegularFile, windowsErrorText(error));
    // A device that will not open, as CON in a program without a console, is no file either.
    if (startsWith(name, L"\\\\.\\")) return failure(ReadError::NotRegularFile);
    return failure(ReadError::CannotRead, windowsErrorText(error));
  }
  // Devices, pipes and consoles are not read at all: a read could wait forever.
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return failure(ReadError::NotRegularFile);
  }

  std::array<std::uint8_t, kReadLimit> buffer{};
  std::size_t total = 0;
  while (total < buffer.size()) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer.data() + total, static_cast<DWORD>(buffer.size() - total),
                  &got, nullptr)) {
      return failure(ReadError::CannotRead, windowsErrorText(GetLastError()));
    }
    if (got == 0) break;
    total += got;
  }
  return parseSchemeImage(std::span<const std::uint8_t>(buffer.data(), total));
}

std::optional<std::string> nameRefusal(const std::filesystem::path& path) {
  if (holdsNul(path) || windowsNameProblem(path.filename().native())) {
    return windowsErrorText(ERROR_INVALID_NAME);
  }
  return std::nullopt;
}

WriteResult writeSchemeFile(const std::filesystem::path& path, const SchemeRecord& record,
                            Durability durability) {
  if (!path.has_filename()) return writeFailure(kErrorDirectoryNotSupported);
  // Checked before anything is made: through \\?\ Windows would create "con.wsc" or
  // "name." as they are, files its other programs cannot open.
  if (auto refused = nameRefusal(path)) return writeFailure(std::move(*refused));

  const std::wstring target = longPath(path);
  std::wstring temp;
  Handle file(INVALID_HANDLE_VALUE);
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = tempPathBeside(target, attempt).native();
    file.reset(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid()) break;
    error = GetLastError();
    // This process's own name may still be held by a scanner after a delete.
    if (error != ERROR_FILE_EXISTS && !(attempt == 0 && error == ERROR_ACCESS_DENIED)) break;
  }
  if (!file.valid()) return writeFailure(error);

  auto abandon = [&](WriteResult failed) {
    file.close();
    removeFile(temp);
    return failed;
  };

  if (!writeAll(file.get(), record.bytes.data(), record.bytes.size())) {
    return abandon(writeFailure(GetLastError()));
  }
  if (durability == Durability::Flushed && !FlushFileBuffers(file.get())) {
    return abandon(writeFailure(GetLastError()));
  }
  if (!file.close()) return abandon(writeFailure(GetLastError()));

  const DWORD through = durability == Durability::Flushed ? MOVEFILE_WRITE_THROUGH : 0;
  WriteResult result = moveIntoPlace(temp, target, through);
  if (!result) return abandon(std::move(result));
  return result;
}

#endif

}  // namespace modSchemes

#include "core/SchemeFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <system_error>

#ifdef _WIN32
#include <fstream>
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

std::string platformText(int error) { return std::generic_category().message(error); }

ReadResult failure(ReadError error, std::string detail = {}) {
  return ReadResult{std::nullopt, error, std::move(detail)};
}

WriteResult writeFailure(std::string text) { return WriteResult{false, std::move(text)}; }

// Six characters of a name nobody else picks at the same moment: a per-process sequence
// mixed with the clock, so that two processes writing into one folder rarely collide and a
// collision only costs another try.
std::string uniqueSuffix() {
  static std::atomic<std::uint64_t> sequence{
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::uint64_t x =
      sequence.fetch_add(0x9E3779B97F4A7C15ULL) +
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  x ^= x >> 31;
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

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = ::write(fd, data + done, size - done);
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

// The rename is on disk only once its folder is.
void flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ReadResult readSchemeFile(const std::filesystem::path& path) {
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

WriteResult writeSchemeFile(const std::filesystem::path& path, const SchemeRecord& record,
                            Durability durability) {
  if (!path.has_filename()) return writeFailure(platformText(EISDIR));

  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = tempPathBeside(path, attempt);
    // 0666 lets the umask decide, as for any new file.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return writeFailure(platformText(errno));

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
        if (::realpath(path.c_str(), resolved) != nullptr) {
          ::unlink(temp.c_str());
          return writeSchemeFile(resolved, record, durability);
        }
      }
      if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
        [[maybe_unused]] const int owned = ::chown(temp.c_str(), existing.st_uid, existing.st_gid);
      }
      if (::chmod(temp.c_str(), existing.st_mode & 07777) != 0) return abandon(platformText(errno));
      result.replaced = true;
    } else if (errno != ENOENT) {
      return abandon(platformText(errno));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon(platformText(errno));
  }
  if (durability == Durability::Flushed) flushFolder(path.parent_path());
  return result;
}

#else

ReadResult readSchemeFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || status.type() != std::filesystem::file_type::regular) {
    return failure(ReadError::NotRegularFile, ec ? ec.message() : std::string{});
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return failure(ReadError::CannotRead, platformText(errno));
  std::array<std::uint8_t, kReadLimit> buffer{};
  in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
  if (in.bad()) return failure(ReadError::CannotRead, platformText(errno));
  return parseSchemeImage(
      std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(in.gcount())));
}

WriteResult writeSchemeFile(const std::filesystem::path& path, const SchemeRecord& record,
                            Durability durability) {
  std::error_code ec;
  if (!path.has_filename() || std::filesystem::is_directory(path, ec)) {
    return writeFailure(std::make_error_code(std::errc::is_a_directory).message());
  }
  const auto temp = tempPathBeside(path, 1);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(record.bytes.data()),
              static_cast<std::streamsize>(record.bytes.size()));
    if (durability == Durability::Flushed) out.flush();
    out.close();
    if (!out) {
      const int error = errno;
      std::filesystem::remove(temp, ec);
      return writeFailure(platformText(error));
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return writeFailure(ec.message());
  }
  return WriteResult{};
}

#endif

}  // namespace modSchemes

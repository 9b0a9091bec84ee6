// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The scheme file on Windows: names are UTF-16, taken through the \\?\ form; a scheme is
// replaced by MoveFileExW, waiting a moment for a file that another program holds.
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "core/FileNames.h"
#include "core/SchemeFile.h"
#include "core/SchemeFileParts.h"
#include "core/SchemeFolder.h"
#include "core/WindowsError.h"
#include "core/WindowsHandle.h"

namespace modSchemes {

using schemefile::failure;
using schemefile::holdsNul;
using schemefile::kReadLimit;
using schemefile::tempPathBeside;
using schemefile::writeFailure;

namespace {

// Windows 8 and later have words for it; MinGW's headers lack the name.
constexpr DWORD kErrorDirectoryNotSupported = 336;

using schemefile::writeFailure;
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

// readSchemeFile of a name in the \\?\ form; `info` is the file's as the read found it.
ReadResult readLong(const std::wstring& name, BY_HANDLE_FILE_INFORMATION& info) {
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

}  // namespace

ReadResult readSchemeFile(const std::filesystem::path& path) {
  if (holdsNul(path)) return failure(ReadError::NotRegularFile);
  BY_HANDLE_FILE_INFORMATION info{};
  return readLong(longPath(path), info);
}

namespace {

std::filesystem::file_time_type fileTime(const FILETIME& time) {
  // FILETIME counts tenths of microseconds from 1601, 11,644,473,600 s before 1970.
  const auto ticks =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(time.dwHighDateTime) << 32 |
                                time.dwLowDateTime) -
      116444736000000000LL;
  return std::chrono::file_clock::from_sys(
      std::chrono::sys_time<std::chrono::nanoseconds>(std::chrono::nanoseconds(ticks * 100)));
}

FileStamp stampOf(const BY_HANDLE_FILE_INFORMATION& info) {
  FileStamp stamp;
  stamp.volume = info.dwVolumeSerialNumber;
  stamp.file = static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
  stamp.size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
  stamp.written = fileTime(info.ftLastWriteTime);
  return stamp;
}

// A handle on a name itself, a link not followed, that reads the file's attributes and may
// ask for `access` besides.
Handle openUnfollowed(const std::wstring& name, DWORD access) {
  return Handle(CreateFileW(name.c_str(), access | FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

bool isPlainFile(const BY_HANDLE_FILE_INFORMATION& info) {
  return (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

}  // namespace

// The folder's full path, in the \\?\ form and ending in a separator.
struct SchemeFolder::State {
  std::wstring prefix;
};

SchemeFolder::SchemeFolder(std::filesystem::path folder)
    : path_(std::move(folder)), state_(std::make_unique<State>()) {}

SchemeFolder::~SchemeFolder() = default;

std::vector<SchemeFolder::Entry> SchemeFolder::list(std::error_code& error) {
  std::vector<Entry> entries;
  std::filesystem::directory_iterator listing(path_, error);
  for (auto entry = std::filesystem::begin(listing);
       !error && entry != std::filesystem::end(listing); entry.increment(error)) {
    std::error_code ignored;
    const bool regular = !entry->is_symlink(ignored) && entry->is_regular_file(ignored);
    entries.push_back({entry->path().filename().native(), regular});
  }
  if (error) return {};
  state_->prefix = longPath(path_);
  if (!state_->prefix.empty() && state_->prefix.back() != L'\\') state_->prefix += L'\\';
  return entries;
}

// Windows reads a listed file as any other, but keeps the one handle for its stamp.
SchemeFolder::StampedRead SchemeFolder::read(const Name& name) const {
  BY_HANDLE_FILE_INFORMATION info{};
  StampedRead result{readLong(state_->prefix + name, info), {}};
  if (result.read.record) result.stamp = stampOf(info);
  return result;
}

std::optional<FileStamp> SchemeFolder::stamp(const Name& name) const {
  const Handle file = openUnfollowed(state_->prefix + name, 0);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.valid() || !GetFileInformationByHandle(file.get(), &info) || !isPlainFile(info)) {
    return std::nullopt;
  }
  return stampOf(info);
}

// The stamp is compared on the handle that removes the file: nothing can come in between.
SchemeFolder::RemoveResult SchemeFolder::remove(const Name& name, const FileStamp& stamp) const {
  const Handle file = openUnfollowed(state_->prefix + name, DELETE);
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (isMissing(error)) return {Removal::Gone, {}};
    return {Removal::Failed, windowsErrorText(error)};
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.get(), &info)) {
    return {Removal::Failed, windowsErrorText(GetLastError())};
  }
  if (stampOf(info) != stamp) return {Removal::Changed, {}};
  FILE_DISPOSITION_INFO disposition{TRUE};
  if (!SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition,
                                  sizeof disposition)) {
    return {Removal::Failed, windowsErrorText(GetLastError())};
  }
  return {};
}

std::optional<std::string> nameRefusal(const std::filesystem::path& path) {
  if (holdsNul(path) || windowsNameProblem(path.filename().native())) {
    return windowsErrorText(ERROR_INVALID_NAME);
  }
  return std::nullopt;
}

namespace {

// Here rather than in schemefile::writeFile, where the failure from a text would hide the
// one from an error code.
WriteResult writeHere(const std::filesystem::path& path, const SchemeRecord& record,
                      Durability durability) {
  if (!path.has_filename()) return writeFailure(kErrorDirectoryNotSupported);
  // Checked before anything is made: through \\?\ Windows would create "con.wsc" or
  // "name." as they are, files its other programs cannot open.
  if (auto refused = nameRefusal(path)) return writeFailure(std::move(*refused));

  const std::wstring target = longPath(path);
  std::wstring temp;
  Handle file;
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

}  // namespace

WriteResult schemefile::writeFile(const std::filesystem::path& path, const SchemeRecord& record,
                                  Durability durability) {
  return writeHere(path, record, durability);
}

}  // namespace modSchemes

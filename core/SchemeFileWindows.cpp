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

// Windows lists no folder fast enough to matter beside its file calls: the plain read,
// and the time asked for after.
ListedSchemeFile readListedSchemeFile(const std::filesystem::path& path) {
  ListedSchemeFile listed{readSchemeFile(path), {}};
  if (listed.read.record) {
    std::error_code error;
    listed.written = std::filesystem::last_write_time(path, error);
    if (error) listed.read = failure(ReadError::CannotRead, error.message());
  }
  return listed;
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

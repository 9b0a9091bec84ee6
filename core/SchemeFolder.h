// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/SchemeFile.h"

namespace modSchemes {

// Which file a name led to when it was looked at, and how it was then: a file put in its
// place since, or written since, has another stamp. On POSIX systems the status change
// time is part of it too; Windows leaves `changed` at its default.
struct FileStamp {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  std::uint64_t size = 0;
  std::filesystem::file_time_type written{};
  std::filesystem::file_time_type changed{};
  bool operator==(const FileStamp&) const = default;
};

// A folder whose files are listed, read and removed by name, for going through thousands
// of them. On POSIX systems it is held open from the listing on: each call looks up one
// name in it, not a whole path, and a folder moved or replaced meanwhile is not followed.
// Windows takes the folder's full path each time. Reads and removals may run on several
// threads at once. Its system parts live in SchemeFilePosix.cpp and SchemeFileWindows.cpp,
// beside the reads they share.
class SchemeFolder {
 public:
  using Name = std::filesystem::path::string_type;
  struct Entry {
    Name name;
    bool regularFile = false;  // a link is none, whatever it leads to
  };
  struct StampedRead {
    ReadResult read;
    FileStamp stamp;  // set when read.record is
  };
  enum class Removal { Removed, Gone, Changed, Failed };
  struct RemoveResult {
    Removal outcome = Removal::Removed;
    std::string detail;  // the platform's words when Failed
  };

  explicit SchemeFolder(std::filesystem::path folder);
  ~SchemeFolder();
  SchemeFolder(const SchemeFolder&) = delete;
  SchemeFolder& operator=(const SchemeFolder&) = delete;

  // Opens the folder and lists it, "." and ".." left out. Once, before the calls below.
  [[nodiscard]] std::vector<Entry> list(std::error_code& error);

  // readSchemeFile of a file that the listing showed as a regular one, with its stamp. It
  // asks the system as little as it can (on POSIX: open, fstat, one read, close) and, where
  // the system lets it, leaves the file's access time alone. A file swapped for anything
  // else since the listing is still not read.
  [[nodiscard]] StampedRead read(const Name& name) const;

  // The stamp of a regular file, a link not followed; nothing for anything else.
  [[nodiscard]] std::optional<FileStamp> stamp(const Name& name) const;

  // Removes a file only while it still has the stamp it had when it was read: one replaced
  // or written since stays (Changed), as does a folder or a link put in its place. The
  // stamp is compared just before the removal; on POSIX systems a file put in place in
  // the instant between is not told apart.
  [[nodiscard]] RemoveResult remove(const Name& name, const FileStamp& stamp) const;

 private:
  struct State;
  std::filesystem::path path_;
  std::unique_ptr<State> state_;
};

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/SchemeRecord.h"

namespace modSchemes {

enum class ReadError {
  None,
  NotRegularFile,  // folder, named pipe, device, socket, missing
  CannotRead,      // open or read failed
  WrongLength,     // not 297 or 221 bytes
  BadSignature,    // not "SCHM"
  BadVersion,      // version byte not 1 or 2
};

struct ReadResult {
  std::optional<SchemeRecord> record;  // set exactly when error is None
  ReadError error = ReadError::None;
  std::string detail;  // the platform's words (CannotRead, a missing file), else empty
};

// The acceptance test on a file's whole content: length 297 or 221, "SCHM",
// version 1 or 2 (length and version not compared). A version-1 image leaves
// bytes 221..296 at 0.
[[nodiscard]] ReadResult parseSchemeImage(std::span<const std::uint8_t> image);

// Reads a scheme file safely for anything a user can drop: only a regular
// file is opened, without blocking, and never more than 298 bytes are read.
[[nodiscard]] ReadResult readSchemeFile(const std::filesystem::path& path);

// A user's own save is flushed to disk before it replaces the old file; a
// generated scheme, which can be rolled again, is not.
enum class Durability { Flushed, Fast };

struct WriteResult {
  bool ok = true;
  std::string error;      // the platform's description when !ok
  bool replaced = false;  // an existing file of that name was replaced
  explicit operator bool() const { return ok; }
};

// The platform's description of why no file can have this path's name, or nothing when
// it may be tried: a NUL anywhere, and on Windows a name Windows cannot hold. Checked
// before anything is made, so the caller can refuse a name before asking about it.
[[nodiscard]] std::optional<std::string> nameRefusal(const std::filesystem::path& path);

// Writes exactly the record's 297 bytes. An existing file is replaced
// atomically: a temporary file in the same folder is renamed over it, so a
// failure leaves the old file as it was and no temporary file behind. A file the user
// may not write is kept (the write fails), whatever the folder allows. On Linux a
// writable file where the rename cannot be had (a folder that takes no new file, another
// user's file) is rewritten where it lies, keeping its owner and mode, and gets its old
// bytes back when the write fails. A link stays a link: the file it leads to is replaced,
// or the write fails. A flushed write whose folder cannot be flushed after the rename
// fails with the new file in place, and says so. On Windows a file another program holds
// for a moment is waited for, and a name Windows cannot hold (windowsNameProblem) is
// refused before anything is made.
// The first write into a folder in a run, whatever its outcome, also removes the temporary
// files older than kLeftoverAge that writes killed part-way left there; later writes into
// that folder do not look again, so that a stream of writes pays for one listing.
[[nodiscard]] WriteResult writeSchemeFile(const std::filesystem::path& path,
                                          const SchemeRecord& record, Durability durability);

// The name of a temporary file that a write leaves behind only when it is killed part-way:
// ".zarvel-" ... ".tmp".
bool isLeftoverTempName(const std::filesystem::path& fileName);

// How old such a file is before it counts as left over: no write takes that long, so a
// younger one may belong to a write under way, in this program or another.
inline constexpr std::chrono::minutes kLeftoverAge{10};

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <string>

#include "cli/Commands.h"
#include "cli/Utf8Path.h"
#include "core/Fingerprint.h"
#include "core/Fixer.h"

namespace zarvelcli {

namespace fs = std::filesystem;
using modSchemes::ReadError;

namespace {

// Content that was read but is no scheme, as opposed to a file that could not be read.
bool isVerdict(ReadError error) {
  // runCheck is the one that asks: these three errors are an answer about the content and go to
  // its results, and the other errors go to the error stream.
  return error == ReadError::WrongLength || error == ReadError::BadSignature ||
         error == ReadError::BadVersion;
}

}  // namespace

// The two access errors prefer the detail that came with the result and fall back on a fixed text
// when it is empty. The three content errors ignore the detail, and None gives an empty string.
std::string readErrorText(const modSchemes::ReadResult& result) {
  switch (result.error) {
    case ReadError::None:
      return {};
    case ReadError::NotRegularFile:
      return result.detail.empty() ? "not a regular file" : result.detail;
    case ReadError::CannotRead:
      return result.detail.empty() ? "cannot be read" : result.detail;
    case ReadError::WrongLength:
      return "not a scheme file (its length is not 297 or 221 bytes)";
    case ReadError::BadSignature:
      return "not a scheme file (it does not start with \"SCHM\")";
    case ReadError::BadVersion:
      return "not a scheme file (its version byte is not 1 or 2)";
  }
  // The switch has no default, so a compiler can warn when a new error is left out of it; this
  // return serves a value outside the listed ones.
  return {};
}

namespace {

// 0 gives "nothing to fix", 1 gives "1 value to fix" and 3 gives "3 values to fix".
std::string valuesText(int count) {
  if (count == 0) return "nothing to fix";
  return std::to_string(count) + (count == 1 ? " value" : " values") + " to fix";
}

}  // namespace

void reportUnread(Console& console, const fs::path& file, const modSchemes::ReadResult& result) {
  console.err << "zarvel-cli: " << utf8Of(file) << ": " << readErrorText(result) << '\n';
}

// A file that fails sets the exit code for good but does not stop the loop, so the files after it
// still get their line.
int runFingerprint(const FingerprintOptions& options, Console& console) {
  int exitCode = kExitOk;
  for (const auto& file : options.files) {
    if (!console.out) break;  // the results go nowhere: the caller tells why
    const auto result = modSchemes::readSchemeFile(file);
    if (!result.record) {
      reportUnread(console, file, result);
      exitCode = kExitFailed;
      continue;
    }
    console.out << modSchemes::SchemeFingerprint(*result.record) << "  " << utf8Of(file) << '\n';
  }
  return exitCode;
}

int runCheck(const CheckOptions& options, Console& console) {
  int exitCode = kExitOk;
  for (const auto& file : options.files) {
    if (!console.out) break;  // the results go nowhere: the caller tells why
    const auto result = modSchemes::readSchemeFile(file);
    if (!result.record) {
      exitCode = kExitFailed;
      // Both branches count as a failure for the exit code; only the stream differs.
      if (isVerdict(result.error)) {
        console.out << utf8Of(file) << ": " << readErrorText(result) << '\n';
      } else {
        reportUnread(console, file, result);
      }
      continue;
    }
    // The cast makes the version print as digits: a field of a character-sized type would go to
    // the stream as a character.
    const auto version = static_cast<int>((*result.record)[modSchemes::Field::Version]);
    // FixScheme runs for its count alone: the repaired record is dropped and the file stays as it
    // was.
    console.out << utf8Of(file) << ": scheme, version " << version << ", "
                << valuesText(modSchemes::FixScheme(*result.record).fixes) << '\n';
  }
  return exitCode;
}

// Without an output path the input file itself is replaced, and it is written even when there was
// nothing to fix.
int runFix(const FixOptions& options, Console& console) {
  const auto result = modSchemes::readSchemeFile(options.file);
  if (!result.record) {
    reportUnread(console, options.file, result);
    return kExitFailed;
  }
  auto fixed = modSchemes::FixScheme(*result.record);
  // Stamped after the fixes, so the header belongs to the record that is written; the count
  // reported below covers FixScheme's changes only.
  modSchemes::stampHeader(fixed.record);
  const fs::path out = options.out.value_or(options.file);
  // Flushed rather than Fast, since the target may be the user's only copy of the scheme.
  const auto written =
      modSchemes::writeSchemeFile(out, fixed.record, modSchemes::Durability::Flushed);
  if (!written) {
    console.err << "zarvel-cli: cannot write " << utf8Of(out) << ": " << written.error << '\n';
    return kExitFailed;
  }
  console.out << fixed.fixes << (fixed.fixes == 1 ? " value" : " values") << " fixed, "
              << utf8Of(out) << " written\n";
  return kExitOk;
}

}  // namespace zarvelcli

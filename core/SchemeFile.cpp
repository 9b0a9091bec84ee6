// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SchemeFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "core/SchemeFileParts.h"
#include "core/SplitMix.h"

namespace modSchemes {

namespace schemefile {

ReadResult failure(ReadError error, std::string detail) {
  return ReadResult{std::nullopt, error, std::move(detail)};
}

WriteResult writeFailure(std::string text) { return WriteResult{false, std::move(text)}; }

bool holdsNul(const std::filesystem::path& path) {
  return path.native().find(std::filesystem::path::value_type('\0')) != std::string::npos;
}

namespace {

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

}  // namespace

// The first try takes this process's own name, free again after each rename: a name the
// folder has just seen is found faster than a new one.
std::filesystem::path tempPathBeside(const std::filesystem::path& target, int attempt) {
  static const std::string processSuffix = uniqueSuffix();
  return target.parent_path() /
         (".zarvel-" + (attempt == 0 ? processSuffix : uniqueSuffix()) + ".tmp");
}

namespace {

// Removes the leftovers in a folder, unless this run has looked there already. Nothing
// here can fail the write: a leftover that stays costs a little room, nothing more.
void sweepLeftoversOnce(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::set<std::filesystem::path> swept;
  const std::filesystem::path key = (folder.empty() ? "." : folder).lexically_normal();
  {
    const std::lock_guard lock(mutex);
    if (!swept.insert(key).second) return;
  }
  std::error_code error;
  std::filesystem::directory_iterator entries(key, error);
  if (error) return;
  const auto oldest = std::filesystem::file_time_type::clock::now() - kLeftoverAge;
  for (const auto& entry : entries) {
    if (!isLeftoverTempName(entry.path().filename())) continue;
    std::error_code ignored;
    // A link or a folder of that name is none of ours.
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    const auto written = entry.last_write_time(ignored);
    if (!ignored && written < oldest) std::filesystem::remove(entry.path(), ignored);
  }
}

}  // namespace

}  // namespace schemefile

bool isLeftoverTempName(const std::filesystem::path& fileName) {
  const auto& name = fileName.native();
  using Char = std::filesystem::path::value_type;
  constexpr Char kHead[] = {'.', 'z', 'a', 'r', 'v', 'e', 'l', '-'};
  constexpr Char kTail[] = {'.', 't', 'm', 'p'};
  return name.size() >= std::size(kHead) + std::size(kTail) &&
         std::equal(std::begin(kHead), std::end(kHead), name.begin()) &&
         std::equal(std::begin(kTail), std::end(kTail), name.end() - std::size(kTail));
}

WriteResult writeSchemeFile(const std::filesystem::path& path, const SchemeRecord& record,
                            Durability durability) {
  WriteResult result = schemefile::writeFile(path, record, durability);
  schemefile::sweepLeftoversOnce(path.parent_path());
  return result;
}

ReadResult parseSchemeImage(std::span<const std::uint8_t> image) {
  if (image.size() != kSchemeSize && image.size() != kVersion1Size) {
    return schemefile::failure(ReadError::WrongLength);
  }
  constexpr std::array<std::uint8_t, 4> kSignature = {'S', 'C', 'H', 'M'};
  if (!std::equal(kSignature.begin(), kSignature.end(), image.begin())) {
    return schemefile::failure(ReadError::BadSignature);
  }
  const std::uint8_t version = image[offsetOf(Field::Version)];
  if (version != 2 && version != 1) return schemefile::failure(ReadError::BadVersion);

  SchemeRecord record;
  std::copy(image.begin(), image.end(), record.bytes.begin());
  return ReadResult{record, ReadError::None, {}};
}

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "cli/Utf8Path.h"
#include "core/Fingerprint.h"
#include "core/SchemeFile.h"

namespace zarvelcli {

namespace fs = std::filesystem;

namespace {

// The fingerprint in a generated scheme's name: "~", the mode letters (D, W, N or WN, then
// O for overkill), "_", eight upper-case hexadecimal digits, ".wsc". Empty for any other
// name.
std::string generatedFingerprint(const std::string& name) {
  std::string_view rest(name);
  if (rest.size() < 15 || rest.front() != '~' || !rest.ends_with(".wsc")) return {};
  rest.remove_prefix(1);
  rest.remove_suffix(4);
  if (rest.starts_with("WN")) {
    rest.remove_prefix(2);
  } else if (rest.starts_with("D") || rest.starts_with("W") || rest.starts_with("N")) {
    rest.remove_prefix(1);
  } else {
    return {};
  }
  if (rest.starts_with("O")) rest.remove_prefix(1);
  if (rest.size() != 9 || rest.front() != '_') return {};
  rest.remove_prefix(1);
  const bool hex = std::all_of(rest.begin(), rest.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
  });
  return hex ? std::string(rest) : std::string();
}

struct Generated {
  fs::path path;
  fs::file_time_type written;
};

}  // namespace

int runPrune(const PruneOptions& options, Console& console) {
  std::error_code error;
  fs::directory_iterator entries(options.folder, error);
  if (error) {
    console.err << "zarvel-cli: cannot read " << utf8Of(options.folder) << ": " << error.message()
                << '\n';
    return kExitFailed;
  }

  int exitCode = kExitOk;
  std::vector<Generated> generated;
  std::vector<fs::path> leftovers;
  const auto oldest = fs::file_time_type::clock::now() - modSchemes::kLeftoverAge;
  for (auto entry = fs::begin(entries); entry != fs::end(entries); entry.increment(error)) {
    if (error) break;
    const fs::path name = entry->path().filename();
    std::error_code ignored;
    // Links and folders are never a generated scheme, whatever their name.
    if (entry->is_symlink(ignored) || !entry->is_regular_file(ignored)) continue;
    if (modSchemes::isLeftoverTempName(name)) {
      const auto written = entry->last_write_time(ignored);
      if (!ignored && written < oldest) leftovers.push_back(entry->path());
      continue;
    }
    const std::string fingerprint = generatedFingerprint(utf8Of(name));
    if (fingerprint.empty()) continue;
    // A generated name is not enough: a scheme edited since is the player's own.
    const auto scheme = modSchemes::readListedSchemeFile(entry->path());
    if (!scheme.read.record) {
      if (!scheme.read.detail.empty()) {
        // Not read, so not known to be generated: it stays, and the run says so.
        reportUnread(console, entry->path(), scheme.read);
        exitCode = kExitFailed;
      }
      continue;
    }
    if (modSchemes::SchemeFingerprint(*scheme.read.record) != fingerprint) continue;
    generated.push_back({entry->path(), scheme.written});
  }
  if (error) {
    console.err << "zarvel-cli: cannot read " << utf8Of(options.folder) << ": " << error.message()
                << '\n';
    return kExitFailed;
  }

  // Newest first; one moment's files by name, so that a run is repeatable.
  std::sort(generated.begin(), generated.end(), [](const Generated& a, const Generated& b) {
    return a.written != b.written ? a.written > b.written : a.path < b.path;
  });
  const std::size_t kept = std::min<std::size_t>(generated.size(), options.keep);
  std::vector<fs::path> doomed;
  for (std::size_t i = kept; i < generated.size(); ++i) doomed.push_back(generated[i].path);
  doomed.insert(doomed.end(), leftovers.begin(), leftovers.end());

  std::size_t removedSchemes = 0;
  std::size_t removedLeftovers = 0;
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    // When the list cannot be written, the rest stays: no more goes untold.
    if (!console.out) break;
    const bool leftover = i >= doomed.size() - leftovers.size();
    if (!options.dryRun && !fs::remove(doomed[i], error)) {
      console.err << "zarvel-cli: cannot remove " << utf8Of(doomed[i]) << ": "
                  << (error ? error.message() : "it is gone") << '\n';
      exitCode = kExitFailed;
      continue;
    }
    (leftover ? removedLeftovers : removedSchemes) += 1;
    console.out << (options.dryRun ? "would remove " : "removed ") << utf8Of(doomed[i]) << '\n';
  }

  const std::size_t generatedCount = generated.size();
  console.out << (options.dryRun ? "would remove " : "removed ") << removedSchemes << " of "
              << generatedCount << " generated " << (generatedCount == 1 ? "scheme" : "schemes")
              << (options.dryRun ? ", keeping " : ", kept ") << kept;
  if (removedLeftovers != 0) {
    console.out << ", and " << removedLeftovers << " leftover temporary "
                << (removedLeftovers == 1 ? "file" : "files");
  }
  console.out << '\n';
  return exitCode;
}

}  // namespace zarvelcli

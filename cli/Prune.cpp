// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/Commands.h"
#include "cli/Utf8Path.h"
#include "core/Fingerprint.h"
#include "core/SchemeFile.h"
#include "core/SchemeFolder.h"

namespace zarvelcli {

namespace fs = std::filesystem;
using modSchemes::SchemeFolder;

namespace {

using Name = SchemeFolder::Name;
using NameView = std::basic_string_view<Name::value_type>;

bool startsWith(NameView text, std::string_view head) {
  return text.size() >= head.size() && std::equal(head.begin(), head.end(), text.begin());
}

// The fingerprint in a generated scheme's name: "~", the mode letters (D, W, N or WN, then
// O for overkill), "_", eight upper-case hexadecimal digits, ".wsc". Empty for any other
// name.
std::string generatedFingerprint(NameView rest) {
  if (rest.size() < 15 || !startsWith(rest, "~") ||
      !startsWith(rest.substr(rest.size() - 4), ".wsc")) {
    return {};
  }
  rest.remove_prefix(1);
  rest.remove_suffix(4);
  if (startsWith(rest, "WN")) {
    rest.remove_prefix(2);
  } else if (startsWith(rest, "D") || startsWith(rest, "W") || startsWith(rest, "N")) {
    rest.remove_prefix(1);
  } else {
    return {};
  }
  if (startsWith(rest, "O")) rest.remove_prefix(1);
  if (rest.size() != 9 || !startsWith(rest, "_")) return {};
  rest.remove_prefix(1);
  std::string fingerprint;
  for (const auto ch : rest) {
    if (!((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'))) return {};
    fingerprint += static_cast<char>(ch);
  }
  return fingerprint;
}

// Fewer files than this are done on one thread: a thread costs more to start.
constexpr std::size_t kWorthAThread = 64;

// Runs job(i) for every i in [begin, end) and returns when all are done: on this thread
// and, on a machine with a second core, one more, each taking the next few in turn. The
// reads and removals are system calls that two threads get through in little more than
// half the time; more threads were never measured.
template <typename Job>
void forEachIndex(std::size_t begin, std::size_t end, const Job& job) {
  constexpr std::size_t kStep = 16;
  std::atomic<std::size_t> next{begin};
  auto work = [&] {
    for (std::size_t first = next.fetch_add(kStep); first < end; first = next.fetch_add(kStep)) {
      for (std::size_t i = first; i < std::min(first + kStep, end); ++i) job(i);
    }
  };
  std::jthread helper;
  if (end - begin >= kWorthAThread && std::thread::hardware_concurrency() > 1) {
    try {
      helper = std::jthread(work);
    } catch (const std::system_error&) {
      // No thread to be had: this one does it all.
    }
  }
  work();
}

struct Candidate {
  const Name* name;
  std::string fingerprint;
};

// What the read of a file with a generated name found.
struct Looked {
  bool generated = false;
  modSchemes::FileStamp stamp;  // when generated
  modSchemes::ReadError error = modSchemes::ReadError::None;
  std::string detail;  // why it was not read, when that is worth telling
};

struct Doomed {
  const Name* name;
  modSchemes::FileStamp stamp;
  bool leftover = false;
};

std::string removalFailure(const SchemeFolder::RemoveResult& result) {
  switch (result.outcome) {
    case SchemeFolder::Removal::Gone:
      return "it is gone";
    case SchemeFolder::Removal::Changed:
      return "it has changed since it was checked";
    default:
      return result.detail;
  }
}

// Removals run at most this far ahead of the output, in batches that grow to it.
constexpr std::size_t kBatch = 1024;

}  // namespace

int runPrune(const PruneOptions& options, Console& console) {
  SchemeFolder folder(options.folder);
  std::error_code error;
  const std::vector<SchemeFolder::Entry> entries = folder.list(error);
  if (error) {
    console.err << "zarvel-cli: cannot read " << utf8Of(options.folder) << ": " << error.message()
                << '\n';
    return kExitFailed;
  }

  // The names first: only a file with a generated one is read.
  std::vector<Candidate> candidates;
  std::vector<Doomed> leftovers;
  const auto oldest = fs::file_time_type::clock::now() - modSchemes::kLeftoverAge;
  for (const auto& entry : entries) {
    // Links and folders are never a generated scheme, whatever their name.
    if (!entry.regularFile) continue;
    if (entry.name.starts_with('.')) {
      if (!modSchemes::isLeftoverTempName(entry.name)) continue;
      const auto stamp = folder.stamp(entry.name);
      if (stamp && stamp->written < oldest) leftovers.push_back({&entry.name, *stamp, true});
      continue;
    }
    std::string fingerprint = generatedFingerprint(entry.name);
    if (!fingerprint.empty()) candidates.push_back({&entry.name, std::move(fingerprint)});
  }

  // A generated name is not enough: a scheme edited since is the player's own.
  std::vector<Looked> looked(candidates.size());
  forEachIndex(0, candidates.size(), [&](std::size_t i) {
    auto scheme = folder.read(*candidates[i].name);
    Looked& seen = looked[i];
    if (!scheme.read.record) {
      seen.error = scheme.read.error;
      seen.detail = std::move(scheme.read.detail);
    } else if (modSchemes::SchemeFingerprint(*scheme.read.record) == candidates[i].fingerprint) {
      seen.generated = true;
      seen.stamp = scheme.stamp;
    }
  });

  int exitCode = kExitOk;
  std::vector<Doomed> generated;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Looked& seen = looked[i];
    if (seen.generated) {
      generated.push_back({candidates[i].name, seen.stamp});
    } else if (!seen.detail.empty()) {
      // Not read, so not known to be generated: it stays, and the run says so.
      reportUnread(console, options.folder / *candidates[i].name,
                   {std::nullopt, seen.error, seen.detail});
      exitCode = kExitFailed;
    }
  }

  // Newest first; one moment's files by name, so that a run is repeatable.
  std::sort(generated.begin(), generated.end(), [](const Doomed& a, const Doomed& b) {
    return a.stamp.written != b.stamp.written ? a.stamp.written > b.stamp.written
                                              : *a.name < *b.name;
  });
  const std::size_t kept = std::min<std::size_t>(generated.size(), options.keep);
  std::vector<Doomed> doomed(generated.begin() + static_cast<std::ptrdiff_t>(kept),
                             generated.end());
  doomed.insert(doomed.end(), leftovers.begin(), leftovers.end());

  const std::string_view verb = options.dryRun ? "would remove " : "removed ";
  // A listed name is joined to the folder as directory_iterator joins it.
  const std::string folderText = utf8Of(options.folder / "");
  std::vector<SchemeFolder::RemoveResult> results(doomed.size());
  std::size_t removedSchemes = 0;
  std::size_t removedLeftovers = 0;
  for (std::size_t first = 0; first < doomed.size() && console.out;) {
    // When the list cannot be written, the rest stays: no more goes untold than one batch,
    // which is never larger than the lines written before it, so an output that takes no
    // line costs one file.
    const std::size_t last =
        std::min(doomed.size(), first + std::clamp<std::size_t>(first, 1, kBatch));
    if (!options.dryRun) {
      forEachIndex(first, last, [&](std::size_t i) {
        results[i] = folder.remove(*doomed[i].name, doomed[i].stamp);
      });
    }
    for (std::size_t i = first; i < last && console.out; ++i) {
      const std::string path = folderText + utf8OfName(*doomed[i].name);
      if (results[i].outcome != SchemeFolder::Removal::Removed) {
        console.err << "zarvel-cli: cannot remove " << path << ": " << removalFailure(results[i])
                    << '\n';
        exitCode = kExitFailed;
        continue;
      }
      (doomed[i].leftover ? removedLeftovers : removedSchemes) += 1;
      console.out << verb << path << '\n';
    }
    first = last;
  }

  const std::size_t generatedCount = generated.size();
  console.out << verb << removedSchemes << " of " << generatedCount << " generated "
              << (generatedCount == 1 ? "scheme" : "schemes")
              << (options.dryRun ? ", keeping " : ", kept ") << kept;
  if (removedLeftovers != 0) {
    console.out << ", and " << removedLeftovers << " leftover temporary "
                << (removedLeftovers == 1 ? "file" : "files");
  }
  console.out << '\n';
  return exitCode;
}

}  // namespace zarvelcli

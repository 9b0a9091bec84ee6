// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/ProgramFolder.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "cli/ProgramFolderParts.h"
#include "cli/Utf8Path.h"

namespace zarvelcli {

namespace fs = std::filesystem;

// Empty parts are kept: "a::b" gives "a", "" and "b", and an empty list gives one empty part. The
// parts are views, so the text behind list must outlive them.
std::vector<std::string_view> splitList(std::string_view list, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(separator, start), list.size());
    parts.push_back(list.substr(start, end - start));
    // After the last part this is size + 1, which ends the loop; a trailing separator leaves start
    // at size and yields one more empty part.
    start = end + 1;
  }
  return parts;
}

namespace {

// Links are resolved, so a program started through a link yields the folder of the real file. If
// that fails, the path is used as given.
fs::path folderOf(const fs::path& program) {
  std::error_code ec;
  const fs::path full = fs::weakly_canonical(fs::absolute(program, ec), ec);
  return (ec ? program : full).parent_path();
}

std::optional<fs::path> searchFor(std::string_view name, const ProgramClues& clues) {
  const auto names = runnableNames(name, clues.extensions);
  for (std::string_view entry : splitList(clues.searchPath, kListSeparator)) {
    // Windows allows an entry in quotes, so that it may hold the separator.
    if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"') {
      entry = entry.substr(1, entry.size() - 2);
    }
    // An empty entry stands for the current folder.
    const fs::path dir = entry.empty() ? fs::path(".") : pathFromUtf8(entry);
    // Every name is tried in one folder before the next folder, so folder order outranks the order
    // of endings.
    for (const auto& candidateName : names) {
      const fs::path candidate = dir / pathFromUtf8(candidateName);
      if (isRunnable(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace

fs::path programFolder(std::string_view argv0, const ProgramClues& clues) {
  if (clues.self.is_absolute()) return clues.self.parent_path();

  if (argv0.find_first_of(kFolderMarks) != std::string_view::npos) {
    return folderOf(pathFromUtf8(argv0));
  }
  if (!argv0.empty()) {
    if (const auto found = searchFor(argv0, clues)) return folderOf(*found);
  }
  std::error_code ec;
  // The last resort; when even the current folder cannot be told, the result is an empty path.
  return fs::current_path(ec);
}

}  // namespace zarvelcli

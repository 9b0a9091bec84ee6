// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/ProgramFolder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "cli/Utf8Path.h"
#include "core/ProgramFile.h"
#ifdef _WIN32
#include "core/WindowsError.h"
#endif

namespace zarvelcli {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char kListSeparator = ';';
constexpr std::string_view kFolderMarks = "/\\:";
#else
constexpr char kListSeparator = ':';
constexpr std::string_view kFolderMarks = "/";
#endif

fs::path folderOf(const fs::path& program) {
  std::error_code ec;
  const fs::path full = fs::weakly_canonical(fs::absolute(program, ec), ec);
  return (ec ? program : full).parent_path();
}

std::vector<std::string_view> split(std::string_view list, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(separator, start), list.size());
    parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

#ifdef _WIN32

// cmd runs a bare name by the first PATHEXT ending that names a file; a name that already
// has an ending is taken as it is.
std::vector<std::string> runnableNames(std::string_view name, std::string_view extensions) {
  if (pathFromUtf8(name).has_extension()) return {std::string(name)};
  std::vector<std::string> names;
  for (const std::string_view extension :
       split(extensions.empty() ? ".COM;.EXE;.BAT;.CMD" : extensions, ';')) {
    if (!extension.empty()) names.push_back(std::string(name) + std::string(extension));
  }
  return names;
}

bool isRunnable(const fs::path& candidate) {
  std::error_code ec;
  return fs::is_regular_file(candidate, ec);
}

std::wstring environmentValue(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    const DWORD length =
        ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (length < value.size()) {
      value.resize(length);
      return value;
    }
    value.resize(length);
  }
}

#else

std::vector<std::string> runnableNames(std::string_view name, std::string_view) {
  return {std::string(name)};
}

bool isRunnable(const fs::path& candidate) {
  std::error_code ec;
  return fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0;
}

#endif

std::optional<fs::path> searchFor(std::string_view name, const ProgramClues& clues) {
  const auto names = runnableNames(name, clues.extensions);
  for (std::string_view entry : split(clues.searchPath, kListSeparator)) {
    // Windows allows an entry in quotes, so that it may hold the separator.
    if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"') {
      entry = entry.substr(1, entry.size() - 2);
    }
    // An empty entry stands for the current folder.
    const fs::path dir = entry.empty() ? fs::path(".") : pathFromUtf8(entry);
    for (const auto& candidateName : names) {
      const fs::path candidate = dir / pathFromUtf8(candidateName);
      if (isRunnable(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace

#ifdef _WIN32

ProgramClues systemClues() {
  ProgramClues clues;
  clues.self = modSchemes::runningProgramFile();
  clues.searchPath = modSchemes::utf8FromWide(environmentValue(L"PATH"));
  clues.extensions = modSchemes::utf8FromWide(environmentValue(L"PATHEXT"));
  return clues;
}

#else

ProgramClues systemClues() {
  ProgramClues clues;
  clues.self = modSchemes::runningProgramFile();
  if (const char* path = std::getenv("PATH")) clues.searchPath = path;
  return clues;
}

#endif

fs::path programFolder(std::string_view argv0, const ProgramClues& clues) {
  if (clues.self.is_absolute()) return clues.self.parent_path();

  if (argv0.find_first_of(kFolderMarks) != std::string_view::npos) {
    return folderOf(pathFromUtf8(argv0));
  }
  if (!argv0.empty()) {
    if (const auto found = searchFor(argv0, clues)) return folderOf(*found);
  }
  std::error_code ec;
  return fs::current_path(ec);
}

}  // namespace zarvelcli

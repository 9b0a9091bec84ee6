// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "cli/ProgramFolder.h"
#include "cli/ProgramFolderParts.h"
#include "core/ProgramFile.h"

namespace zarvelcli {

namespace fs = std::filesystem;

// The extern declarations in the header let other files link to these constants, as a
// namespace-level const is otherwise local to its file.
const char kListSeparator = ':';
const std::string_view kFolderMarks = "/";

std::vector<std::string> runnableNames(std::string_view name, std::string_view) {
  return {std::string(name)};
}

bool isRunnable(const fs::path& candidate) {
  std::error_code ec;
  // The file type matters too: X_OK alone also holds for a folder that may be searched.
  return fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0;
}

ProgramClues systemClues() {
  ProgramClues clues;
  clues.self = modSchemes::runningProgramFile();
  // An unset PATH stays empty, which splitList turns into one empty entry, the current folder.
  if (const char* path = std::getenv("PATH")) clues.searchPath = path;
  return clues;
}

}  // namespace zarvelcli

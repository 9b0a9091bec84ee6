// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <windows.h>

#include <system_error>

#include "cli/ProgramFolder.h"
#include "cli/ProgramFolderParts.h"
#include "cli/Utf8Path.h"
#include "core/ProgramFile.h"
#include "core/WindowsError.h"

namespace zarvelcli {

namespace fs = std::filesystem;

const char kListSeparator = ';';
const std::string_view kFolderMarks = "/\\:";

// cmd runs a bare name by the first PATHEXT ending that names a file; a name that already
// has an ending is taken as it is.
std::vector<std::string> runnableNames(std::string_view name, std::string_view extensions) {
  if (pathFromUtf8(name).has_extension()) return {std::string(name)};
  std::vector<std::string> names;
  for (const std::string_view extension :
       splitList(extensions.empty() ? ".COM;.EXE;.BAT;.CMD" : extensions, ';')) {
    if (!extension.empty()) names.push_back(std::string(name) + std::string(extension));
  }
  return names;
}

bool isRunnable(const fs::path& candidate) {
  std::error_code ec;
  return fs::is_regular_file(candidate, ec);
}

namespace {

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

}  // namespace

ProgramClues systemClues() {
  ProgramClues clues;
  clues.self = modSchemes::runningProgramFile();
  clues.searchPath = modSchemes::utf8FromWide(environmentValue(L"PATH"));
  clues.extensions = modSchemes::utf8FromWide(environmentValue(L"PATHEXT"));
  return clues;
}

}  // namespace zarvelcli

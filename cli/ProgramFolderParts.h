// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What finding the program's own folder needs of each system.
namespace zarvelcli {

// Separates the folders of PATH.
extern const char kListSeparator;
// Any of these in a program's name makes it a path rather than a name to search for.
extern const std::string_view kFolderMarks;

std::vector<std::string_view> splitList(std::string_view list, char separator);
// The names under which `name` runs, `extensions` being PATHEXT where the system has one.
std::vector<std::string> runnableNames(std::string_view name, std::string_view extensions);
bool isRunnable(const std::filesystem::path& candidate);

}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/WindowServices.h"

WindowStart lookAtGameFolder(const platform::SchemePaths& paths) {
  WindowStart start;
  start.schemesFolderFound = platform::PathFileExists(paths.schemesFolder);
  for (std::size_t i = 0; i < commands::kLaunchers.size(); ++i) {
    start.launcherFound[i] = platform::PathFileExists(paths.*commands::kLaunchers[i].path);
  }
  return start;
}

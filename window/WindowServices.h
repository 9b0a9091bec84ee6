// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <array>

#include "commands/Launchers.h"
#include "generator/RandomSource.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Shell.h"
#include "platform/Timer.h"

// What the window works with, given by whoever makes it.
struct WindowServices {
  modSchemes::RandomSource& source;
  platform::Prompt& prompt;
  platform::Shell& shell;
  platform::SchemePaths paths;
  platform::Timers& timers = platform::systemTimers();
};

// What start-up found of the game's folder.
struct WindowStart {
  bool schemesFolderFound = false;
  std::array<bool, commands::kLaunchers.size()> launcherFound{};  // in the launchers' order
};

// The game's folder as it is now.
WindowStart lookAtGameFolder(const platform::SchemePaths& paths);

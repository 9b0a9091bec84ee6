// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <array>
#include <functional>

#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Shell.h"

namespace commands {

// The programs of the game's folder that the window starts, each behind its button.
struct Launcher {
  const char* button;
  QString platform::SchemePaths::*path;
};

inline constexpr std::array<Launcher, 3> kLaunchers{{
    {"cmdStart", &platform::SchemePaths::gamePath},
    {"cmdMirkolt", &platform::SchemePaths::mirkoltPath},
    {"cmdDuskwin", &platform::SchemePaths::duskwinPath},
}};

// "Launch game", "Mirkolt", "Duskwin": start the file if it is there. A missing file
// shows nothing; a file that is there but cannot be started says why.
void launch(platform::Shell& shell, platform::Prompt& prompt, const QString& path);

// The click of a drop label: the label stays disabled while the folder opens
// and is enabled again in every case. A folder that cannot be opened says why.
void openSchemesFolder(platform::Shell& shell, platform::Prompt& prompt,
                       const QString& schemesFolder,
                       const std::function<void(bool)>& setLabelEnabled);

platform::Message aboutMessage();
void showAbout(platform::Prompt& prompt);

}  // namespace commands

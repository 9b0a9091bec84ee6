#pragma once

#include <QString>
#include <functional>

#include "platform/Prompt.h"
#include "platform/Shell.h"

namespace commands {

// "Launch game", "Mirkolt", "Duskwin": start the file if it is there; nothing
// is ever shown.
void launch(platform::Shell& shell, const QString& path);

// The click of a drop label: the label stays disabled while the folder opens
// and is enabled again in every case.
void openSchemesFolder(platform::Shell& shell, const QString& schemesFolder,
                       const std::function<void(bool)>& setLabelEnabled);

platform::Message aboutMessage();
void showAbout(platform::Prompt& prompt);

}  // namespace commands

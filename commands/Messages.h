// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "platform/Prompt.h"

namespace commands {

inline const QString kTitle = QStringLiteral("Zarvel");

// Lines of a message box are joined the Windows way, as users of the game know them.
QString joinLines(const QStringList& lines);

// Shown by "Save as..." and "Randomize && Save" when the scheme folder is gone.
platform::Message pathNotFoundMessage(const QString& schemesFolder);

// A warning with an OK button under the program's title.
platform::Message warning(const QString& text);

// A scheme that could not be written: "Error: " and the system's reason.
platform::Message writeError(const QString& reason);

}  // namespace commands

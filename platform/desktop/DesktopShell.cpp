// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/desktop/DesktopShell.h"

#include <utility>

namespace platform {

DesktopShell::DesktopShell(QString wineProgram) : wine_(std::move(wineProgram)) {}

}  // namespace platform

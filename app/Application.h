// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QStringList>

namespace app {

// What the program sets up for the whole application, once, after the application object
// exists and before any window: its pictures and the window's faces. Returns what could not
// be set up, one line each; the program runs on without it.
[[nodiscard]] QStringList prepareApplication();

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include "commands/SchemeDocument.h"
#include "window/frmMain.h"

namespace app {

// The editor as the user meets it: the scheme being edited and the window that shows it,
// with its caption, complete once made.
struct Editor {
  Editor(const WindowServices& services, const WindowStart& start);

  commands::SchemeDocument document;
  frmMain window;
};

}  // namespace app

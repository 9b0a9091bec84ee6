// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include "commands/SchemeDocument.h"
#include "platform/Prompt.h"

namespace commands {

// The "Fix scheme" command: the scheme in the editor fixed, after telling the user how many
// values were brought back, if any.
void fixScheme(platform::Prompt& prompt, SchemeDocument& document);

}  // namespace commands

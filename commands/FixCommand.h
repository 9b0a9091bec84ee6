// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include "core/SchemeRecord.h"
#include "platform/Prompt.h"

namespace commands {

// The "Fix scheme" command: the fixed copy of the record, after telling the
// user how many values were brought back, if any.
modSchemes::SchemeRecord fixSchemeCommand(platform::Prompt& prompt,
                                          const modSchemes::SchemeRecord& record);

}  // namespace commands

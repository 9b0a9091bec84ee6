// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Console.h"

namespace platform {

// A terminal's program has its streams already.
void prepareStandardOutput() {}

}  // namespace platform

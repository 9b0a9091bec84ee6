// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include "core/SchemeRecord.h"

namespace modSchemes {

struct FixResult {
  SchemeRecord record;  // the fixed copy
  int fixes = 0;        // how many bytes changed
};

// Brings every value outside the game's ranges back to the nearest allowed one.
FixResult FixScheme(const SchemeRecord& record);

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <array>

#include "core/SchemeRecord.h"
#include "generator/GenerateRandomScheme.h"
#include "generator/RandomSource.h"

namespace modSchemes {

// The chance that a slot of weapon group 1..4 is stocked; 0 where not drawn.
using StockShares = std::array<double, 4>;

// Option bytes 5..40 and DamageX2.
void RollOptions(SchemeRecord& record, RandomSource& source, GenerationMode mode, bool overkill);

// The amounts a mode sets before the per-slot rolls.
void SetModeAmounts(SchemeRecord& record, RandomSource& source, GenerationMode mode,
                    const StockShares& shares);

// Amount (Default only), Power, Delay and BoxChance of every weapon slot in slot order.
void RollWeapons(SchemeRecord& record, RandomSource& source, GenerationMode mode, bool overkill,
                 const StockShares& shares);

}  // namespace modSchemes

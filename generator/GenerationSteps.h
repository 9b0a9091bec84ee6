#pragma once

#include <array>

#include "generator/GenerateRandomScheme.h"
#include "generator/RandomSource.h"
#include "core/SchemeRecord.h"

namespace modSchemes {

// The chance that a slot of weapon group 1..4 is stocked; 0 where not drawn.
using StockShares = std::array<double, 4>;

// The steps are templates over the source type so that the program's own source is
// drawn from without a virtual call; they exist for RandomSource and MersenneSource.

// Option bytes 5..40 and DamageX2.
template <class Source>
void RollOptions(SchemeRecord& record, Source& source, GenerationMode mode, bool overkill);

// The amounts a mode sets before the per-slot rolls.
template <class Source>
void SetModeAmounts(SchemeRecord& record, Source& source, GenerationMode mode,
                    const StockShares& shares);

// Amount (Default only), Power, Delay and BoxChance of every weapon slot in slot order.
template <class Source>
void RollWeapons(SchemeRecord& record, Source& source, GenerationMode mode, bool overkill,
                 const StockShares& shares);

// The per-slot rolls of one weapon slot; the Superweapons byte of the record must be
// set already. Other slot numbers are left alone.
void RollSlot(SchemeRecord& record, RandomSource& source, int slot, GenerationMode mode,
              bool overkill, const StockShares& shares);

}  // namespace modSchemes

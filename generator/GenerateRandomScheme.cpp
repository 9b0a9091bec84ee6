// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "generator/GenerateRandomScheme.h"

#include "generator/GenerationSteps.h"
#include "generator/Primitives.h"

namespace modSchemes {

namespace {

// Rolls a whole scheme from one random source: the stock shares first, then the options, the
// mode's amounts and last the weapon slots, with the fixed header stamped in between.
double Share(RandomSource& source, std::int32_t spread, std::int32_t base) {
  return static_cast<double>(RandomUpTo(source, spread) + base) / 100.0;
}

StockShares DrawShares(RandomSource& source, GenerationMode mode) {
  StockShares shares{};
  switch (mode) {
    case GenerationMode::Default:
      shares[0] = Share(source, 40, 60);
      shares[1] = Share(source, 8, 28);
      shares[2] = Share(source, 12, 30);
      shares[3] = Share(source, 8, 14);
      break;
    case GenerationMode::NoWeapons:
      shares[0] = Share(source, 80, 20);
      break;
    // Draws nothing, so all four shares stay 0.
    case GenerationMode::WalkForWeapons:
      break;
  }
  return shares;
}

}  // namespace

SchemeRecord GenerateRandomScheme(RandomSource& source, GenerationMode mode, bool overkill) {
  SchemeRecord record;
  // Each rolling step is handed the same source, so moving a draw changes what the later steps get
  // from the same stream of numbers.
  const StockShares shares = DrawShares(source, mode);
  stampHeader(record);
  RollOptions(record, source, mode, overkill);
  SetModeAmounts(record, source, mode, shares);
  RollWeapons(record, source, mode, overkill, shares);
  return record;
}

}  // namespace modSchemes

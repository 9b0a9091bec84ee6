// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>

#include "generator/Mt19937.h"

namespace modSchemes {

// The program's one random source: every draw is a single u with 0 <= u < 1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float RandomUnit() = 0;
};

// The mt19937 stream with u = (next >> 8) * 2^-24.
class MersenneSource final : public RandomSource {
 public:
  explicit MersenneSource(std::uint32_t seed) : engine_(seed) {}
  // The top 24 bits fill a float's mantissa exactly, so u never rounds up to 1.
  float RandomUnit() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

 private:
  Mt19937 engine_;
};

// A seed from the clock, for the program's single seeding at start.
std::uint32_t clockSeed();

}  // namespace modSchemes

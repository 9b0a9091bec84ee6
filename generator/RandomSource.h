#pragma once

#include <cstdint>
#include <random>

namespace modSchemes {

// The program's one random source: every draw is a single u with 0 <= u < 1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float RandomUnit() = 0;
};

// std::mt19937 with u = (next >> 8) * 2^-24.
class MersenneSource final : public RandomSource {
 public:
  explicit MersenneSource(std::uint32_t seed) : engine_(seed) {}
  float RandomUnit() override;

 private:
  std::mt19937 engine_;
};

// A seed from the clock, for the program's single seeding at start.
std::uint32_t clockSeed();

}  // namespace modSchemes

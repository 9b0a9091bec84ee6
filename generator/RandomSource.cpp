#include "generator/RandomSource.h"

#include <chrono>

namespace modSchemes {

std::uint32_t clockSeed() {
  const auto fine = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const auto wall = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
  // splitmix64 finaliser: every bit of both clocks reaches the seed.
  std::uint64_t z = fine ^ (wall * 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<std::uint32_t>(z ^ (z >> 32));
}

}  // namespace modSchemes

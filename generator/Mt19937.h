// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <array>
#include <cstdint>

namespace modSchemes {

// The 32-bit Mersenne Twister, output for output the stream of std::mt19937.
// libstdc++'s engine keeps 64-bit state words and costs about five times as
// much per draw here; a generated scheme takes hundreds of draws.
class Mt19937 {
 public:
  explicit Mt19937(std::uint32_t seed) {
    state_[0] = seed;
    for (std::uint32_t i = 1; i < kSize; ++i) {
      state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }
  }

  std::uint32_t operator()() {
    if (next_ >= kSize) twist();
    std::uint32_t y = state_[next_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    return y ^ (y >> 18);
  }

 private:
  static constexpr std::uint32_t kSize = 624;
  static constexpr std::uint32_t kShift = 397;

  void mix(std::uint32_t i, std::uint32_t following, std::uint32_t distant) {
    const std::uint32_t y = (state_[i] & 0x80000000u) | (state_[following] & 0x7FFFFFFFu);
    state_[i] = state_[distant] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
  }

  // Three runs instead of index arithmetic modulo 624 in the hot loop.
  void twist() {
    std::uint32_t i = 0;
    for (; i < kSize - kShift; ++i) mix(i, i + 1, i + kShift);
    for (; i < kSize - 1; ++i) mix(i, i + 1, i + kShift - kSize);
    mix(kSize - 1, 0, kShift - 1);
    next_ = 0;
  }

  std::array<std::uint32_t, kSize> state_{};
  std::uint32_t next_ = kSize;
};

}  // namespace modSchemes

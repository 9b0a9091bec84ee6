// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/Crc.h"

#include <array>

namespace {

using Table = std::array<std::uint32_t, 256>;

constexpr Table makeTable() {
  Table table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int round = 0; round < 8; ++round) c = (c & 1U) ? (c >> 1) ^ 0xEDB88320U : c >> 1;
    table[n] = c;
  }
  return table;
}

// kSlices[k][n]: the register after byte n and k zero bytes, so that eight characters
// can be taken in one step; the result is the same as one character at a time.
constexpr std::array<Table, 8> makeSlices() {
  std::array<Table, 8> slices{};
  slices[0] = makeTable();
  for (std::size_t k = 1; k < slices.size(); ++k) {
    for (std::size_t n = 0; n < 256; ++n) {
      const std::uint32_t previous = slices[k - 1][n];
      slices[k][n] = (previous >> 8) ^ slices[0][previous & 0xFFU];
    }
  }
  return slices;
}

constexpr std::array<Table, 8> kSlices = makeSlices();

std::uint32_t code(const char* p, int i) { return static_cast<std::uint8_t>(p[i]); }

}  // namespace

std::int32_t CRC::CRC32(std::string_view text) {
  std::uint32_t reg = 0xFFFFFFFFU;
  const char* p = text.data();
  std::size_t left = text.size();
  for (; left >= 8; left -= 8, p += 8) {
    const std::uint32_t low =
        reg ^ (code(p, 0) | code(p, 1) << 8 | code(p, 2) << 16 | code(p, 3) << 24);
    const std::uint32_t high = code(p, 4) | code(p, 5) << 8 | code(p, 6) << 16 | code(p, 7) << 24;
    reg = kSlices[7][low & 0xFFU] ^ kSlices[6][(low >> 8) & 0xFFU] ^
          kSlices[5][(low >> 16) & 0xFFU] ^ kSlices[4][low >> 24] ^ kSlices[3][high & 0xFFU] ^
          kSlices[2][(high >> 8) & 0xFFU] ^ kSlices[1][(high >> 16) & 0xFFU] ^
          kSlices[0][high >> 24];
  }
  for (; left > 0; --left, ++p) reg = (reg >> 8) ^ kSlices[0][(reg ^ code(p, 0)) & 0xFFU];
  return static_cast<std::int32_t>(~reg);
}

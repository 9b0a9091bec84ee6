// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/Fingerprint.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/Crc.h"

namespace modSchemes {

namespace {

// Turns a scheme record into a short checksum text. Two tables are built at compile time: one
// lists the record's offsets in the order they are visited (39 listed ones, four values for each
// slot, then two last), the other holds the digits of every byte value. SchemeFingerprint walks
// the first, looks each byte up in the second and hashes the joined digits. The order is part of
// the result, so moving an entry gives existing schemes other fingerprints.
constexpr std::array<std::uint16_t, kSchemeSize> makeOrder() {
  std::array<std::uint16_t, kSchemeSize> order{};
  constexpr std::uint16_t head[] = {13, 31, 30, 20, 21, 19, 17, 18, 37, 6,  7,  10, 33,
                                    35, 24, 34, 23, 22, 38, 11, 15, 9,  12, 29, 28, 4,
                                    32, 36, 0,  1,  2,  3,  40, 39, 8,  5,  14, 27, 16};
  std::size_t i = 0;
  for (const auto offset : head) order[i++] = offset;
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    for (const auto f :
         {WeaponField::Amount, WeaponField::BoxChance, WeaponField::Delay, WeaponField::Power}) {
      order[i++] = static_cast<std::uint16_t>(weaponOffset(slot, f));
    }
  }
  order[i++] = static_cast<std::uint16_t>(offsetOf(Field::WormsHealth));
  order[i++] = static_cast<std::uint16_t>(offsetOf(Field::ManualWormsPlacement));
  return order;
}

constexpr auto kOrder = makeOrder();

// Every offset exactly once, or the text would skip or repeat a byte.
constexpr bool coversEveryByteOnce() {
  std::array<int, kSchemeSize> seen{};
  for (const auto offset : kOrder) {
    if (offset >= kSchemeSize || seen[offset]++ != 0) return false;
  }
  // kOrder has kSchemeSize entries, so when none is out of range and none repeats, none can be
  // missing.
  return true;
}
static_assert(coversEveryByteOnce());

struct Decimal {
  char digits[4];
  std::uint8_t length;
};

// No leading zeros: 7 is "7" with length 1, 105 is "105" with length 3.
constexpr std::array<Decimal, 256> makeDecimals() {
  std::array<Decimal, 256> decimals{};
  for (unsigned value = 0; value < 256; ++value) {
    Decimal& d = decimals[value];
    if (value >= 100) d.digits[d.length++] = static_cast<char>('0' + value / 100);
    if (value >= 10) d.digits[d.length++] = static_cast<char>('0' + value / 10 % 10);
    d.digits[d.length++] = static_cast<char>('0' + value % 10);
  }
  return decimals;
}

constexpr auto kDecimals = makeDecimals();

}  // namespace

std::string SchemeFingerprint(const SchemeRecord& record) {
  // Four characters are copied for every byte and the length moves by its digits only.
  char text[kSchemeSize * 3 + 1];
  std::size_t length = 0;
  for (const auto offset : kOrder) {
    const Decimal& decimal = kDecimals[record[offset]];
    // The last copy can start at 296 * 3 = 888 and end at 892, hence the one byte beyond three per
    // value.
    std::memcpy(text + length, decimal.digits, sizeof decimal.digits);
    length += decimal.length;
  }
  const auto crc = static_cast<std::uint32_t>(CRC().CRC32(std::string_view(text, length)));

  constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex(8, '0');
  // Fills from the right, lowest four bits first, so leading zeros stay: 0xABC gives "00000ABC".
  for (int i = 7, shift = 0; i >= 0; --i, shift += 4)
    hex[static_cast<std::size_t>(i)] = kHex[(crc >> shift) & 0xFU];
  return hex;
}

}  // namespace modSchemes

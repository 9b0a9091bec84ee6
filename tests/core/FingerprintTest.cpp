// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Fingerprint.h"

namespace modSchemes {
namespace {

SchemeRecord stampedZeroRecord() {
  SchemeRecord record;
  stampHeader(record);
  return record;
}

// The order in which the fingerprint reads the bytes, as the file format names it.
std::vector<std::size_t> fingerprintOrder() {
  std::vector<std::size_t> order = {13, 31, 30, 20, 21, 19, 17, 18, 37, 6,  7,  10, 33,
                                    35, 24, 34, 23, 22, 38, 11, 15, 9,  12, 29, 28, 4,
                                    32, 36, 0,  1,  2,  3,  40, 39, 8,  5,  14, 27, 16};
  for (int slot = 1; slot <= 64; ++slot) {
    const std::size_t base = 41 + 4 * static_cast<std::size_t>(slot - 1);
    order.insert(order.end(), {base, base + 3, base + 2, base + 1});
  }
  order.insert(order.end(), {26, 25});
  return order;
}

bool isUpperHex(const std::string& text) {
  return text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

TEST(SchemeFingerprint, WorkedExample) {
  EXPECT_EQ(SchemeFingerprint(stampedZeroRecord()), "81959EA4");
}

TEST(SchemeFingerprint, EveryByteCountsOnce) {
  const SchemeRecord base = stampedZeroRecord();
  std::set<std::string> seen = {SchemeFingerprint(base)};
  for (std::size_t offset = 0; offset < kSchemeSize; ++offset) {
    SchemeRecord changed = base;
    changed[offset] ^= 1;
    EXPECT_TRUE(seen.insert(SchemeFingerprint(changed)).second) << "offset " << offset;
  }
}

// Texts are joined without separators, so 1 then 11 reads like 11 then 1 exactly when the
// two bytes are neighbours in the order: every neighbour pair must collide.
TEST(SchemeFingerprint, ReadsTheBytesInItsOwnOrder) {
  const auto order = fingerprintOrder();
  ASSERT_EQ(order.size(), kSchemeSize);
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    SchemeRecord a, b;
    a[order[i]] = 1;
    a[order[i + 1]] = 11;
    b[order[i]] = 11;
    b[order[i + 1]] = 1;
    EXPECT_EQ(SchemeFingerprint(a), SchemeFingerprint(b))
        << "offsets " << order[i] << " and " << order[i + 1];
  }
}

TEST(SchemeFingerprint, BytesApartInTheOrderDoNotCollide) {
  // Amount and Power of a slot are neighbours in the file but not in the order.
  SchemeRecord a, b;
  a[41] = 1;
  a[42] = 11;
  b[41] = 11;
  b[42] = 1;
  EXPECT_NE(SchemeFingerprint(a), SchemeFingerprint(b));
}

TEST(SchemeFingerprint, AlwaysEightUpperHexDigitsWithLeadingZeros) {
  SchemeRecord record = stampedZeroRecord();
  int leadingZeros = 0;
  for (int value = 0; value < 256; ++value) {
    record[Field::HpAmount] = static_cast<std::uint8_t>(value);
    const std::string fingerprint = SchemeFingerprint(record);
    ASSERT_EQ(fingerprint.size(), 8u) << fingerprint;
    ASSERT_TRUE(isUpperHex(fingerprint)) << fingerprint;
    leadingZeros += fingerprint[0] == '0';
  }
  EXPECT_GT(leadingZeros, 0) << "no value below 0x10000000 was met, pick another byte";
}

}  // namespace
}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Crc.h"

namespace {

struct CrcRow {
  const char* name;
  std::string text;
  std::uint32_t crc;
};

std::string allByteValues() {
  std::string text;
  for (int code = 0; code < 256; ++code) text += static_cast<char>(code);
  return text;
}

class CrcCheckValues : public testing::TestWithParam<CrcRow> {};

TEST_P(CrcCheckValues, MatchesThePublishedValue) {
  EXPECT_EQ(static_cast<std::uint32_t>(CRC().CRC32(GetParam().text)), GetParam().crc);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CrcCheckValues,
    testing::Values(CrcRow{"empty", "", 0x00000000U},
                    CrcRow{"check_string", "123456789", 0xCBF43926U},
                    CrcRow{"single_a", "a", 0xE8B7BE43U},
                    CrcRow{"high_bytes", std::string("\xFF\x80\x00", 3), 0x7A5A75B4U},
                    CrcRow{"fox", "The quick brown fox jumps over the lazy dog", 0x414FA339U},
                    CrcRow{"every_byte_value", allByteValues(), 0x29058C73U}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Crc, ResultIsTheSigned32BitView) { EXPECT_EQ(CRC().CRC32("123456789"), -873187034); }

// The definition, one bit at a time.
std::uint32_t bitwiseCrc(std::string_view text) {
  std::uint32_t reg = 0xFFFFFFFFU;
  for (const char ch : text) {
    reg ^= static_cast<std::uint8_t>(ch);
    for (int bit = 0; bit < 8; ++bit) reg = (reg >> 1) ^ ((reg & 1U) ? 0xEDB88320U : 0U);
  }
  return ~reg;
}

// Eight characters are taken in one step and the rest one at a time: every tail length,
// and every byte at every place within a step, must give the definition's answer.
TEST(Crc, EveryLengthAndStartMatchesTheBitwiseDefinition) {
  std::string text;
  for (int i = 0; i < 64; ++i) text += static_cast<char>(i * 151 + 7);
  const std::string_view all = text;
  for (std::size_t start = 0; start < 8; ++start) {
    for (std::size_t length = 0; start + length <= all.size(); ++length) {
      const std::string_view part = all.substr(start, length);
      EXPECT_EQ(static_cast<std::uint32_t>(CRC().CRC32(part)), bitwiseCrc(part))
          << "start " << start << ", length " << length;
    }
  }
}

}  // namespace

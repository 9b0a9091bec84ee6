#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
  CRC crc;
  EXPECT_EQ(static_cast<std::uint32_t>(crc.CRC32(GetParam().text)), GetParam().crc);
  // The same object gives the same answer on a second call.
  EXPECT_EQ(static_cast<std::uint32_t>(crc.CRC32(GetParam().text)), GetParam().crc);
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

TEST(Crc, TableEntries) {
  EXPECT_EQ(CRC::table()[0], 0x00000000U);
  EXPECT_EQ(CRC::table()[1], 0x77073096U);
  EXPECT_EQ(CRC::table()[255], 0x2D02EF8DU);
}

}  // namespace

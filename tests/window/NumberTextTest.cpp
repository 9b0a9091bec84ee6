// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "window/NumberText.h"

namespace {

// Checks how text becomes a whole number and how such a number is then fitted into 0 to 255, by
// two different rules. Each table row runs as a test of its own, with the row's name as suffix, so
// names must be unique within a table and hold only letters, digits or underscores.
struct ReadCase {
  const char* name;
  std::u16string text;
  std::int64_t expected;
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

// An exact half goes to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2. The
// exponent is applied before rounding, so 15e-1 is 1.5 and gives 2.
TEST_P(ReadNumber, TakesTheLeadingNumberRoundedHalfToEven) {
  EXPECT_EQ(numbertext::readNumber(GetParam().text), GetParam().expected);
}

// Reading never fails: text with no leading number gives 0, an exponent without digits is ignored,
// and 9e999 stops at 10^15. Blanks are skipped even between digits, so "1 2" is 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumber,
    ::testing::Values(ReadCase{"Digits", u"12", 12}, ReadCase{"LeadingZeros", u"007", 7},
                      ReadCase{"Empty", u"", 0}, ReadCase{"BlankInside", u"1 2", 12},
                      ReadCase{"BlanksAround", u"\t 4 ", 4},
                      ReadCase{"HalfDownToEven", u"12.5", 12},
                      ReadCase{"HalfUpToEven", u"13.5", 14}, ReadCase{"HalfToZero", u"0.5", 0},
                      ReadCase{"AboveHalf", u"2.51", 3}, ReadCase{"FractionOnly", u".6", 1},
                      ReadCase{"TrailingPoint", u"12.", 12}, ReadCase{"Negative", u"-5", -5},
                      ReadCase{"NegativeHalf", u"-2.5", -2}, ReadCase{"Plus", u"+7", 7},
                      ReadCase{"Exponent", u"1e2", 100}, ReadCase{"NegativeExponent", u"15e-1", 2},
                      ReadCase{"ExponentWithoutDigits", u"1e", 1}, ReadCase{"Letters", u"abc", 0},
                      ReadCase{"DigitsThenLetters", u"12abc", 12}, ReadCase{"SignAlone", u"-", 0},
                      ReadCase{"PointAlone", u".", 0},
                      ReadCase{"HugeIsStillLarge", u"9e999", 1'000'000'000'000'000},
                      ReadCase{"TinyIsZero", u"1e-999", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
  const char* name;
  std::int64_t number;
  int mainOption;
  int byte;
};

class BoxValue : public ::testing::TestWithParam<ValueCase> {};

// Up to 255 both rules agree. Above it the main option keeps the first two digits, so 256 gives 25
// and 1000 gives 10, while the byte clamp gives 255. A negative number gives 0 in both.
TEST_P(BoxValue, MainOptionKeepsTwoDigitsAndWeaponsClamp) {
  EXPECT_EQ(numbertext::mainOptionValue(GetParam().number), GetParam().mainOption);
  EXPECT_EQ(numbertext::clampToByte(GetParam().number), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, BoxValue,
    ::testing::Values(ValueCase{"Zero", 0, 0, 0}, ValueCase{"Top", 255, 255, 255},
                      ValueCase{"JustAbove", 256, 25, 255}, ValueCase{"ThreeHundred", 300, 30, 255},
                      ValueCase{"NineNineNine", 999, 99, 255},
                      ValueCase{"FourDigits", 1000, 10, 255}, ValueCase{"Negative", -5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

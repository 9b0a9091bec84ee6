// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <string>

#include "app/Caption.h"

namespace {

std::string bytes(std::size_t n) {
  std::string text(n, '\0');
  for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(32 + (i * 37) % 224);
  return text;
}

struct KeyCase {
  const char* name;
  std::size_t length;
  unsigned key;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class UnscrambleKey : public testing::TestWithParam<KeyCase> {};

TEST_P(UnscrambleKey, XorsEveryByteWithTheKeyOfItsLength) {
  const std::string text = bytes(GetParam().length);
  const std::string result = app::Unscramble(text);
  ASSERT_EQ(result.size(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(result[i]),
              static_cast<unsigned char>(text[i]) ^ GetParam().key)
        << "at " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, UnscrambleKey,
                         testing::Values(KeyCase{"Four", 4, 5}, KeyCase{"Sixteen", 16, 17},
                                         KeyCase{"ThirtyOne", 31, 31}, KeyCase{"ThirtyTwo", 32, 1},
                                         KeyCase{"ThirtyFour", 34, 3}, KeyCase{"Six", 6, 7},
                                         KeyCase{"Fifteen", 15, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Unscramble, EmptyStaysEmpty) { EXPECT_EQ(app::Unscramble(""), ""); }

TEST(Unscramble, OneCharacterFlipsItsLowestBitForEveryCode) {
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    EXPECT_EQ(static_cast<unsigned char>(app::Unscramble(one)[0]), code ^ 1) << "code " << code;
  }
}

TEST(Unscramble, TwiceGivesBackTheText) {
  for (std::size_t n = 0; n <= 70; ++n) {
    const std::string text = bytes(n);
    EXPECT_EQ(app::Unscramble(app::Unscramble(text)), text) << "length " << n;
  }
}

TEST(Caption, ShowsTitleVersionAndCredit) {
  const QString credit = app::creditText();
  EXPECT_EQ(app::titleText(), QStringLiteral("Zarvel"));
  EXPECT_FALSE(credit.trimmed().isEmpty());
  for (const QChar c : credit)
    EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7f) << int(c.unicode());
  const app::ProgramVersion v = app::kProgramVersion;
  EXPECT_EQ(
      app::windowCaption(),
      QStringLiteral("Zarvel v%1.%2.%3 by ").arg(v.major).arg(v.minor).arg(v.revision) + credit);
}

TEST(Caption, PercentSignsInTheTextsStayAsTheyAre) {
  EXPECT_EQ(app::composeCaption(QStringLiteral("A%2"), {3, 14, 159}, QStringLiteral("B%1 %3")),
            QStringLiteral("A%2 v3.14.159 by B%1 %3"));
}

}  // namespace

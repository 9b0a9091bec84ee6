// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/SchemeCode.h"
#include "support/SampleRecords.h"

namespace modSchemes {
namespace {

// The place of a character here is its six-bit value, which lastCharacterWithLowBitSet() relies
// on, so the order matters as much as the set.
constexpr std::string_view kCodeCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Must give the same record on each call, since tests encode one call's result and compare the
// decoded record with another's.
SchemeRecord telltale() { return testsupport::sampleRecords(0)[3]; }

TEST(SchemeCode, EveryRecordComesBackWhole) {
  for (const auto& record : testsupport::sampleRecords()) {
    const std::string code = encodeSchemeCode(record);
    // The messages further down give this length as 407: five characters of "WSC1-" and 402 of six
    // bits each. Those are 2412 bits, or 301 whole bytes and four bits left over.
    EXPECT_EQ(code.size(), kSchemeCodeLength);
    EXPECT_LE(code.size(), 420u);
    EXPECT_EQ(code.rfind("WSC1-", 0), 0u) << code;
    EXPECT_EQ(code.find_first_not_of(kCodeCharacters), std::string::npos) << code;
    const auto back = decodeSchemeCode(code);
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(*back.record, record);
    EXPECT_EQ(back.error, "");
  }
}

// Chats wrap long lines, mails break them, editors indent them.
TEST(SchemeCode, WhiteSpaceAnywhereIsPassedOver) {
  const std::string code = encodeSchemeCode(telltale());
  std::string wrapped, spaced;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // Line breaks fall before characters 0, 76, 152 and so on; the other text gets a space before
    // 0, 10, 20 and a tab before 5, 15, 25.
    if (i % 76 == 0) wrapped += "\r\n";
    if (i % 5 == 0) spaced += i % 10 == 0 ? " " : "\t";
    wrapped += code[i];
    spaced += code[i];
  }
  // The last three put white space around the code, inside its prefix, and in the middle with a
  // vertical tab and a form feed as well.
  for (const std::string& text :
       {wrapped, spaced, "  \n" + code + "\n\n", "WSC\n1-" + code.substr(5),
        code.substr(0, 200) + "\n \v\f" + code.substr(200)}) {
    const auto back = decodeSchemeCode(text);
    ASSERT_TRUE(back.record) << back.error << "\n" << text;
    EXPECT_EQ(*back.record, telltale());
  }
}

// Runs from the empty text up to 406 of 407 characters, so losing just the last one is refused
// too. The loop does not compare the reason, because it varies: no text at all is reported as
// empty, 300 characters as cut short.
TEST(SchemeCode, EveryCutIsRefused) {
  const std::string code = encodeSchemeCode(telltale());
  for (std::size_t length = 0; length < code.size(); ++length) {
    const auto cut = decodeSchemeCode(code.substr(0, length));
    EXPECT_FALSE(cut.record) << length;
    EXPECT_NE(cut.error, "") << length;
  }
  // The count in the message takes in the five characters of the prefix.
  EXPECT_EQ(decodeSchemeCode(code.substr(0, 300)).error,
            "the scheme code is cut short: 300 of 407 characters");
  EXPECT_EQ(decodeSchemeCode(code.substr(0, 406)).error,
            "the scheme code is cut short: 406 of 407 characters");
  const auto cut = decodeSchemeCode(code.substr(0, 300));
  EXPECT_EQ(cut.refusal, SchemeTextRefusal::kCutShort);
  EXPECT_EQ(cut.details, (std::vector<std::string>{"300", "407"}));
}

// The check catches every single mistyped character and every two neighbours swapped.
TEST(SchemeCode, EveryMistypedCharacterIsRefused) {
  const std::string code = encodeSchemeCode(telltale());
  for (std::size_t at = 0; at < code.size(); ++at) {
    for (const char typed : kCodeCharacters) {
      // The same character again would leave the code valid, and decoding it would succeed. Equal
      // neighbours are left out of the swaps below for the same reason.
      if (typed == code[at]) continue;
      std::string mistyped = code;
      mistyped[at] = typed;
      ASSERT_FALSE(decodeSchemeCode(mistyped).record) << "character " << at << " as " << typed;
    }
    if (at + 1 < code.size() && code[at] != code[at + 1]) {
      std::string swapped = code;
      std::swap(swapped[at], swapped[at + 1]);
      ASSERT_FALSE(decodeSchemeCode(swapped).record) << "characters " << at << " swapped";
    }
  }
}

// `error` is the English sentence; `refusal` and `details` give the same answer in parts. They
// need not match word for word: a zero byte reads "character 0" in the sentence but "U+0000" in
// the details.
struct RefusalRow {
  const char* name;
  std::string text;
  std::string error;
  SchemeTextRefusal refusal;
  std::vector<std::string> details;  // what a translated message fills in
};

class SchemeCodeRefusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(SchemeCodeRefusals, SayWhy) {
  const auto result = decodeSchemeCode(GetParam().text);
  EXPECT_FALSE(result.record);
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_EQ(result.refusal, GetParam().refusal);
  EXPECT_EQ(result.details, GetParam().details);
}

std::string code() { return encodeSchemeCode(telltale()); }

// `at` counts from 0 while the messages count from 1, so 100 is reported as character 101. `with`
// may be longer than one byte: the typographic dash puts three bytes in the place of one.
std::string replaced(std::size_t at, std::string_view with) {
  std::string text = code();
  text.replace(at, 1, with);
  return text;
}

// The last character carries two bits of the check; the four below them are always 0.
std::string lastCharacterWithLowBitSet() {
  std::string text = code();
  // With the four low bits 0, the place can only be 0, 16, 32 or 48, so A, Q, g or w becomes B, R,
  // h or x. The bytes carried stay the same, so comparing the check cannot notice it; the decoder
  // has to look at the spare bits themselves.
  text.back() = kCodeCharacters[kCodeCharacters.find(text.back()) | 1];
  return text;
}

// White space is not counted in the lengths: two codes with a line break between them make 814,
// twice 407. The zero byte is passed as a std::string of length 1, because a plain literal would
// end at it and replace the character with nothing. The mistyped row picks B where an A already
// stands, so that its text really differs from the code.
INSTANTIATE_TEST_SUITE_P(
    Rows, SchemeCodeRefusals,
    testing::Values(
        RefusalRow{"empty", "", "the text is empty", SchemeTextRefusal::kEmpty, {}},
        RefusalRow{
            "white_space_only", " \r\n\t", "the text is empty", SchemeTextRefusal::kEmpty, {}},
        RefusalRow{"other_text",
                   "hello",
                   "not a scheme code (it does not start with \"WSC\")",
                   SchemeTextRefusal::kNotACode,
                   {}},
        RefusalRow{"lower_case_prefix",
                   "wsc1-" + code().substr(5),
                   "not a scheme code (it does not start with \"WSC\")",
                   SchemeTextRefusal::kNotACode,
                   {}},
        RefusalRow{"no_version",
                   "WSC-" + code().substr(5),
                   "not a scheme code (\"WSC\" is not followed by a version and \"-\")",
                   SchemeTextRefusal::kNotACode,
                   {}},
        RefusalRow{"no_dash",
                   "WSC1" + code().substr(5),
                   "not a scheme code (\"WSC\" is not followed by a version and \"-\")",
                   SchemeTextRefusal::kNotACode,
                   {}},
        RefusalRow{"newer_version",
                   "WSC2-" + code().substr(5),
                   "a scheme code of version 2, which this Zarvel does not read (made by a "
                   "newer one?)",
                   SchemeTextRefusal::kNewerCode,
                   {"2"}},
        RefusalRow{"foreign_character",
                   replaced(100, "%"),
                   "the scheme code holds \"%\", which no code has (its character 101)",
                   SchemeTextRefusal::kForeignCharacter,
                   {"\"%\"", "101"}},
        RefusalRow{"plus_of_other_base64",
                   replaced(7, "+"),
                   "the scheme code holds \"+\", which no code has (its character 8)",
                   SchemeTextRefusal::kForeignCharacter,
                   {"\"+\"", "8"}},
        RefusalRow{"typographic_dash",
                   replaced(200, "\xE2\x80\x93"),
                   "the scheme code holds \"\xE2\x80\x93\", which no code has (its character "
                   "201)",
                   SchemeTextRefusal::kForeignCharacter,
                   {"\"\xE2\x80\x93\"", "201"}},
        RefusalRow{"control_character",
                   replaced(9, std::string(1, '\0')),
                   "the scheme code holds character 0, which no code has (its character 10)",
                   SchemeTextRefusal::kForeignCharacter,
                   {"U+0000", "10"}},
        RefusalRow{"one_too_many",
                   code() + "A",
                   "the scheme code is too long: 408 characters where a code has 407 (two codes "
                   "run together?)",
                   SchemeTextRefusal::kTooLong,
                   {"408", "407"}},
        RefusalRow{"two_codes",
                   code() + "\n" + code(),
                   "the scheme code is too long: 814 characters where a code has 407 (two codes "
                   "run together?)",
                   SchemeTextRefusal::kTooLong,
                   {"814", "407"}},
        RefusalRow{"mistyped",
                   replaced(300, code()[300] == 'A' ? "B" : "A"),
                   "the scheme code does not check out: a character in it is mistyped",
                   SchemeTextRefusal::kMistyped,
                   {}},
        RefusalRow{"bits_past_the_last_byte",
                   lastCharacterWithLowBitSet(),
                   "the scheme code does not check out: a character in it is mistyped",
                   SchemeTextRefusal::kMistyped,
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the start is judged: "WSC9-" passes with nothing after the dash, so a true answer does not
// promise that decodeSchemeCode() accepts the text. White space in front is skipped, and case
// counts.
TEST(SchemeCode, LooksLikeACodeByItsStart) {
  EXPECT_TRUE(looksLikeSchemeCode(code()));
  EXPECT_TRUE(looksLikeSchemeCode("\n  WSC9-"));
  EXPECT_FALSE(looksLikeSchemeCode("WS"));
  EXPECT_FALSE(looksLikeSchemeCode("my.wsc"));
  EXPECT_FALSE(looksLikeSchemeCode("{\"fields\": {}}"));
}

}  // namespace
}  // namespace modSchemes

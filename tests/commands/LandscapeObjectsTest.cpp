// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/LandscapeObjects.h"
#include "core/SchemeRecord.h"

namespace {

using landscape::Button;

// Checks how mouse clicks change the landscape objects byte and how that byte reads as a caption.
// Valid bytes run from 12 to 247 and pack two values: the low two bits give the kind, and (byte -
// 12) / 4 gives the position in a table of 59 amounts. A plain click moves the amount by one
// position, a click with the modifier moves the kind, and an empty result means that nothing is to
// be written. The walk test ties both halves together by reading the amount from the caption after
// each click.
struct ClickCase {
  const char* name;
  int byte;
  Button button;
  bool modifier;
  std::optional<int> expected;
};

class LandscapeClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(LandscapeClick, StepsAmountOrKind) {
  const ClickCase& c = GetParam();
  const auto result =
      landscape::afterClick(static_cast<std::uint8_t>(c.byte), c.button, c.modifier);
  // Both sides must agree on being empty first. ASSERT ends the test on a mismatch, so *result is
  // not read when there is no value.
  ASSERT_EQ(result.has_value(), c.expected.has_value());
  if (c.expected) {
    EXPECT_EQ(*result, *c.expected);
  }
}

// A plain left or right click moves by 4, which keeps the kind. A step that would leave the range
// is dropped: 244 + 4 is 248, above 247, so 244 stays, as clamping to 247 would change the kind.
// Bytes already out of range are clamped without a further step, so 0 becomes 12 and not 16. With
// the modifier the clamp comes first and the kind then wraps within its group of four: 255 becomes
// 247, then 244.
INSTANTIATE_TEST_SUITE_P(
    Clicks, LandscapeClick,
    ::testing::Values(ClickCase{"LeftOnZeroClampsUp", 0, Button::Left, false, 12},
                      ClickCase{"LeftAtTopStays", 247, Button::Left, false, 247},
                      ClickCase{"LeftNearTopSteps", 240, Button::Left, false, 244},
                      ClickCase{"LeftOnLastStepStays", 244, Button::Left, false, 244},
                      ClickCase{"LeftKeepsKind", 131, Button::Left, false, 135},
                      ClickCase{"RightAtBottomStays", 15, Button::Right, false, 15},
                      ClickCase{"RightSteps", 16, Button::Right, false, 12},
                      ClickCase{"RightBelowRangeClamps", 5, Button::Right, false, 12},
                      ClickCase{"NoneClampsLow", 1, Button::None, false, 12},
                      ClickCase{"NoneClampsHigh", 250, Button::None, false, 247},
                      ClickCase{"NoneKeeps", 135, Button::None, false, 135},
                      ClickCase{"MiddleWritesNothing", 20, Button::Other, false, std::nullopt},
                      ClickCase{"MiddleOutOfRangeWritesNothing", 255, Button::Other, false,
                                std::nullopt},
                      ClickCase{"ModifierNothingToLandmines", 12, Button::Left, true, 13},
                      ClickCase{"ModifierLandminesToBarrels", 13, Button::Left, true, 14},
                      ClickCase{"ModifierBarrelsToBoth", 14, Button::Left, true, 15},
                      ClickCase{"ModifierBothToNothing", 15, Button::Left, true, 12},
                      ClickCase{"ModifierRightStepsKindOnly", 100, Button::Right, true, 101},
                      ClickCase{"ModifierMiddleStepsKind", 20, Button::Other, true, 21},
                      ClickCase{"ModifierClampsFirst", 255, Button::Left, true, 244}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LandscapeClick, LeftClicksWalkTheWholeAmountTableAndStop) {
  std::vector<int> expected;
  // The table has 30 single steps, 14 steps of 5 and 15 steps of 10, 59 amounts in all. At four
  // kinds each that is 236 bytes, from 12 to 247.
  for (int a = 1; a <= 30; ++a) expected.push_back(a);
  for (int a = 35; a <= 100; a += 5) expected.push_back(a);
  for (int a = 110; a <= 250; a += 10) expected.push_back(a);
  expected.push_back(250);  // one more click changes nothing

  std::vector<int> seen;
  std::uint8_t byte = 12;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The amount is read before the click, so the first entry belongs to byte 12. The caption pads
    // it to three digits, and stoi reads "001" as decimal 1.
    seen.push_back(std::stoi(modSchemes::landscapeText(byte).substr(0, 3)));
    byte = *landscape::afterClick(byte, Button::Left, false);
  }
  EXPECT_EQ(seen, expected);

  // 58 clicks lead from 244 back to 12. The remaining 42 show that the bottom holds as well.
  for (int i = 0; i < 100; ++i) byte = *landscape::afterClick(byte, Button::Right, false);
  EXPECT_EQ(modSchemes::landscapeText(byte), "001 / Nothing");
}

struct CaptionCase {
  int byte;
  const char* caption;
  bool landmines;
};

class LandscapeCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(LandscapeCaption, ShowsThreeDigitAmountAndKind) {
  const auto byte = static_cast<std::uint8_t>(GetParam().byte);
  EXPECT_EQ(modSchemes::landscapeText(byte), GetParam().caption);
  // Landmines belong to the kinds with remainder 1 and 3 modulo 4, so 13 and 15 are true while 12
  // and 14 are false.
  EXPECT_EQ(landscape::hasLandmines(byte), GetParam().landmines);
}

// The rows sit on the places where the step size changes. Byte 131 is position 29 and shows 030,
// while 132 is position 30 and shows 035. Byte 187 is position 43 and shows 100, while 188 is
// position 44 and shows 110.
INSTANTIATE_TEST_SUITE_P(Bytes, LandscapeCaption,
                         ::testing::Values(CaptionCase{12, "001 / Nothing", false},
                                           CaptionCase{13, "001 / Landmines", true},
                                           CaptionCase{14, "001 / Barels", false},
                                           CaptionCase{15, "001 / Landmines and barels", true},
                                           CaptionCase{131, "030 / Landmines and barels", true},
                                           CaptionCase{132, "035 / Nothing", false},
                                           CaptionCase{135, "035 / Landmines and barels", true},
                                           CaptionCase{187, "100 / Landmines and barels", true},
                                           CaptionCase{188, "110 / Nothing", false},
                                           CaptionCase{247, "250 / Landmines and barels", true}),
                         [](const auto& info) { return "Byte" + std::to_string(info.param.byte); });

}  // namespace

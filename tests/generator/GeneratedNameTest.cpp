// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "generator/GeneratedName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum modSchemes::GenerationMode;
using modSchemes::generatedNamePrefix;
using modSchemes::GenerationMode;

// Checks both forms of generatedNamePrefix: one takes a mode, the other the two flags that choose
// a mode. A prefix is a tilde, the mode's letters, an O when overkill is on, and an underscore.
// The two forms agree except when both flags are set, which the mode form can't express.
struct ModePrefixCase {
  const char* name;
  GenerationMode mode;
  bool overkill;
  const char* prefix;
};

class ModePrefixTest : public testing::TestWithParam<ModePrefixCase> {};

TEST_P(ModePrefixTest, LettersFollowTheMode) {
  const ModePrefixCase& c = GetParam();
  EXPECT_EQ(generatedNamePrefix(c.mode, c.overkill), c.prefix);
}

// The three modes with overkill off and on are the full set of inputs. The O comes after the mode
// letter, so NoWeapons with overkill gives ~NO_.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModePrefixTest,
    testing::Values(ModePrefixCase{"Default", Default, false, "~D_"},
                    ModePrefixCase{"DefaultOverkill", Default, true, "~DO_"},
                    ModePrefixCase{"NoWeapons", NoWeapons, false, "~N_"},
                    ModePrefixCase{"NoWeaponsOverkill", NoWeapons, true, "~NO_"},
                    ModePrefixCase{"WalkForWeapons", WalkForWeapons, false, "~W_"},
                    ModePrefixCase{"WalkForWeaponsOverkill", WalkForWeapons, true, "~WO_"}),
    [](const testing::TestParamInfo<ModePrefixCase>& info) {
      return std::string(info.param.name);
    });

struct BoxesPrefixCase {
  const char* name;
  bool noWeapons;
  bool walkForWeapons;
  bool overkill;
  const char* prefix;
};

class BoxesPrefixTest : public testing::TestWithParam<BoxesPrefixCase> {};

// The boxes give the mode's letters, except that both ticked keep both.
TEST_P(BoxesPrefixTest, LettersFollowTheBoxes) {
  const BoxesPrefixCase& c = GetParam();
  EXPECT_EQ(generatedNamePrefix(c.noWeapons, c.walkForWeapons, c.overkill), c.prefix);
}

// Both flags set give WN, although effectiveMode turns that pair into plain WalkForWeapons. The
// flag form can't therefore just pass that mode on, or the N would be lost. Overkill still adds
// its O last, which gives ~WNO_.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxesPrefixTest,
    testing::Values(BoxesPrefixCase{"Neither", false, false, false, "~D_"},
                    BoxesPrefixCase{"NoWeaponsOverkill", true, false, true, "~NO_"},
                    BoxesPrefixCase{"WalkForWeapons", false, true, false, "~W_"},
                    BoxesPrefixCase{"Both", true, true, false, "~WN_"},
                    BoxesPrefixCase{"BothOverkill", true, true, true, "~WNO_"}),
    [](const testing::TestParamInfo<BoxesPrefixCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace

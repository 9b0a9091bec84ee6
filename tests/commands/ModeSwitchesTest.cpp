// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/ModeSwitches.h"

#include <gtest/gtest.h>

#include "generator/GenerateRandomScheme.h"
#include "generator/RandomSource.h"

namespace {

using commands::ModeBox;
using commands::ModeBoxes;
using commands::ModeSwitches;

// Checks two separate pieces of the mode logic. The first part compares Randomize with a direct
// call to the generator from an equally seeded source, so the records agree only if the switches
// arrive unchanged. The second part feeds settleModeBoxes the check box state just after a click
// and compares the state it settles on. In the settled rows N and W are not ticked together, D is
// ticked exactly when neither of them is, and a ticked N or W disables the other.
struct SwitchCase {
  const char* name;
  ModeSwitches switches;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const SwitchCase& row, std::ostream* out) { *out << row.name; }

class RandomizeFlags : public ::testing::TestWithParam<SwitchCase> {};

// Same seed, same draws: Randomize must hand the mode N and W choose, and O, to the
// generator.
TEST_P(RandomizeFlags, HandsTheChosenModeToTheGenerator) {
  const ModeSwitches s = GetParam().switches;
  // Each side needs its own source. With a shared one the second call would continue the sequence,
  // and the records would differ even for the same mode.
  modSchemes::MersenneSource viaCommand(4711);
  modSchemes::MersenneSource direct(4711);
  // effectiveMode folds the two weapon switches into one mode, while overkill is passed on as it
  // is. A swapped or dropped switch changes the arguments of one side only, and the whole records
  // are compared.
  EXPECT_EQ(commands::Randomize(viaCommand, s),
            modSchemes::GenerateRandomScheme(
                direct, modSchemes::effectiveMode(s.noWeapons, s.walkForWeapons), s.overkill));
}

// The rows vary the weapon switches and also turn overkill on once, so a command that ignored the
// third switch would have to differ in the second row to be noticed.
INSTANTIATE_TEST_SUITE_P(Modes, RandomizeFlags,
                         ::testing::Values(SwitchCase{"Default", {false, false, false}},
                                           SwitchCase{"NoWeaponsOverkill", {true, false, true}},
                                           SwitchCase{"WalkForWeapons", {false, true, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomizeFlags, ModesGiveDifferentSchemes) {
  // Guards the test above: it only means something if the flags matter.
  modSchemes::MersenneSource a(4711), b(4711), c(4711);
  // All three sources start from one seed, so the switches are the only difference between the
  // calls. With different seeds the records could differ even if the flags were ignored.
  const auto plain = commands::Randomize(a, {false, false, false});
  // Compares with the plain record, so both weapon switches are shown to matter, each on its own.
  EXPECT_NE(plain, commands::Randomize(b, {true, false, false}));
  EXPECT_NE(plain, commands::Randomize(c, {false, true, false}));
}

// One click from start to end. The toolkit flips the clicked box before the handler runs, so the
// function sees the changed state and may have to take the change back.
struct ClickCase {
  const char* name;
  // May break the rules for settled boxes. After N is ticked from the default state, D and N are
  // both on: {true, true, false, true, true}.
  ModeBoxes flipped;  // after the toolkit flipped the clicked box
  // Needed to tell which tick is the new one. With N and W both on, the state does not say which
  // came second: a click on N takes N back, a click on W takes W back.
  ModeBox clicked;
  // The full expected state, with the enabled flags included. Ticking N from the default state
  // turns D off and disables W: {false, true, false, true, false}.
  ModeBoxes settled;
};

void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }

class ModeBoxClick : public ::testing::TestWithParam<ClickCase> {};

// A click on D does not choose a mode by itself. D is set again from N and W, so it returns to
// ticked when both are off and to unticked when one of them is on.
TEST_P(ModeBoxClick, Settles) {
  // The result depends only on the two arguments given here, so no window or toolkit is needed.
  // All five fields are compared, so a box that is ticked correctly but left enabled by mistake
  // fails as well.
  EXPECT_EQ(commands::settleModeBoxes(GetParam().flipped, GetParam().clicked), GetParam().settled);
}

// Fields: D, N, W, N enabled, W enabled.
INSTANTIATE_TEST_SUITE_P(Clicks, ModeBoxClick,
                         ::testing::Values(ClickCase{"TickN",
                                                     {true, true, false, true, true},
                                                     ModeBox::NoWeapons,
                                                     {false, true, false, true, false}},
                                           ClickCase{"UntickN",
                                                     {false, false, false, true, false},
                                                     ModeBox::NoWeapons,
                                                     {true, false, false, true, true}},
                                           ClickCase{"TickW",
                                                     {true, false, true, true, true},
                                                     ModeBox::WalkForWeapons,
                                                     {false, false, true, false, true}},
                                           ClickCase{"UntickW",
                                                     {false, false, false, false, true},
                                                     ModeBox::WalkForWeapons,
                                                     {true, false, false, true, true}},
                                           ClickCase{"NWhileWTickedIsUndone",
                                                     {false, true, true, false, true},
                                                     ModeBox::NoWeapons,
                                                     {false, false, true, false, true}},
                                           ClickCase{"WWhileNTickedIsUndone",
                                                     {false, true, true, true, false},
                                                     ModeBox::WalkForWeapons,
                                                     {false, true, false, true, false}},
                                           ClickCase{"DClickedWhileTicked",
                                                     {false, false, false, true, true},
                                                     ModeBox::Default,
                                                     {true, false, false, true, true}},
                                           ClickCase{"DClickedWhileNTicked",
                                                     {true, true, false, true, false},
                                                     ModeBox::Default,
                                                     {false, true, false, true, false}},
                                           ClickCase{"DClickedWhileWTicked",
                                                     {true, false, true, false, true},
                                                     ModeBox::Default,
                                                     {false, false, true, false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

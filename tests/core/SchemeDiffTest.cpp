// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SchemeDiff.h"
#include "support/SampleRecords.h"

namespace modSchemes {
namespace {

// One line per change, as the command line prints them.
std::vector<std::string> lines(const std::vector<FieldChange>& changes) {
  std::vector<std::string> result;
  for (const auto& c : changes) {
    // Slot 0 and an empty column stand for a change outside the weapon columns, which therefore
    // ends in "[0 ]"; " text" marks values that are not numbers.
    result.push_back(c.name + "  " + c.from + " -> " + c.to + " [" + std::to_string(c.slot) + " " +
                     std::string(c.column) + (c.numeric ? "" : " text") + "]");
  }
  return result;
}

TEST(SchemeDiff, NamesEachChangeAsShowDoes) {
  // The zeros expected below for DamageX2, Slot45Delay and the last box chance come from
  // defaultRecord(); only the turn time and the first amount get their start values here.
  SchemeRecord from = defaultRecord();
  stampHeader(from);
  from[Field::TurnTime] = 20;
  from.weapon(1, WeaponField::Amount) = 3;
  SchemeRecord to = from;
  to[0] = 0;
  to[Field::TurnTime] = 30;
  to[Field::DamageX2] = 1;
  to[Field::Slot45Delay] = 9;
  to.weapon(1, WeaponField::Amount) = 10;
  to.weapon(64, WeaponField::BoxChance) = 5;

  // The order is part of the test: signature and named fields first, slot 45's bytes among them,
  // then the weapons by slot. With its first byte 0 the signature is shown as four byte values,
  // still as one change.
  EXPECT_EQ(lines(diffRecords(from, to)), (std::vector<std::string>{
                                              "Signature  SCHM -> 0 67 72 77 [0  text]",
                                              "TurnTime  20 -> 30 [0 ]",
                                              "DamageX2  0 -> 1 [0 ]",
                                              "Slot45Delay  0 -> 9 [0 ]",
                                              "Bazooka amount  3 -> 10 [1 amount]",
                                              "Armageddon boxChance  0 -> 5 [64 boxChance]",
                                          }));
  EXPECT_TRUE(diffRecords(to, to).empty());
}

// Each byte, changed alone, makes exactly one change: none is missed, none counted twice.
TEST(SchemeDiff, SeesEveryByteOnce) {
  const SchemeRecord base = testsupport::sampleRecords(0)[3];
  for (std::size_t offset = 0; offset < kSchemeSize; ++offset) {
    SchemeRecord changed = base;
    // XOR with a nonzero value changes the byte whatever it held.
    changed[offset] ^= 0x5A;
    const auto changes = diffRecords(base, changed);
    ASSERT_EQ(changes.size(), 1u) << "offset " << offset;
    // Two different byte values must not be shown as the same text.
    EXPECT_NE(changes[0].from, changes[0].to) << "offset " << offset;
  }
}

}  // namespace
}  // namespace modSchemes

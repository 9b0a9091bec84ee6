// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/UndoHistory.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using commands::SchemeChange;
using commands::UndoHistory;
using modSchemes::SchemeRecord;

// A record told apart from others by its number.
SchemeRecord numbered(int n) {
  // Low byte in one field and high byte in the other, because the depth test counts past 255: 1004
  // is stored as 236 and 3. Works for 0 to 65535.
  SchemeRecord record;
  record[modSchemes::Field::TurnTime] = static_cast<std::uint8_t>(n);
  record[modSchemes::Field::RoundTime] = static_cast<std::uint8_t>(n >> 8);
  return record;
}

// Carries no file names, as for a change that is not a load.
SchemeChange change(int from, int to) { return {numbered(from), numbered(to), std::nullopt}; }

// The record an undo or a redo puts back, as its number; -1 for nothing.
int numberOf(const std::optional<commands::SchemeState>& state) {
  // The stored numbers are never negative, so -1 cannot be mistaken for one of them.
  if (!state) return -1;
  return state->record[modSchemes::Field::TurnTime] | state->record[modSchemes::Field::RoundTime]
                                                          << 8;
}

// The records that undo puts back, newest first, until there is nothing left.
std::vector<int> undoAll(UndoHistory& history) {
  // Empties the undo side. The steps stay available for redo, which the depth test relies on.
  std::vector<int> numbers;
  for (auto state = history.undo(); state; state = history.undo())
    numbers.push_back(numberOf(state));
  return numbers;
}

// Undo gives the record from before a step and redo the one from after it. With 0, 1, 2, 3 the
// first undo gives 2, and the redo following a second undo gives 2 again. At either end the answer
// is nothing and the position stays.
TEST(UndoHistory, UndoAndRedoWalkTheStepsBothWays) {
  UndoHistory history;
  EXPECT_EQ(numberOf(history.undo()), -1);
  history.add(change(0, 1));
  history.add(change(1, 2));
  history.add(change(2, 3));

  EXPECT_EQ(numberOf(history.undo()), 2);
  EXPECT_EQ(numberOf(history.undo()), 1);
  EXPECT_EQ(numberOf(history.redo()), 2);
  EXPECT_EQ(numberOf(history.undo()), 1);
  EXPECT_EQ(numberOf(history.undo()), 0);
  EXPECT_EQ(numberOf(history.undo()), -1);
  EXPECT_EQ(numberOf(history.redo()), 1);
  EXPECT_EQ(numberOf(history.redo()), 2);
  EXPECT_EQ(numberOf(history.redo()), 3);
  EXPECT_EQ(numberOf(history.redo()), -1);
}

// Undoing the second step and then adding 1 to 7 drops the step to 2, so the redo finds nothing.
TEST(UndoHistory, ANewChangeDropsWhatCouldBeRedone) {
  UndoHistory history;
  history.add(change(0, 1));
  history.add(change(1, 2));
  history.undo();
  history.add(change(1, 7));
  EXPECT_EQ(numberOf(history.redo()), -1);
  EXPECT_EQ(undoAll(history), (std::vector<int>{1, 0}));
}

TEST(UndoHistory, AChangeOfNothingIsNoStep) {
  UndoHistory history;
  history.add(change(4, 4));
  // Names that are present but equal do not make a step either.
  history.add({numbered(4), numbered(4), SchemeChange::Names{"a.wsc", "a.wsc"}});
  EXPECT_EQ(numberOf(history.undo()), -1);
}

TEST(UndoHistory, ChangesOfOneGroupInARowAreOneStep) {
  UndoHistory history;
  history.add(change(0, 1), 5);
  history.add(change(1, 12), 5);
  history.add(change(12, 123), 5);
  history.add(change(123, 9), 6);  // another box
  history.add(change(9, 10));      // a step of its own
  history.add(change(10, 11), 6);  // the same box after another step
  // The first three changes merge into one step from 0 to 123. The two changes of group 6 stay
  // apart because the ungrouped one lies between them, which makes four steps.
  EXPECT_EQ(undoAll(history), (std::vector<int>{10, 9, 123, 0}));
}

TEST(UndoHistory, UndoAndRedoCloseTheGroup) {
  UndoHistory history;
  history.add(change(0, 1), 5);
  history.undo();
  history.redo();
  // The same group number as before, but after an undo and a redo it starts a new step instead of
  // extending the old one.
  history.add(change(1, 2), 5);
  EXPECT_EQ(numberOf(history.undo()), 1);
  EXPECT_EQ(numberOf(history.undo()), 0);
}

TEST(UndoHistory, TypingAValueBackLeavesNoStep) {
  UndoHistory history;
  history.add(change(0, 1));
  history.add(change(1, 4), 3);
  history.add(change(4, 1), 3);
  history.add(change(1, 5), 3);  // the group was closed with its step
  history.add(change(5, 6), 3);
  // 1 to 4 and back to 1 cancels out. The next two changes form a new step from 1 to 6, and the
  // step from 0 to 1 below it stays untouched.
  EXPECT_EQ(undoAll(history), (std::vector<int>{1, 0}));
}

// A state without a file name means that the name stays as it is. An empty name is a value: it
// brings back the time before the first load.
TEST(UndoHistory, OnlyALoadBringsBackAFileName) {
  UndoHistory history;
  history.add({numbered(0), numbered(1), SchemeChange::Names{QString(), "first.wsc"}});
  history.add(change(1, 2));
  history.add({numbered(2), numbered(3), SchemeChange::Names{"first.wsc", "second.wsc"}});

  auto state = history.undo();
  ASSERT_TRUE(state && state->fileName);
  EXPECT_EQ(*state->fileName, "first.wsc");
  state = history.undo();
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->fileName);
  state = history.undo();
  ASSERT_TRUE(state && state->fileName);
  EXPECT_TRUE(state->fileName->isEmpty());
  state = history.redo();
  ASSERT_TRUE(state && state->fileName);
  EXPECT_EQ(*state->fileName, "first.wsc");
}

TEST(UndoHistory, KeepsTheLatestStepsUpToItsDepth) {
  UndoHistory history;
  // 1005 steps against a depth of 1000: the five oldest drop out, so the last undo leads back to 5
  // and not to 0.
  for (int n = 0; n < 1005; ++n) history.add(change(n, n + 1));
  const std::vector<int> undone = undoAll(history);
  ASSERT_EQ(undone.size(), 1000u);
  EXPECT_EQ(undone.front(), 1004);
  EXPECT_EQ(undone.back(), 5);
  int redone = 0;
  while (history.redo()) ++redone;
  EXPECT_EQ(redone, 1000);
}

// What the heap holds for a full history of loads, each with its file names.
TEST(UndoHistory, AThousandStepsTakeLessThanTwoMebibytes) {
#if defined(__GLIBC__)
  const QString longName = QString(60, u'x') + QStringLiteral(".wsc");
  const std::size_t before = mallinfo2().uordblks;
  auto history = std::make_unique<UndoHistory>();
  for (int n = 0; n < 1000; ++n) {
    // Adding the number builds a new string for each name. Plain copies of longName would share
    // one buffer and hide what the names cost.
    history->add(
        {numbered(n), numbered(n + 1),
         SchemeChange::Names{longName + QString::number(n), longName + QString::number(n + 1)}});
  }
  // Read before undoAll, whose vector would add to the heap. The history was made with make_unique
  // so that the object itself is counted too.
  const std::size_t used = mallinfo2().uordblks - before;
  ASSERT_EQ(undoAll(*history).size(), 1000u);
  std::cout << "1000 undo steps hold " << used << " bytes\n";
  // Leaves about 2097 bytes for each step, with its two records and two names.
  EXPECT_LT(used, 2u * 1024 * 1024);
#else
  GTEST_SKIP() << "measured with glibc's heap statistics";
#endif
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Ticker.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "support/EventLoop.h"
#include "support/ManualTimers.h"

namespace {

using platform::Ticker;

// Checks that platform::Ticker ticks only between start() and stop(), and never inside a tick
// still being handled. Tests on the system's 1 ms timers use letTicksPass() to run an event loop
// long enough for a tick to have come; the one on ManualTimers fires each timeout by hand and so
// can count exactly.
struct NestedCase {
  const char* name;
  bool restartInsideTick;  // a fresh timer id is not shielded by Qt's own re-entry check
};

// GoogleTest finds this by overload and prints the case's name in its messages.
void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.name; }

class TickerNested : public testing::TestWithParam<NestedCase> {};

// What a modal box does: a nested event loop in which timers keep firing.
TEST_P(TickerNested, NeverTicksWhileAnEarlierTickRuns) {
  Ticker ticker(platform::systemTimers().make(QStringLiteral("ticker"), 1, false));
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  QObject::connect(&ticker, &Ticker::tick, [&] {
    ++ticks;
    // A tick inside another would raise `depth` from 1 to 2, and `deepest` would keep the 2 after
    // both had returned.
    deepest = std::max(deepest, ++depth);
    // Only the first tick opens a nested loop; later ones return at once, so that five come
    // quickly.
    if (ticks == 1) {
      if (GetParam().restartInsideTick) {
        ticker.stop();
        ticker.start();
      }
      EXPECT_TRUE(testsupport::letTicksPass(10));
    }
    --depth;
  });
  ticker.start();
  // Waiting for five ticks also shows that ticking resumes: a guard left set after the first would
  // hold the count at 1.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 5000));
  ticker.stop();
  EXPECT_EQ(deepest, 1);
}

INSTANTIATE_TEST_SUITE_P(Handlers, TickerNested,
                         testing::Values(NestedCase{"NestedLoop", false},
                                         NestedCase{"RestartThenNestedLoop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ticker, ATimeoutInsideATickIsDropped) {
  testsupport::ManualTimers timers;
  Ticker ticker(timers.make(QStringLiteral("ticker"), 1, false));
  int ticks = 0;
  int insideDelivered = -1;
  QObject::connect(&ticker, &Ticker::tick, [&] {
    // Manual timers emit even from within their own timeout, so here only the ticker can drop the
    // three. fire() still returns 3 while `ticks` stays 1. The -1 set before would show that the
    // handler never ran.
    if (++ticks == 1) insideDelivered = timers.fire(QStringLiteral("ticker"), 3);
  });
  ticker.start();
  ASSERT_EQ(timers.fire(QStringLiteral("ticker")), 1);
  EXPECT_EQ(insideDelivered, 3) << "the timer ran on";
  EXPECT_EQ(ticks, 1);
  ASSERT_EQ(timers.fire(QStringLiteral("ticker")), 1);
  EXPECT_EQ(ticks, 2) << "and ticks again once the first tick is over";
}

TEST(Ticker, StopsAndStartsOnRequest) {
  Ticker ticker(platform::systemTimers().make(QStringLiteral("ticker"), 1, false));
  QSignalSpy ticks(&ticker, &Ticker::tick);
  ASSERT_TRUE(testsupport::letTicksPass(5));
  EXPECT_EQ(ticks.count(), 0) << "it ticks only once started";
  ticker.start();
  EXPECT_TRUE(ticker.isActive());
  EXPECT_TRUE(ticks.wait(5000));
  ticker.stop();
  EXPECT_FALSE(ticker.isActive());
  // Several ticks may have come before stop(), so the later count is compared with this one and
  // not with 1.
  const qsizetype stoppedAt = ticks.count();
  ASSERT_TRUE(testsupport::letTicksPass(5));
  EXPECT_EQ(ticks.count(), stoppedAt);
}

}  // namespace

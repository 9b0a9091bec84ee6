// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "platform/Ticker.h"

namespace {

struct NestedCase {
  const char* name;
  bool restartInsideTick;  // a fresh timer id is not shielded by Qt's own re-entry check
};

void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.name; }

class TickerNested : public testing::TestWithParam<NestedCase> {};

TEST_P(TickerNested, NeverTicksWhileAnEarlierTickRuns) {
  platform::Ticker ticker(1);
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  QObject::connect(&ticker, &platform::Ticker::tick, [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    if (ticks == 1) {
      if (GetParam().restartInsideTick) {
        ticker.stop();
        ticker.start();
      }
      // What a modal box does: a nested loop in which timers keep firing.
      QEventLoop nested;
      QTimer::singleShot(50, &nested, &QEventLoop::quit);
      nested.exec();
    }
    --depth;
  });
  ticker.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 2000));
  ticker.stop();
  EXPECT_EQ(deepest, 1);
}

INSTANTIATE_TEST_SUITE_P(Handlers, TickerNested,
                         testing::Values(NestedCase{"NestedLoop", false},
                                         NestedCase{"RestartThenNestedLoop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ticker, StopsAndStartsOnRequest) {
  platform::Ticker ticker(1);
  int ticks = 0;
  QObject::connect(&ticker, &platform::Ticker::tick, [&] { ++ticks; });
  QTest::qWait(20);
  EXPECT_EQ(ticks, 0) << "it ticks only once started";
  ticker.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
  ticker.stop();
  const int stoppedAt = ticks;
  QTest::qWait(30);
  EXPECT_EQ(ticks, stoppedAt);
}

}  // namespace

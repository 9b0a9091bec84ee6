// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/LuckyWatcher.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "support/EventLoop.h"
#include "support/ManualTimers.h"
#include "support/ScriptedSource.h"

namespace {

using commands::LuckyWatcher;
using testsupport::ModalPrompt;

// Drives the watcher that draws two random numbers on each timer tick and shows a message when
// they are equal. ManualTimers fires the ticks by hand, so the watcher has to be started before
// fire() can reach its timer. Scripted or strictly changing sources decide whether the draws
// match, and a fixed clock makes the date in the message predictable. One test fires ticks from
// inside an open message to show that boxes do not nest and that the watcher goes on afterwards.
const QDateTime kNow(QDate(2031, 12, 24), QTime(21, 5, 9));
// ManualTimers looks the timer up by this name, so it has to match the one the watcher uses.
const QString kTimer = QStringLiteral("tmrRandomFoo");

// Consecutive draws are never equal: the state steps through 2^24 values.
class IncreasingSource : public modSchemes::RandomSource {
 public:
  float RandomUnit() override {
    ++taken;
    state_ = (state_ + 1) % (1u << 24);
    // Scales the state into the range from 0 up to but not including 1. Every integer below 2^24
    // fits a float exactly, so neighbouring states stay distinct after the conversion.
    return std::ldexp(static_cast<float>(state_), -24);
  }
  int taken = 0;

 private:
  std::uint32_t state_ = 0;
};

QString localised(const char* number) {
  // The expected texts are written with a dot, while the number shown follows the system locale.
  // Without the replacement the tests would fail where a comma is used.
  return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

struct NumberCase {
  const char* name;
  float value;
  const char* text;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.name; }

class LuckyNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LuckyNumberText, FifteenSignificantDigitsOfTheDouble) {
  EXPECT_EQ(commands::luckyNumberText(GetParam().value), localised(GetParam().text));
}

// The float is widened to double before it is printed, so 0.1f shows its stored value
// 0.100000001490116. Trailing zeros are dropped, as in 0.25, and the exponent has two digits.
INSTANTIATE_TEST_SUITE_P(
    Values, LuckyNumberText,
    ::testing::Values(NumberCase{"Zero", 0.0f, "0"}, NumberCase{"Quarter", 0.25f, "0.25"},
                      NumberCase{"OneTenthOfSingle", 0.1f, "0.100000001490116"},
                      NumberCase{"LargestDraw", 0.99999994f, "0.999999940395355"},
                      NumberCase{"SmallestDraw", 5.9604645e-8f, "5.96046447753906E-08"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LuckyWatcherTick, EqualDrawsShowFourLines) {
  testsupport::ScriptedPrompt prompt;
  // Two draws per tick: 0.25 and 0.25 match and open the box, then 0.5 and 0.75 differ and stay
  // silent. That gives four draws and one message.
  testsupport::ScriptedSource source({0.25f, 0.25f, 0.5f, 0.75f});
  testsupport::ManualTimers timers;
  LuckyWatcher watcher(prompt, source, timers, [] { return kNow; });
  watcher.start();

  ASSERT_EQ(timers.fire(kTimer, 2), 2);

  EXPECT_EQ(source.taken(), 4u);
  ASSERT_EQ(prompt.messages.size(), 1u);
  const platform::Message& m = prompt.messages[0];
  EXPECT_EQ(m.title, QStringLiteral("Zarvel"));
  EXPECT_EQ(m.icon, platform::Icon::Warning);
  EXPECT_EQ(m.buttons, platform::Buttons::Ok);
  const QStringList lines = m.text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("WOW. THAT'S AMAZING!!!"));
  EXPECT_EQ(lines[1], QString());
  const QString head = QStringLiteral("Today is the day, ");
  const QString tail = QStringLiteral(", when we got ULTRAUNIQUE event: RND() = RND()!!!");
  ASSERT_TRUE(lines[2].startsWith(head)) << lines[2].toStdString();
  ASSERT_TRUE(lines[2].endsWith(tail)) << lines[2].toStdString();
  // Cuts out the date between the fixed head and tail. Its format is left to the locale, so only
  // parts of it are checked.
  const QString when = lines[2].mid(head.size(), lines[2].size() - head.size() - tail.size());
  EXPECT_EQ(when, when.trimmed());
  // Day, minutes and seconds are looked for. The hour is not, since a 12-hour format would write
  // 21 as 9.
  for (const char* part : {"24", "05", "09"})
    EXPECT_TRUE(when.contains(QLatin1String(part))) << part;
  EXPECT_EQ(lines[3], QStringLiteral("The VERY lucky number is ") + localised("0.25") +
                          QStringLiteral(". Remember it, do a screenshoot and send it to author of "
                                         "that program!"));
}

TEST(LuckyWatcherTick, MessageNeverOpensOverAnotherAndTheTimerGoesOn) {
  ModalPrompt prompt;
  testsupport::ScriptedSource source({0.5f});
  testsupport::ManualTimers timers;
  LuckyWatcher watcher(prompt, source, timers, [] { return kNow; });
  int ticksInside = -1;
  prompt.onMessage = [&] {
    // Tries three ticks while the first box is open. The count returned is zero or more, which
    // ends the -1 state and keeps later boxes from firing ticks again.
    if (ticksInside < 0) ticksInside = timers.fire(kTimer, 3);
  };
  watcher.start();
  ASSERT_TRUE(timers.isActive(kTimer));
  EXPECT_EQ(timers.timer(kTimer)->interval(), 1);

  ASSERT_EQ(timers.fire(kTimer), 1);
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.deepest, 1);
  // Only the outer tick drew its pair. A nested tick would have raised the count above 2.
  EXPECT_EQ(source.taken(), 2u) << "no tick inside the box";

  // After the box the watcher goes on: equal draws again, another box.
  ASSERT_EQ(timers.fire(kTimer, 2), 2);
  EXPECT_EQ(prompt.messages.size(), 3u);
  EXPECT_EQ(prompt.deepest, 1);
  // Three ticks ran in all, each with two draws.
  EXPECT_EQ(source.taken(), 6u);
}

TEST(LuckyWatcherTimer, UnequalDrawsNeverShowAnything) {
  testsupport::ScriptedPrompt prompt;
  IncreasingSource source;
  testsupport::ManualTimers timers;
  LuckyWatcher watcher(prompt, source, timers);

  watcher.start();
  ASSERT_EQ(timers.fire(kTimer, 20), 20);

  EXPECT_TRUE(prompt.messages.empty());
  // 20 ticks with two draws each. The count shows that the silence comes from unequal draws and
  // not from an idle watcher.
  EXPECT_EQ(source.taken, 40);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/LuckyWatcher.h"

#include <QLocale>
#include <utility>

#include "commands/Messages.h"

namespace commands {

LuckyWatcher::LuckyWatcher(platform::Prompt& prompt, modSchemes::RandomSource& source,
                           platform::Timers& timers, std::function<QDateTime()> now,
                           QObject* parent)
    : QObject(parent),
      prompt_(prompt),
      source_(source),
      now_(std::move(now)),
      ticker_(timers.make(QStringLiteral("tmrRandomFoo"), 1, false)) {
  connect(&ticker_, &platform::Ticker::tick, this, &LuckyWatcher::tick);
}

void LuckyWatcher::start() { ticker_.start(); }

void LuckyWatcher::tick() {
  const float r1 = source_.RandomUnit();
  const float r2 = source_.RandomUnit();
  if (r1 != r2) return;
  prompt_.message(luckyMessage(r1, now_()));
}

QString luckyNumberText(float r1) {
  return QLocale::system().toString(static_cast<double>(r1), 'G', 15);
}

QString dateTimeText(const QDateTime& now) {
  const QLocale locale = QLocale::system();
  return (locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
          locale.toString(now.time(), QLocale::LongFormat))
      .trimmed();
}

platform::Message luckyMessage(float r1, const QDateTime& now) {
  return warning(joinLines(
      {QCoreApplication::translate("commands", "WOW. THAT'S AMAZING!!!"), QString(),
       QCoreApplication::translate(
           "commands", "Today is the day, %1, when we got ULTRAUNIQUE event: RND() = RND()!!!")
           .arg(dateTimeText(now)),
       QCoreApplication::translate(
           "commands",
           "The VERY lucky number is %1. Remember it, do a screenshoot and send it to "
           "author of that program!")
           .arg(luckyNumberText(r1))}));
}

}  // namespace commands

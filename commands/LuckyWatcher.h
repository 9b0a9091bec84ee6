// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "generator/RandomSource.h"
#include "platform/Prompt.h"
#include "platform/Ticker.h"
#include "platform/Timer.h"

namespace commands {

// tmrRandomFoo: from start to exit, two draws per tick from the program's one
// source, and a congratulation when they are equal.
class LuckyWatcher : public QObject {
  Q_OBJECT
 public:
  // The timer, tmrRandomFoo, is made from `timers`; `now` tells the date and time.
  LuckyWatcher(platform::Prompt& prompt, modSchemes::RandomSource& source, platform::Timers& timers,
               std::function<QDateTime()> now = &QDateTime::currentDateTime,
               QObject* parent = nullptr);

  void start();

 private:
  // No tick starts while its message is open.
  void tick();

  platform::Prompt& prompt_;
  modSchemes::RandomSource& source_;
  std::function<QDateTime()> now_;
  platform::Ticker ticker_;
};

// r1 as a double with at most 15 significant digits and the system's decimal
// separator.
QString luckyNumberText(float r1);

// The system's short date and long time, trimmed.
QString dateTimeText(const QDateTime& now);

platform::Message luckyMessage(float r1, const QDateTime& now);

}  // namespace commands

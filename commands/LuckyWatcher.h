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

namespace commands {

// tmrRandomFoo: from start to exit, two draws per tick from the program's one
// source, and a congratulation when they are equal.
class LuckyWatcher : public QObject {
  Q_OBJECT
 public:
  LuckyWatcher(platform::Prompt& prompt, modSchemes::RandomSource& source,
               std::function<QDateTime()> now = &QDateTime::currentDateTime,
               QObject* parent = nullptr);

  void start();
  // One tick. While its message is open, further ticks draw but show nothing.
  void tick();

 private:
  platform::Prompt& prompt_;
  modSchemes::RandomSource& source_;
  std::function<QDateTime()> now_;
  platform::Ticker ticker_;
  bool messageOpen_ = false;
};

// r1 as a double with at most 15 significant digits and the system's decimal
// separator.
QString luckyNumberText(float r1);

// The system's short date and long time, trimmed.
QString dateTimeText(const QDateTime& now);

platform::Message luckyMessage(float r1, const QDateTime& now);

}  // namespace commands

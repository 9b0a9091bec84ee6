// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Timer.h"

#include <QTimer>

namespace platform {

namespace {

class SystemTimer : public Timer {
 public:
  SystemTimer(int intervalMs, bool singleShot) {
    // A coarse timer may fire up to 5 % late; a 1 ms tick would drift to several.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    timer_.setSingleShot(singleShot);
    connect(&timer_, &QTimer::timeout, this, &Timer::timeout);
  }
  void start() override { timer_.start(); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

class SystemTimers : public Timers {
 public:
  std::unique_ptr<Timer> make(const QString& name, int intervalMs, bool singleShot) override {
    auto timer = std::make_unique<SystemTimer>(intervalMs, singleShot);
    timer->setObjectName(name);
    return timer;
  }
};

}  // namespace

Timers& systemTimers() {
  static SystemTimers timers;
  return timers;
}

}  // namespace platform

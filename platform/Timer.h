// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform {

// A timer of the program's. Parts that need one are given a Timers to make it, so that
// whoever builds them decides what drives time: the system's clock in the program, the test
// itself in a test.
class Timer : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;

 signals:
  void timeout();
};

class Timers {
 public:
  virtual ~Timers() = default;
  // `name` tells whoever drives the timers which one this is.
  [[nodiscard]] virtual std::unique_ptr<Timer> make(const QString& name, int intervalMs,
                                                    bool singleShot) = 0;
};

// The system's timers, precise at short intervals.
Timers& systemTimers();

}  // namespace platform

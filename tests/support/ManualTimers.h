// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Timer.h"

namespace testsupport {

// Timers that time out only when the test says so, so that a test drives time instead of
// waiting for it.
class ManualTimers : public platform::Timers {
 public:
  class ManualTimer : public platform::Timer {
   public:
    ManualTimer(const QString& name, int intervalMs, bool singleShot)
        : intervalMs_(intervalMs), singleShot_(singleShot) {
      setObjectName(name);
    }
    void start() override {
      active_ = true;
      ++starts_;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    int interval() const { return intervalMs_; }
    // How often it was started (again), as a part starts it for each thing that comes.
    int starts() const { return starts_; }

    // One timeout as the system delivers it: only while running; a single shot stops.
    bool fire() {
      if (!active_) return false;
      if (singleShot_) active_ = false;
      emit timeout();
      return true;
    }

   private:
    int intervalMs_;
    bool singleShot_;
    bool active_ = false;
    int starts_ = 0;
  };

  std::unique_ptr<platform::Timer> make(const QString& name, int intervalMs,
                                        bool singleShot) override {
    auto timer = std::make_unique<ManualTimer>(name, intervalMs, singleShot);
    made_.emplace_back(timer.get());
    return timer;
  }

  // The newest live timer of that name, or null.
  ManualTimer* timer(const QString& name) const {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
      if (*it && (*it)->objectName() == name) return it->data();
    }
    return nullptr;
  }
  bool isActive(const QString& name) const {
    const ManualTimer* found = timer(name);
    return found != nullptr && found->isActive();
  }
  // `times` timeouts of the named timer, each only while it runs; how many were delivered.
  int fire(const QString& name, int times = 1) const {
    int fired = 0;
    for (int i = 0; i < times; ++i) {
      ManualTimer* found = timer(name);
      if (found == nullptr || !found->fire()) break;
      ++fired;
    }
    return fired;
  }

 private:
  std::vector<QPointer<ManualTimer>> made_;
};

}  // namespace testsupport

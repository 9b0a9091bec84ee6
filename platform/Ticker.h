// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <memory>

#include "platform/Timer.h"

namespace platform {

// A repeating timer whose tick never starts while an earlier tick is still running (a modal
// box inside a tick runs a nested event loop in which other timers keep firing).
class Ticker : public QObject {
  Q_OBJECT
 public:
  explicit Ticker(std::unique_ptr<Timer> timer, QObject* parent = nullptr);
  void start();
  void stop();
  bool isActive() const { return timer_->isActive(); }

 signals:
  void tick();

 private:
  void onTimeout();
  std::unique_ptr<Timer> timer_;
  bool ticking_ = false;
};

}  // namespace platform

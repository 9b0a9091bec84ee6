// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A millisecond timer whose tick never starts while an earlier tick is still
// running (a modal box inside a tick runs a nested event loop in which other
// timers keep firing).
class Ticker : public QObject {
  Q_OBJECT
 public:
  explicit Ticker(int intervalMs, QObject* parent = nullptr);
  void start();
  void stop();

 signals:
  void tick();

 private:
  void onTimeout();
  QTimer timer_;
  bool ticking_ = false;
};

}  // namespace platform

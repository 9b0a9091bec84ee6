// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Ticker.h"

#include <QScopeGuard>

namespace platform {

Ticker::Ticker(int intervalMs, QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(intervalMs);
  connect(&timer_, &QTimer::timeout, this, &Ticker::onTimeout);
}

void Ticker::start() { timer_.start(); }

void Ticker::stop() { timer_.stop(); }

void Ticker::onTimeout() {
  // A modal box shown from a tick handler runs a nested event loop.
  if (ticking_) return;
  ticking_ = true;
  const auto done = qScopeGuard([this] { ticking_ = false; });
  emit tick();
}

}  // namespace platform

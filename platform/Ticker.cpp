// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Ticker.h"

#include <QScopeGuard>
#include <utility>

namespace platform {

Ticker::Ticker(std::unique_ptr<Timer> timer, QObject* parent)
    : QObject(parent), timer_(std::move(timer)) {
  connect(timer_.get(), &Timer::timeout, this, &Ticker::onTimeout);
}

void Ticker::start() { timer_->start(); }

void Ticker::stop() { timer_->stop(); }

void Ticker::onTimeout() {
  // A modal box shown from a tick handler runs a nested event loop.
  if (ticking_) return;
  ticking_ = true;
  const auto done = qScopeGuard([this] { ticking_ = false; });
  emit tick();
}

}  // namespace platform

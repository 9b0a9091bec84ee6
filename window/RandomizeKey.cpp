// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/RandomizeKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {
// The system makes an auto-repeated release and its press one after the
// other; its clock may tick in between.
constexpr qint64 kSameMomentMs = 1;
}  // namespace

RandomizeKey::RandomizeKey(QWidget* window, platform::Timers& timers)
    : QObject(window),
      window_(window),
      settle_(timers.make(QStringLiteral("rReleaseSettle"), kSettleMs, true)) {
  connect(settle_.get(), &platform::Timer::timeout, this, &RandomizeKey::releaseSettled);
  // A key event reaches the platform window once, before it is handed to the
  // focused control and on to its parents; watching it there sees each key
  // exactly once.
  QCoreApplication::instance()->installEventFilter(this);
}

RandomizeKey::~RandomizeKey() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

bool RandomizeKey::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyRelease && type != QEvent::KeyPress && type != QEvent::MouseButtonPress) {
    return false;
  }
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr || watched != handle) return false;
  // R let go and then a click: the roll comes first, as the keys came.
  if (type == QEvent::MouseButtonPress) {
    if (pendingRelease_) releaseSettled();
    return false;
  }
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() == Qt::Key_R) keyEvent(*key);
  return false;
}

void RandomizeKey::keyEvent(const QKeyEvent& key) {
  if (key.type() == QEvent::KeyRelease) {
    if (key.isAutoRepeat()) return;
    if (pendingRelease_) releaseSettled();  // its press never came through here
    pendingRelease_ = key.timestamp();
    settle_->start();
    return;
  }
  if (!pendingRelease_) return;
  const qint64 apart = static_cast<qint64>(key.timestamp() - *pendingRelease_);
  const bool repeat = key.isAutoRepeat() || (apart >= 0 && apart <= kSameMomentMs);
  if (repeat) {
    settle_->stop();
    pendingRelease_.reset();
  } else {
    releaseSettled();
  }
}

void RandomizeKey::releaseSettled() {
  settle_->stop();
  pendingRelease_.reset();
  emit released();
}

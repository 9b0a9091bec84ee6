// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/WindowKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {
// The system makes an auto-repeated release and its press one after the
// other; its clock may tick in between.
constexpr qint64 kSameMomentMs = 1;
}  // namespace

WindowKeys::WindowKeys(QWidget* window, Walk walk)
    : QObject(window), window_(window), walk_(std::move(walk)) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &WindowKeys::releaseSettled);
  // A key event reaches the platform window once, before it is handed to the
  // focused control and on to its parents; watching it there sees each key
  // exactly once.
  QCoreApplication::instance()->installEventFilter(this);
}

WindowKeys::~WindowKeys() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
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
  if (key->key() == Qt::Key_R) randomizeKey(*key);
  return event->type() == QEvent::KeyPress && (undoKeys(*key) || walk_(*key));
}

bool WindowKeys::undoKeys(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                        Qt::AltModifier | Qt::MetaModifier);
  const QKeyCombination pressed(held, static_cast<Qt::Key>(key.key()));
  if (key.matches(QKeySequence::Undo) || pressed == (Qt::ControlModifier | Qt::Key_Z)) {
    emit undo();
    return true;
  }
  // Both redo keys everywhere: players move between systems.
  if (key.matches(QKeySequence::Redo) || pressed == (Qt::ControlModifier | Qt::Key_Y) ||
      pressed == (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)) {
    emit redo();
    return true;
  }
  return false;
}

void WindowKeys::randomizeKey(const QKeyEvent& key) {
  if (key.type() == QEvent::KeyRelease) {
    if (key.isAutoRepeat()) return;
    if (pendingRelease_) releaseSettled();  // its press never came through here
    pendingRelease_ = key.timestamp();
    settle_.start();
    return;
  }
  if (!pendingRelease_) return;
  const qint64 apart = static_cast<qint64>(key.timestamp() - *pendingRelease_);
  const bool repeat = key.isAutoRepeat() || (apart >= 0 && apart <= kSameMomentMs);
  if (repeat) {
    settle_.stop();
    pendingRelease_.reset();
  } else {
    releaseSettled();
  }
}

void WindowKeys::releaseSettled() {
  settle_.stop();
  pendingRelease_.reset();
  emit randomizeReleased();
}

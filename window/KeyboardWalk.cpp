// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/KeyboardWalk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

KeyboardWalk::KeyboardWalk(QWidget* window, Order order)
    : QObject(window), window_(window), order_(std::move(order)) {
  QCoreApplication::instance()->installEventFilter(this);
}

KeyboardWalk::~KeyboardWalk() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

bool KeyboardWalk::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr || watched != handle) return false;
  return walk(*static_cast<const QKeyEvent*>(event));
}

bool KeyboardWalk::walk(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                        Qt::AltModifier | Qt::MetaModifier);
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (held & ~Qt::ShiftModifier) return false;
      moveFocus(key.key() == Qt::Key_Tab && !(held & Qt::ShiftModifier));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
          button && held == Qt::NoModifier && window_->isAncestorOf(button)) {
        button->click();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void KeyboardWalk::moveFocus(bool forward) {
  const std::vector<QWidget*>& order = order_();
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  if (count == 0) return;
  const auto at = std::find(order.begin(), order.end(), QApplication::focusWidget());
  std::ptrdiff_t next = at == order.end() ? (forward ? 0 : count - 1) : at - order.begin();
  const std::ptrdiff_t step = forward ? 1 : count - 1;
  // From outside the order the first (or last) reachable control is the one; from within it,
  // the next one after the focus.
  for (std::ptrdiff_t tried = 0; tried < count; ++tried) {
    if (at != order.end() || tried > 0) next = (next + step) % count;
    QWidget* target = order[static_cast<std::size_t>(next)];
    if (target->isVisibleTo(window_) && target->isEnabled()) {
      target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

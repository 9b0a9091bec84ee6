// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/FocusRing.h"

#include <QApplication>
#include <QPainter>

namespace {
constexpr int kWidth = 2;
}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window->rect());
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focus) {
  const bool ours =
      focus != nullptr && focus != parentWidget() && parentWidget()->isAncestorOf(focus);
  target_ = ours ? focus : nullptr;
  const QRect ring = target_ ? ringAround(target_) : QRect();
  if (ring == shown_) return;
  update(shown_);
  update(ring);
  shown_ = ring;
  raise();
}

QRect FocusRing::ringAround(const QWidget* widget) const {
  const QRect area(widget->mapTo(parentWidget(), QPoint(0, 0)), widget->size());
  return area.adjusted(-kWidth, -kWidth, kWidth, kWidth);
}

void FocusRing::paintEvent(QPaintEvent*) {
  if (!target_ || !target_->isVisible()) return;
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Highlight), kWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawRect(
      QRectF(shown_).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/EventLabel.h"

#include <QKeyEvent>

#include <QMouseEvent>

EventLabel::EventLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void EventLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit moved();
}

// Taking the press makes the release come back here.
void EventLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void EventLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool inside = rect().contains(event->position().toPoint());
  emit released(event->button(), event->modifiers());
  if (event->button() == Qt::LeftButton && inside) emit clicked();
}

void EventLabel::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event->key());
  QLabel::keyPressEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/LandscapeObjectsLabel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

LandscapeObjectsLabel::LandscapeObjectsLabel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setFocusPolicy(Qt::TabFocus);
  // Moves over it are its own, as over any label of the page: they activate no row.
  setMouseTracking(true);
}

void LandscapeObjectsLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void LandscapeObjectsLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), Qt::AlignCenter, palette(), isEnabled(), text_,
                        foregroundRole());
}

void LandscapeObjectsLabel::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

// Taking the press makes the release come back here.
void LandscapeObjectsLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LandscapeObjectsLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  emit released(event->button(), event->modifiers());
}

void LandscapeObjectsLabel::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void LandscapeObjectsLabel::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event->key());
  QFrame::keyPressEvent(event);
}

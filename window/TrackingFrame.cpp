// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/TrackingFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
// Wide enough for a style's frame edge (line and shade), short of its face.
constexpr int kEdgeWidth = 3;
}  // namespace

TrackingFrame::TrackingFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setMouseTracking(true);
}

void TrackingFrame::setDividesOuterFrame(bool divides) {
  if (dividesOuter_ == divides) return;
  dividesOuter_ = divides;
  update();
}

void TrackingFrame::mouseMoveEvent(QMouseEvent* event) {
  // Moves that a child let pass arrive here too; only the background counts.
  event->accept();
  if (childAt(event->position().toPoint()) == nullptr) emit backgroundMoved();
}

void TrackingFrame::paintEvent(QPaintEvent* event) {
  auto* outer = qobject_cast<TrackingFrame*>(parentWidget());
  if (!dividesOuter_ || outer == nullptr) {
    QGroupBox::paintEvent(event);
    return;
  }
  // The outer frame's edge as its style draws it (its title decides where
  // its top line runs), moved to this frame's left and cut down to that edge.
  QStyleOptionGroupBox outerOption;
  outer->initStyleOption(&outerOption);
  outerOption.rect = QRect(0, -y(), width(), outer->height());
  QStyleOptionFrame edge;
  edge.QStyleOption::operator=(outerOption);
  edge.features = outerOption.features;
  edge.lineWidth = outerOption.lineWidth;
  edge.midLineWidth = outerOption.midLineWidth;
  edge.rect =
      style()->subControlRect(QStyle::CC_GroupBox, &outerOption, QStyle::SC_GroupBoxFrame, outer);
  QPainter painter(this);
  painter.setClipRect(0, 0, kEdgeWidth, height());
  style()->drawPrimitive(QStyle::PE_FrameGroupBox, &edge, &painter, outer);
}

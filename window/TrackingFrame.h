// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QGroupBox>

// A group frame that reports the pointer moving over its own background, not
// over a control inside it.
class TrackingFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit TrackingFrame(const QString& title, QWidget* parent = nullptr);

  // An untitled frame inside a titled one divides it: it draws only its left
  // edge, running between the outer frame's own top and bottom lines, so the
  // two read as one box in two parts rather than a box on a box.
  void setDividesOuterFrame(bool divides);

 signals:
  void backgroundMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool dividesOuter_ = false;
};

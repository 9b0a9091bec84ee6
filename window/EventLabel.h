// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QLabel>

// A label or picture that reports the pointer moving over it (no button
// needed) and mouse buttons released on it. A picture set into it is drawn
// at its natural size wherever the alignment puts it, while the whole area of
// the label counts as the label's own.
class EventLabel : public QLabel {
  Q_OBJECT
 public:
  explicit EventLabel(QWidget* parent = nullptr);

 signals:
  void moved();
  void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void clicked();            // left button pressed and released on the label
  void keyPressed(int key);  // while the label has the keyboard

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

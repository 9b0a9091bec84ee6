// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QPointer>
#include <QWidget>

// A clear frame around whatever control of the window has the keyboard, the same in every
// style: flat value boxes and labels show no focus of their own. It lies over the whole
// window and lets the pointer and drops through.
class FocusRing : public QWidget {
  Q_OBJECT
 public:
  explicit FocusRing(QWidget* window);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow(QWidget* focus);
  QRect ringAround(const QWidget* widget) const;

  QPointer<QWidget> target_;
  QRect shown_;
};

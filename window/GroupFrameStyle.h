// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The application's style, with a Fusion group box frame drawn from Fusion's own picture,
// read as the PNG it is. Fusion reads that picture by file name alone, and Qt's reader
// then loads every image plugin installed to ask it first: some 200 KiB more at start for
// a format the reader has built in. Any other style draws its frames as it always does.
class GroupFrameStyle : public QProxyStyle {
  Q_OBJECT
 public:
  explicit GroupFrameStyle(QObject* owner);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  bool fusion_ = false;
  // Read at the first frame drawn, after the window is on screen, as Fusion reads it.
  mutable QPixmap frame_;
  mutable bool frameRead_ = false;
};

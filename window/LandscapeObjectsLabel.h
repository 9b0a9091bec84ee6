// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QFrame>
#include <QString>

// The landscape objects, cmdLandmines: a sunken panel with the amount and kind as text, which
// reports mouse buttons let go on it and the keys pressed while it has the keyboard. It draws
// its text itself: a label that takes the keyboard keeps a whole text document behind it.
class LandscapeObjectsLabel : public QFrame {
  Q_OBJECT
 public:
  explicit LandscapeObjectsLabel(QWidget* parent);

  const QString& text() const { return text_; }
  void setText(const QString& text);

 signals:
  void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void keyPressed(int key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The right button steps the amount here: no menu.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QString text_;
};

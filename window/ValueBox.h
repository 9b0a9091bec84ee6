// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QLineEdit>

// The flat value box of the editor: three digits at most, typed characters
// other than digits discarded, and no drops (a dropped file belongs to the
// window). Only the box of the active row takes typing; an inactive one shows
// its value, stays reachable for the keyboard and screen readers, and lets the
// pointer through to the label or picture beneath it, which is how a row is
// activated. Its text sits on the line a label of the same height would use.
//
// The window's own focus chain never offers it: it gets the keyboard from a
// click, or from the window's keyboard walk, never handed on from a control that
// was disabled: a box that gets it that way has its text selected, and the next
// digit would replace a value nobody meant to touch.
class ValueBox : public QLineEdit {
  Q_OBJECT
 public:
  enum class Press { KeepsCaret, SelectsAll };
  explicit ValueBox(Press press, QWidget* parent = nullptr);

  void setActive(bool active);
  bool isActive() const { return !isReadOnly(); }

  // Whether a key press types into the box: digits and keys that produce no
  // character (Delete, arrows) do; every other character, Backspace and Ctrl
  // combinations included, is discarded.
  static bool passesFilter(const QKeyEvent& event);

 signals:
  // The keyboard came to the box: from another control, or with the window
  // coming to the front (a click into a window behind others may give the
  // box the keyboard only then), but not back from a popup menu.
  void keyboardCame();
  // The keyboard focus went to another control (not to a popup menu or away
  // from the window).
  void focusLeft();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void alignTextWithLabels();

  Press press_;
};

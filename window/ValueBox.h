// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QLineEdit>
#include <QPointer>
#include <cstdint>

#include "window/ValueBoxOwner.h"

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
// digit would replace a value nobody meant to touch. Reached by the keyboard, its
// text is selected, so that digits replace it.
class ValueBox : public QLineEdit {
  Q_OBJECT
 public:
  enum class Press { KeepsCaret, SelectsAll };
  // `owner` hears where the keyboard goes; it outlives the box.
  ValueBox(Press press, ValueBoxOwner* owner, QWidget* parent = nullptr);

  void setActive(bool active);
  bool isActive() const { return !isReadOnly(); }

  // What the box holds, read as a number (numbertext::readNumber).
  std::int64_t number() const;
  // `value` as its text: no leading zeros, "0" for nothing. A box that shows it already keeps
  // its caret where the user left it.
  void showValue(int value);

  // What a screen reader names as the box's label: its row's label or picture. A label can
  // be the buddy of one box only; a weapon's picture labels four.
  void setLabelledBy(QWidget* label) { labelledBy_ = label; }
  QWidget* labelledBy() const { return labelledBy_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void alignTextWithLabels();

  Press press_;
  ValueBoxOwner* owner_;
  QPointer<QWidget> labelledBy_;
};

// Whether the keyboard moved for a key the user pressed to walk the window.
bool isKeyboardWalk(Qt::FocusReason reason);

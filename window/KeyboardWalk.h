// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

// Tab and Shift+Tab walk the controls of the shown page in the order the page declared, and
// Enter presses the button that has the keyboard. Seen before the control that has the focus,
// so that the walk reaches the value boxes, which Qt's own focus chain never offers. Hidden
// and disabled controls are passed by.
class KeyboardWalk : public QObject {
  Q_OBJECT
 public:
  // `order` gives the controls of the page shown now.
  using Order = std::function<const std::vector<QWidget*>&()>;
  KeyboardWalk(QWidget* window, Order order);
  ~KeyboardWalk() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key was the walk's and is used up.
  bool walk(const QKeyEvent& key);
  void moveFocus(bool forward);

  QWidget* window_;
  Order order_;
};

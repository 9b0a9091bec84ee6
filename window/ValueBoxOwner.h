// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <Qt>

class QKeyEvent;
class ValueBox;

// What a value box tells the page it lies on, called directly: a page holds hundreds of
// boxes, and a signal connection per box costs more memory than the box itself.
class ValueBoxOwner {
 public:
  // The keyboard came to the box: from another control, or with the window coming to the
  // front (a click into a window behind others may give the box the keyboard only then),
  // but not back from a popup menu.
  virtual void keyboardCame(ValueBox* box, Qt::FocusReason reason) = 0;
  // The keyboard went to another control (not to a popup menu or away from the window).
  virtual void keyboardLeft(ValueBox* box, Qt::FocusReason reason) = 0;
  // A key pressed in the box, before the box sees it; true when the owner used it up.
  virtual bool keyPressed(ValueBox* box, const QKeyEvent& key) = 0;

 protected:
  ~ValueBoxOwner() = default;
};

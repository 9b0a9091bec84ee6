// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include "commands/SchemeDocument.h"

class ValueBox;

// The digits typed during one visit of a box are one undo step. A visit lasts from the
// keyboard coming to a box until it leaves for another control; the window going to the
// back and coming again is the same visit.
class TypingVisits {
 public:
  explicit TypingVisits(commands::SchemeDocument& document) : document_(document) {}

  void keyboardCame(const ValueBox* box);
  void keyboardLeft(const ValueBox* box);
  // The step an edit of `box` belongs to.
  commands::SchemeDocument::StepGroup groupOf(const ValueBox* box) const;

 private:
  commands::SchemeDocument& document_;
  const ValueBox* visiting_ = nullptr;
  commands::SchemeDocument::StepGroup group_ = commands::SchemeDocument::kOwnStep;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/TypingVisits.h"

void TypingVisits::keyboardCame(const ValueBox* box) {
  if (visiting_ == box) return;
  visiting_ = box;
  group_ = document_.newStepGroup();
}

void TypingVisits::keyboardLeft(const ValueBox* box) {
  if (visiting_ == box) visiting_ = nullptr;
}

commands::SchemeDocument::StepGroup TypingVisits::groupOf(const ValueBox* box) const {
  return box == visiting_ ? group_ : commands::SchemeDocument::kOwnStep;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/TypingVisits.h"

#include "window/ValueBox.h"

TypingVisits::TypingVisits(commands::SchemeDocument& document, QObject* parent)
    : QObject(parent), document_(document) {}

void TypingVisits::track(ValueBox* box) {
  connect(box, &ValueBox::keyboardCame, this, [this, box] {
    if (visiting_ == box) return;
    visiting_ = box;
    group_ = document_.newStepGroup();
  });
  connect(box, &ValueBox::focusLeft, this, [this, box] {
    if (visiting_ == box) visiting_ = nullptr;
  });
}

commands::SchemeDocument::StepGroup TypingVisits::groupOf(const ValueBox* box) const {
  return box == visiting_ ? group_ : commands::SchemeDocument::kOwnStep;
}

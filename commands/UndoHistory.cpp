// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/UndoHistory.h"

#include <algorithm>

namespace commands {

namespace {

bool changesNothing(const SchemeChange& change) {
  return change.before == change.after &&
         (!change.fileName || change.fileName->before == change.fileName->after);
}

}  // namespace

UndoHistory::UndoHistory(std::size_t depth) : depth_(std::max<std::size_t>(depth, 1)) {}

void UndoHistory::add(const SchemeChange& change, Group group) {
  const bool joins = groupOpen_ && group != kOwnStep && position_ == steps_.size() &&
                     !steps_.empty() && steps_.back().group == group;
  if (joins) {
    Step& last = steps_.back();
    last.change.after = change.after;
    // Typing a value back to what it was leaves nothing to undo.
    if (changesNothing(last.change)) {
      steps_.pop_back();
      position_ = steps_.size();
      groupOpen_ = false;
    }
    return;
  }
  if (changesNothing(change)) return;
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
  steps_.push_back({change, group});
  if (steps_.size() > depth_) steps_.pop_front();
  position_ = steps_.size();
  groupOpen_ = group != kOwnStep;
}

std::optional<SchemeState> UndoHistory::undo() {
  groupOpen_ = false;
  if (position_ == 0) return std::nullopt;
  const SchemeChange& change = steps_[--position_].change;
  return SchemeState{change.before,
                     change.fileName ? std::optional(change.fileName->before) : std::nullopt};
}

std::optional<SchemeState> UndoHistory::redo() {
  groupOpen_ = false;
  if (position_ == steps_.size()) return std::nullopt;
  const SchemeChange& change = steps_[position_++].change;
  return SchemeState{change.after,
                     change.fileName ? std::optional(change.fileName->after) : std::nullopt};
}

}  // namespace commands

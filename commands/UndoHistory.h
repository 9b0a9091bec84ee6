// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "core/SchemeRecord.h"

namespace commands {

// One change of the scheme in the editor: the record before and after it, and
// for a load the current file name before and after it as well.
struct SchemeChange {
  modSchemes::SchemeRecord before;
  modSchemes::SchemeRecord after;
  struct Names {
    QString before;
    QString after;
  };
  std::optional<Names> fileName;
};

// What an undo or a redo puts back; a file name only when the step changed it.
struct SchemeState {
  modSchemes::SchemeRecord record;
  std::optional<QString> fileName;
};

// The editor's undo and redo: whole records, no widgets. Holds at most
// `depth` steps; the oldest drop off. A new change drops what could be redone.
class UndoHistory {
 public:
  static constexpr std::size_t kDefaultDepth = 1000;
  // Changes made under the same group, one right after another, are one step.
  using Group = std::uint64_t;
  static constexpr Group kOwnStep = 0;

  explicit UndoHistory(std::size_t depth = kDefaultDepth);

  // A change that leaves record and file name as they were is no step.
  void add(const SchemeChange& change, Group group = kOwnStep);
  std::optional<SchemeState> undo();
  std::optional<SchemeState> redo();

 private:
  struct Step {
    SchemeChange change;
    Group group;
  };

  std::deque<Step> steps_;
  std::size_t position_ = 0;  // steps before it can be undone, from it on redone
  std::size_t depth_;
  // Closed by undo and redo: what is typed next is a step of its own.
  bool groupOpen_ = false;
};

}  // namespace commands

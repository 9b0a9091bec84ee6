// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>
#include <ostream>

namespace zarvelcli {

// A one-line bar redrawn in place, only when the percentage moves.
class ProgressBar {
 public:
  ProgressBar(std::ostream& stream, std::uint64_t total, bool shown);
  void update(std::uint64_t done);
  // Ends the line, so that whatever follows starts on a fresh one.
  void finish();

 private:
  std::ostream& stream_;
  std::uint64_t total_;
  bool shown_;
  int drawnPercent_ = -1;
};

}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/Progress.h"

#include <string>

namespace zarvelcli {

namespace {

constexpr int kWidth = 40;

}  // namespace

// A total of 0 hides the bar, which also keeps update from dividing by zero.
ProgressBar::ProgressBar(std::ostream& stream, std::uint64_t total, bool shown)
    : stream_(stream), total_(total), shown_(shown && total > 0) {}

void ProgressBar::update(std::uint64_t done) {
  if (!shown_) return;
  // Rounded down, so 100% appears only once done reaches the total: 1999 of 2000 is still 99%.
  const int percent = static_cast<int>(done * 100 / total_);
  if (percent == drawnPercent_) return;
  drawnPercent_ = percent;
  // At 37% this gives 14 of the 40 cells, leaving 26 dots.
  const int filled = percent * kWidth / 100;
  stream_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
          << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << percent << "% "
          << done << '/' << total_ << std::flush;
}

void ProgressBar::finish() {
  if (shown_ && drawnPercent_ >= 0) stream_ << '\n' << std::flush;
  // Back to the undrawn state, so a second call adds no empty line.
  drawnPercent_ = -1;
}

}  // namespace zarvelcli

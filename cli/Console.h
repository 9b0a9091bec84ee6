// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <ostream>

namespace zarvelcli {

// Where the commands speak: results on out, errors and progress on err.
struct Console {
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace zarvelcli

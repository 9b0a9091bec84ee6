// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <istream>
#include <ostream>

namespace zarvelcli {

// Where the commands speak: results on out, errors and progress on err; a scheme given as
// "-" comes from in, when there is one.
struct Console {
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;
  std::istream* in = nullptr;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// diff answers as diff does: 0 the same, 1 different, 2 trouble.
inline constexpr int kExitSame = 0;
inline constexpr int kExitDifferent = 1;
inline constexpr int kExitTrouble = 2;

}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>
#include <string_view>

// CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320).
class CRC {
 public:
  // The 32 bits of the CRC, handed out as a signed integer.
  std::int32_t CRC32(std::string_view text);
};

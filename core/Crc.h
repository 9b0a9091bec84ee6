#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320).
class CRC {
 public:
  // The 32 bits of the CRC, handed out as a signed integer.
  std::int32_t CRC32(std::string_view text);

  // Entry n is n put through eight rounds of the reflected polynomial.
  static const std::array<std::uint32_t, 256>& table();
};

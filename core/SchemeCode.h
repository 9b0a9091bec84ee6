// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/SchemeRecord.h"
#include "core/SchemeText.h"

namespace modSchemes {

// A scheme code: one line of letters, digits, '-' and '_' that carries all 297 bytes of a
// record. "WSC1-" names the code's version; the 297 bytes and the CRC-32 of the version
// and the bytes follow in base64url without padding, 402 characters.
inline constexpr std::string_view kSchemeCodePrefix = "WSC1-";
inline constexpr std::size_t kSchemeCodeLength = 407;

[[nodiscard]] std::string encodeSchemeCode(const SchemeRecord& record);

// The record of a code. White space anywhere in the text is passed over, so a code broken
// over lines by a chat or a mail comes back whole. A code cut short, too long, holding a
// character no code has, of a version this program does not know, or whose check fails
// (a character mistyped) is refused, with the reason.
[[nodiscard]] SchemeTextResult decodeSchemeCode(std::string_view text);

// Whether the text begins as a code does ("WSC" after any white space): for telling a
// code from a file name.
bool looksLikeSchemeCode(std::string_view text);

}  // namespace modSchemes

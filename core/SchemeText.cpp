// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SchemeText.h"

#include "core/SchemeCode.h"
#include "core/SchemeJson.h"

namespace modSchemes {

// Sends pasted text to the JSON or the scheme code reader by how it begins, and refuses empty or
// unknown text itself.
SchemeTextResult readSchemeText(std::string_view text) {
  std::string_view rest = text;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  const std::size_t first = rest.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) {
    return SchemeTextResult{std::nullopt, "the text is empty", SchemeTextRefusal::kEmpty};
  }
  // The JSON reader gets the text uncut, byte-order mark included; the code reader gets it without
  // the mark but with any leading white space.
  if (rest[first] == '{') return readSchemeJson(text);
  if (looksLikeSchemeCode(rest)) return decodeSchemeCode(rest);
  return SchemeTextResult{std::nullopt,
                          "neither a scheme code (\"WSC1-...\") nor the JSON of show --json",
                          SchemeTextRefusal::kUnknownForm};
}

}  // namespace modSchemes

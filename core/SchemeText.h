// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SchemeRecord.h"

namespace modSchemes {

// Why a text holds no scheme, for a window that words it in its user's language.
enum class SchemeTextRefusal {
  kNone,
  kEmpty,
  kUnknownForm,       // neither a code nor JSON
  kNotACode,          // "WSC" without a version and "-"
  kNewerCode,         // details: the version
  kForeignCharacter,  // details: the character (quoted, or U+ and its code), its place from 1
  kCutShort,          // details: the characters there are, those a code has
  kTooLong,           // details: the characters there are, those a code has
  kMistyped,
  kBrokenJson,  // error: the line and the fault, in English
};

// A scheme read from text that someone pasted, typed or kept: the record, or why the text
// holds none, in English (`error`) and as a kind with its details. Nothing of a refused
// text is ever taken over.
struct SchemeTextResult {
  std::optional<SchemeRecord> record;  // set exactly when error is empty
  std::string error;
  SchemeTextRefusal refusal = SchemeTextRefusal::kNone;
  std::vector<std::string> details = {};
};

// A scheme code (SchemeCode.h) or the JSON that `zarvel-cli show --json` prints
// (SchemeJson.h), told apart by their first character; a UTF-8 byte-order mark and white
// space around either are passed over. The record is taken as the text gives it: the
// caller stamps "SCHM" and version 2 when it saves.
[[nodiscard]] SchemeTextResult readSchemeText(std::string_view text);

}  // namespace modSchemes

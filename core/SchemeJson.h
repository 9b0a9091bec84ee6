// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <string>
#include <string_view>

#include "core/SchemeRecord.h"
#include "core/SchemeText.h"

namespace modSchemes {

// The text in quotes as JSON writes it: quotes, backslashes and control characters escaped,
// everything else, bytes outside ASCII included, as it is.
std::string jsonString(std::string_view text);

// The scheme as `zarvel-cli show --json` prints it: "file", then "fields" (every head
// field by name, DamageX2 and slot 45's three other bytes), "landscape" (amount and kind,
// for reading) and "weapons" (slots 1 to 64 but 45, each with its name and four values).
// Every byte of the record is in it once.
std::string schemeJson(const SchemeRecord& record, std::string_view file);

// Reads that JSON back. What it leaves out keeps the value of the editor's start record
// (defaultRecord()); "file" is passed over; a weapon is found by its "slot", its "name" or
// both. "landscape" must agree with LandscapeObjects when given. Refused, with the line
// and the field: JSON that is broken, a name that is unknown or given twice, a value that
// is no whole number from 0 to 255, a weapon that does not exist.
[[nodiscard]] SchemeTextResult readSchemeJson(std::string_view text);

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SchemeRecord.h"

namespace modSchemes {

// One value that two schemes hold differently, named as `zarvel-cli show` names it: a
// head field by its name ("TurnTime", "DamageX2", "Slot45Power"), a weapon's value by the
// weapon and the column ("Bazooka amount").
struct FieldChange {
  std::string name;
  std::string from;  // the values as show prints them: a number, the signature as text
  std::string to;
  bool numeric = true;      // false for the signature only
  int slot = 0;             // the weapon's slot, 0 for a head field
  std::string_view column;  // the weapon's column ("amount", ...), empty for a head field
};

// Every value that differs, in show's order: the fields, slot 45's bytes, the weapons by
// slot and column. Empty when the records are the same, byte for byte.
std::vector<FieldChange> diffRecords(const SchemeRecord& from, const SchemeRecord& to);

}  // namespace modSchemes

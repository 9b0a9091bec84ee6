// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SchemeDiff.h"

#include <algorithm>

namespace modSchemes {

// Lists the values in which two records differ, as texts ready to print. One helper compares the
// named head fields and then those of slot 45; the loop after it goes through the weapon slots
// column by column. The order of these passes is the order of the result. The signature is the
// exception among the fields: its four bytes are compared together and reported as one text
// change.
std::vector<FieldChange> diffRecords(const SchemeRecord& from, const SchemeRecord& to) {
  std::vector<FieldChange> changes;
  auto compare = [&](const FieldName& named) {
    if (named.field == Field::Signature) {
      if (!std::equal(from.bytes.begin(), from.bytes.begin() + 4, to.bytes.begin())) {
        changes.push_back(
            {std::string(named.name), signatureText(from), signatureText(to), false, 0, {}});
      }
    } else if (from[named.field] != to[named.field]) {
      changes.push_back({std::string(named.name),
                         std::to_string(from[named.field]),
                         std::to_string(to[named.field]),
                         true,
                         0,
                         {}});
    }
  };
  for (const auto& named : namedFields()) compare(named);
  for (const auto& named : slot45Fields()) compare(named);
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    if (!isWeaponSlot(slot)) continue;
    for (const WeaponField column : kWeaponFields) {
      if (from.weapon(slot, column) == to.weapon(slot, column)) continue;
      // `column` is only a view, so the characters weaponColumnName returns must outlive the list.
      changes.push_back({std::string(slotName(slot)) + " " + std::string(weaponColumnName(column)),
                         std::to_string(from.weapon(slot, column)),
                         std::to_string(to.weapon(slot, column)), true, slot,
                         weaponColumnName(column)});
    }
  }
  return changes;
}

}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <iomanip>
#include <string>

#include "cli/Commands.h"
#include "cli/Utf8Path.h"
#include "core/SchemeJson.h"

namespace zarvelcli {

namespace {

using modSchemes::Field;
using modSchemes::SchemeRecord;
using modSchemes::WeaponField;

// The four columns of a slot, in file order, with their titles in the table.
struct WeaponColumn {
  WeaponField field;
  const char* title;
};

constexpr WeaponColumn kWeaponColumns[] = {
    {WeaponField::Amount, "Amount"},
    {WeaponField::Power, "Power"},
    {WeaponField::Delay, "Delay"},
    {WeaponField::BoxChance, "BoxChance"},
};

void showText(const std::string& file, const SchemeRecord& record, std::ostream& out) {
  out << "File: " << file << "\n\n";
  auto line = [&](const modSchemes::FieldName& named) {
    out << std::left << std::setw(24) << named.name << std::right;
    if (named.field == Field::Signature) {
      out << modSchemes::signatureText(record);
    } else {
      out << static_cast<int>(record[named.field]);
      if (named.field == Field::LandscapeObjects)
        out << "  (" << modSchemes::landscapeText(record[named.field]) << ')';
    }
    out << '\n';
  };
  for (const auto& named : modSchemes::namedFields()) line(named);
  // No control shows them, but they are the file's all the same: a diff of two shows
  // must see them.
  for (const auto& named : modSchemes::slot45Fields()) line(named);
  out << "\nSlot  " << std::left << std::setw(22) << "Weapon" << std::right;
  for (const auto& column : kWeaponColumns) out << std::setw(11) << column.title;
  out << '\n';
  for (int slot = modSchemes::kFirstSlot; slot <= modSchemes::kLastSlot; ++slot) {
    if (!modSchemes::isWeaponSlot(slot)) continue;
    out << std::setw(4) << slot << "  " << std::left << std::setw(22) << modSchemes::slotName(slot)
        << std::right;
    for (const auto& column : kWeaponColumns)
      out << std::setw(11) << static_cast<int>(record.weapon(slot, column.field));
    out << '\n';
  }
}

}  // namespace

int runShow(const ShowOptions& options, Console& console) {
  const auto result = modSchemes::readSchemeFile(options.file);
  if (!result.record) {
    reportUnread(console, options.file, result);
    return kExitFailed;
  }
  if (options.json) {
    console.out << modSchemes::schemeJson(*result.record, utf8Of(options.file));
  } else {
    showText(utf8Of(options.file), *result.record, console.out);
  }
  return kExitOk;
}

}  // namespace zarvelcli

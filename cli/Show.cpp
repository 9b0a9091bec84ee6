// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <cstdio>
#include <iomanip>
#include <string>

#include "cli/Commands.h"
#include "cli/Utf8Path.h"

namespace zarvelcli {

namespace {

using modSchemes::Field;
using modSchemes::SchemeRecord;
using modSchemes::WeaponField;

// The four columns of a slot, in file order, with the names both outputs use.
struct WeaponColumn {
  WeaponField field;
  const char* title;
  const char* key;
};

constexpr WeaponColumn kWeaponColumns[] = {
    {WeaponField::Amount, "Amount", "amount"},
    {WeaponField::Power, "Power", "power"},
    {WeaponField::Delay, "Delay", "delay"},
    {WeaponField::BoxChance, "BoxChance", "boxChance"},
};

std::string signatureText(const SchemeRecord& record) {
  return std::string(record.bytes.begin(), record.bytes.begin() + 4);
}

std::string jsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      quoted += '\\';
      quoted += ch;
    } else if (code < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      quoted += escaped;
    } else {
      quoted += ch;
    }
  }
  return quoted + '"';
}

void showText(const std::string& file, const SchemeRecord& record, std::ostream& out) {
  out << "File: " << file << "\n\n";
  for (const auto& [field, name] : modSchemes::namedFields()) {
    out << std::left << std::setw(24) << name << std::right;
    if (field == Field::Signature) {
      out << signatureText(record);
    } else {
      out << static_cast<int>(record[field]);
      if (field == Field::LandscapeObjects)
        out << "  (" << modSchemes::landscapeText(record[field]) << ')';
    }
    out << '\n';
  }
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

void showJson(const std::string& file, const SchemeRecord& record, std::ostream& out) {
  out << "{\n  \"file\": " << jsonString(file) << ",\n  \"fields\": {";
  const char* separator = "\n";
  for (const auto& [field, name] : modSchemes::namedFields()) {
    out << separator << "    " << jsonString(name) << ": ";
    if (field == Field::Signature) {
      out << jsonString(signatureText(record));
    } else {
      out << static_cast<int>(record[field]);
    }
    separator = ",\n";
  }
  const std::uint8_t landscape = record[Field::LandscapeObjects];
  out << "\n  },\n  \"landscape\": {\"amount\": " << modSchemes::landscapeAmount(landscape)
      << ", \"kind\": "
      << jsonString(modSchemes::landscapeKindText(
             modSchemes::landscapeKind(modSchemes::clampLandscape(landscape))))
      << "},\n  \"weapons\": [";
  separator = "\n";
  for (int slot = modSchemes::kFirstSlot; slot <= modSchemes::kLastSlot; ++slot) {
    if (!modSchemes::isWeaponSlot(slot)) continue;
    out << separator << "    {\"slot\": " << slot
        << ", \"name\": " << jsonString(modSchemes::slotName(slot));
    for (const auto& column : kWeaponColumns) {
      out << ", \"" << column.key << "\": " << static_cast<int>(record.weapon(slot, column.field));
    }
    out << '}';
    separator = ",\n";
  }
  out << "\n  ]\n}\n";
}

}  // namespace

int runShow(const ShowOptions& options, Console& console) {
  const auto result = modSchemes::readSchemeFile(options.file);
  if (!result.record) {
    reportUnread(console, options.file, result);
    return kExitFailed;
  }
  if (options.json) {
    showJson(utf8Of(options.file), *result.record, console.out);
  } else {
    showText(utf8Of(options.file), *result.record, console.out);
  }
  return kExitOk;
}

}  // namespace zarvelcli

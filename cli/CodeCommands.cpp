// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <string>
#include <system_error>

#include "cli/Commands.h"
#include "cli/SchemeInput.h"
#include "cli/Utf8Path.h"
#include "core/Fingerprint.h"
#include "core/SchemeCode.h"
#include "core/SchemeDiff.h"
#include "core/SchemeJson.h"

namespace zarvelcli {

namespace fs = std::filesystem;

int runCode(const CodeOptions& options, Console& console) {
  int exitCode = kExitOk;
  // One code alone, so that it goes straight into build; several each with their input,
  // as grep names its files.
  const bool named = options.inputs.size() > 1;
  for (const auto& input : options.inputs) {
    if (!console.out) break;  // the results go nowhere: the caller tells why
    const LoadedScheme scheme = loadScheme(input, console);
    if (!scheme.record) {
      reportUnloaded(console, scheme);
      exitCode = kExitFailed;
      continue;
    }
    console.out << modSchemes::encodeSchemeCode(*scheme.record);
    if (named) console.out << "  " << (scheme.label.empty() ? input : scheme.label);
    console.out << '\n';
  }
  return exitCode;
}

int runBuild(const BuildOptions& options, Console& console, const fs::path& programFolder) {
  const LoadedScheme scheme = loadScheme(options.input, console);
  if (!scheme.record) {
    reportUnloaded(console, scheme);
    return kExitFailed;
  }
  modSchemes::SchemeRecord record = *scheme.record;
  modSchemes::stampHeader(record);
  // Named as "Save as..." proposes, by what the file holds.
  const fs::path out =
      options.out.value_or(programFolder / "User" / "Schemes" /
                           pathFromUtf8(modSchemes::SchemeFingerprint(record) + ".wsc"));
  // A new file can be built again from its input at will, as a generated one can be rolled
  // again; one that replaces a file the user had is on disk before the old one goes.
  std::error_code ec;
  const bool replaces = fs::exists(fs::symlink_status(out, ec));
  const auto written = modSchemes::writeSchemeFile(
      out, record, replaces ? modSchemes::Durability::Flushed : modSchemes::Durability::Fast);
  if (!written) {
    console.err << "zarvel-cli: cannot write " << utf8Of(out) << ": " << written.error << '\n';
    return kExitFailed;
  }
  console.out << utf8Of(out) << " written\n";
  return kExitOk;
}

namespace {

void printChangesJson(const DiffOptions& options,
                      const std::vector<modSchemes::FieldChange>& changes, std::ostream& out) {
  using modSchemes::jsonString;
  out << "{\n  \"from\": " << jsonString(options.from) << ",\n  \"to\": " << jsonString(options.to)
      << ",\n  \"same\": " << (changes.empty() ? "true" : "false") << ",\n  \"changes\": [";
  const char* separator = "\n";
  for (const auto& change : changes) {
    out << separator << "    {\"name\": " << jsonString(change.name);
    if (change.slot != 0) {
      out << ", \"slot\": " << change.slot << ", \"column\": " << jsonString(change.column);
    }
    if (change.numeric) {
      out << ", \"from\": " << change.from << ", \"to\": " << change.to << '}';
    } else {
      out << ", \"from\": " << jsonString(change.from) << ", \"to\": " << jsonString(change.to)
          << '}';
    }
    separator = ",\n";
  }
  out << (changes.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace

int runDiff(const DiffOptions& options, Console& console) {
  if (options.from == "-" && options.to == "-") {
    console.err << "zarvel-cli: diff reads standard input for one scheme only\n";
    return kExitTrouble;
  }
  const LoadedScheme from = loadScheme(options.from, console);
  if (!from.record) {
    reportUnloaded(console, from);
    return kExitTrouble;
  }
  const LoadedScheme to = loadScheme(options.to, console);
  if (!to.record) {
    reportUnloaded(console, to);
    return kExitTrouble;
  }
  const auto changes = modSchemes::diffRecords(*from.record, *to.record);
  if (options.json) {
    printChangesJson(options, changes, console.out);
  } else {
    for (const auto& change : changes) {
      console.out << change.name << "  " << change.from << " -> " << change.to << '\n';
    }
  }
  return changes.empty() ? kExitSame : kExitDifferent;
}

}  // namespace zarvelcli

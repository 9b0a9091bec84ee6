// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <string>

#include "cli/Commands.h"
#include "cli/Progress.h"
#include "cli/Utf8Path.h"
#include "generator/GenerateRandomScheme.h"
#include "generator/GeneratedName.h"
#include "generator/RandomSource.h"

namespace zarvelcli {

namespace fs = std::filesystem;

namespace {

// Long runs only: a short one is over before a bar could say anything.
constexpr std::uint32_t kProgressFrom = 2000;

}  // namespace

// The folder must exist already, as none is created here. Files are written one by one and the
// first failure ends the run, leaving those written before it in place.
int runGenerate(const GenerateOptions& options, Console& console, const fs::path& programFolder) {
  const fs::path folder = options.out.value_or(programFolder / "User" / "Schemes");
  std::error_code ec;
  const auto status = fs::status(folder, ec);
  if (!fs::is_directory(status)) {
    // Something that exists but is no folder is named as such; otherwise the system's message is
    // used when there is one, with the fixed text as the last resort.
    const std::string why = fs::exists(status) ? "Not a directory"
                            : ec               ? ec.message()
                                               : "No such file or directory";
    console.err << "zarvel-cli: cannot write into " << utf8Of(folder) << ": " << why << '\n';
    return kExitFailed;
  }

  // One source serves the whole run, each scheme drawing on from where the last stopped. Made anew
  // inside the loop, a given seed would repeat the same scheme.
  modSchemes::MersenneSource source(options.seed.value_or(modSchemes::clockSeed()));
  const std::string prefix = modSchemes::generatedNamePrefix(options.mode, options.overkill);

  ProgressBar progress(console.err, options.count,
                       console.errIsTerminal && options.count > kProgressFrom);
  std::uint64_t written = 0;
  std::uint64_t replaced = 0;
  int exitCode = kExitOk;
  for (std::uint32_t i = 0; i < options.count; ++i) {
    const auto record = modSchemes::GenerateRandomScheme(source, options.mode, options.overkill);
    // The name depends on the record, so the path can only be built once the scheme exists.
    const fs::path path = folder / pathFromUtf8(modSchemes::generatedFileName(prefix, record));
    const auto result = modSchemes::writeSchemeFile(path, record, modSchemes::Durability::Fast);
    if (!result) {
      // Ends the bar's line first, or the error would be printed onto it. The call after the loop
      // then prints nothing more.
      progress.finish();
      console.err << "zarvel-cli: cannot write " << utf8Of(path) << ": " << result.error << '\n';
      exitCode = kExitFailed;
      break;
    }
    ++written;
    // A replacement is counted in written as well: 5 written with 2 replaced add 3 files to the
    // folder.
    replaced += result.replaced;
    progress.update(written);
  }
  progress.finish();

  // Also reached after a failed write, so the user learns how many schemes were finished before
  // it.
  console.out << written << (written == 1 ? " scheme" : " schemes") << " written to "
              << utf8Of(folder);
  // Equal schemes share a name, and a name may be in the folder from before.
  if (replaced != 0) console.out << " (" << replaced << " replaced a file of the same name)";
  console.out << '\n';
  return exitCode;
}

}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
// Any bytes as a scheme file: read from disk as the commands read it, fixed, shown as text
// and JSON, checked and fingerprinted through the command line's own entry.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "core/Fingerprint.h"
#include "core/Fixer.h"
#include "core/SchemeFile.h"

namespace {

namespace fs = std::filesystem;

// Writes each input to one scratch file, reads it both from disk and from memory, and runs the
// show, check and fingerprint commands on it. The two readings must agree, and whether they gave a
// record decides what the commands must return and print. The file's path is made once per process
// and holds the process id, so fuzzers running side by side do not overwrite each other's input;
// each run truncates the file and leaves it behind.
const fs::path& schemePath() {
  static const fs::path path = [] {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    return base / ("zarvel-fuzz-" + std::to_string(::getpid()) + ".wsc");
  }();
  return path;
}

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

struct Run {
  int exitCode;
  std::string out;
};

// Captures both streams but returns only standard output, so the text of error messages is not
// checked.
Run runCli(std::vector<std::string> args) {
  std::ostringstream out, err;
  zarvelcli::Console console{out, err, false};
  const int exitCode = zarvelcli::run(args, console, schemePath().parent_path());
  return {exitCode, out.str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& path = schemePath();
  {
    // The inner scope closes the stream, which flushes it; without that the readers below could
    // see a file cut short.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto fromFile = modSchemes::readSchemeFile(path);
  const auto fromBytes = modSchemes::parseSchemeImage({data, size});
  check(fromFile.error == fromBytes.error, "the file and its bytes read alike");
  check(fromFile.record == fromBytes.record, "the file and its bytes give one record");

  const std::string name = path.string();
  const auto show = runCli({"show", name});
  const auto json = runCli({"show", "--json", name});
  const auto checked = runCli({"check", name});
  const auto fingerprint = runCli({"fingerprint", name});
  const int expected = fromFile.record ? 0 : 1;
  check(show.exitCode == expected && json.exitCode == expected && checked.exitCode == expected &&
            fingerprint.exitCode == expected,
        "every command takes exactly the schemes");

  if (fromFile.record) {
    const auto& record = *fromFile.record;
    const auto fixed = modSchemes::FixScheme(record);
    // Fixing the fixed record again must change nothing, or the result would depend on how often
    // the fixer ran.
    const auto again = modSchemes::FixScheme(fixed.record);
    check(again.fixes == 0 && again.record == fixed.record, "a fixed scheme needs no fixing");
    int changed = 0;
    // Each comparison adds 0 or 1, so this counts differing bytes. A fixer that counted one byte
    // twice, or changed one without counting it, fails the next check.
    for (std::size_t i = 0; i < record.bytes.size(); ++i) changed += record[i] != fixed.record[i];
    check(changed == fixed.fixes, "each fix is one changed byte");
    const std::string print = modSchemes::SchemeFingerprint(record);
    check(fingerprint.out == print + "  " + name + "\n", "fingerprint prints the fingerprint");
    check(!show.out.empty() && show.out.back() == '\n', "show ends its last line");
    check(json.out.size() > 2 && json.out.front() == '{' &&
              json.out.substr(json.out.size() - 2) == "}\n",
          "show --json prints one object");
  } else {
    // The output of check is left out here: for a refused file only its exit code is tested.
    check(show.out.empty() && json.out.empty() && fingerprint.out.empty(),
          "nothing is shown of what is no scheme");
  }
  return 0;
}

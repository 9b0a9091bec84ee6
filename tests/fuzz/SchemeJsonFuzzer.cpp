// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
// Any bytes as the JSON of show --json: refused with a reason, or taken, and then the
// record prints as JSON that reads back as the same record. The same text on standard input
// to `build -` writes that record, stamped, or nothing at all.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Cli.h"
#include "core/SchemeJson.h"
#include "core/SchemeText.h"

namespace {

namespace fs = std::filesystem;

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

const fs::path& outPath() {
  static const fs::path path = [] {
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
    return base / ("zarvel-fuzz-json-" + std::to_string(::getpid()) + ".wsc");
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto read = modSchemes::readSchemeJson(text);
  check(read.record.has_value() == read.error.empty(), "a record exactly when no error");
  check(read.error.empty() || read.error.rfind("line ", 0) == 0, "every refusal names its line");
  if (read.record) {
    const auto again = modSchemes::readSchemeJson(modSchemes::schemeJson(*read.record, text));
    check(again.record == read.record, "what is printed reads back the same");
  }

  std::error_code ignored;
  fs::remove(outPath(), ignored);
  std::ostringstream out, err;
  std::istringstream in(text);
  zarvelcli::Console console{out, err, false, &in};
  const std::vector<std::string> args = {"build", "-", "-o", outPath().string()};
  const int exitCode = zarvelcli::run(args, console, outPath().parent_path());
  const auto pasted = modSchemes::readSchemeText(text);
  if (pasted.record) {
    check(exitCode == 0, "build takes what reads as a scheme");
    modSchemes::SchemeRecord stamped = *pasted.record;
    modSchemes::stampHeader(stamped);
    std::ifstream file(outPath(), std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    check(written == std::string(stamped.bytes.begin(), stamped.bytes.end()),
          "build writes the record, stamped");
  } else if (text.size() != modSchemes::kSchemeSize && text.size() != modSchemes::kVersion1Size) {
    check(exitCode == 1 && !fs::exists(outPath(), ignored), "a refused text writes nothing");
  }
  return 0;
}

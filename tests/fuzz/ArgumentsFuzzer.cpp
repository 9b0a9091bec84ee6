// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
// Any bytes as a command line: words split at NUL, as the system hands them over.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/Arguments.h"

// Turns the input into a list of words, parses it as a command line and aborts, which the fuzzer
// reports as a crash, when the result contradicts itself. Nothing is run, only parsed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  // The last word has no NUL after it. A trailing NUL thus yields an empty last word ("a", NUL
  // gives "a" and ""), and empty input yields no words at all.
  if (size != 0) words.push_back(word);

  const auto parsed = zarvelcli::parseArguments(words);
  // True when both a command and an error are set, or neither is.
  if (parsed.command.has_value() == !parsed.error.empty()) {
    std::fprintf(stderr, "broken: a command exactly when there is no error\n");
    std::abort();
  }
  if (const auto* files =
          parsed.command ? std::get_if<zarvelcli::FingerprintOptions>(&*parsed.command) : nullptr;
      files != nullptr && files->files.empty()) {
    std::fprintf(stderr, "broken: fingerprint without a file\n");
    std::abort();
  }
  if (const auto* files =
          parsed.command ? std::get_if<zarvelcli::CheckOptions>(&*parsed.command) : nullptr;
      files != nullptr && files->files.empty()) {
    std::fprintf(stderr, "broken: check without a file\n");
    std::abort();
  }
  return 0;
}

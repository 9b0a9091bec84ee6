// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
// Any bytes as a pasted scheme code: refused with a reason, or taken, and then exactly the
// code that the record encodes to, give or take white space. Any 297 bytes as a record come
// back whole through their code.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/SchemeCode.h"
#include "core/SchemeText.h"

namespace {

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto decoded = modSchemes::decodeSchemeCode(text);
  check(decoded.record.has_value() == decoded.error.empty(), "a record exactly when no error");
  if (decoded.record) {
    std::string bare;
    std::copy_if(text.begin(), text.end(), std::back_inserter(bare), [](char c) {
      return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f';
    });
    check(modSchemes::encodeSchemeCode(*decoded.record) == bare, "one code for one record");
    const auto pasted = modSchemes::readSchemeText(text);
    check(pasted.record == decoded.record, "a pasted code reads as the code");
  }

  if (size >= modSchemes::kSchemeSize) {
    modSchemes::SchemeRecord record;
    std::copy(data, data + modSchemes::kSchemeSize, record.bytes.begin());
    const std::string code = modSchemes::encodeSchemeCode(record);
    check(code.size() == modSchemes::kSchemeCodeLength, "every code has the same length");
    const auto back = modSchemes::decodeSchemeCode(code);
    check(back.record == record, "every record comes back through its code");
  }
  return 0;
}

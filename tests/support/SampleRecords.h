// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/SchemeRecord.h"

namespace testsupport {

// Records that anything carrying a scheme must give back whole: the editor's start record,
// every byte 0, every byte 255, every byte a value of its own, and random ones with any
// byte anywhere, the signature and slot 45 included. The same every run.
inline std::vector<modSchemes::SchemeRecord> sampleRecords(int randomCount = 200) {
  using modSchemes::SchemeRecord;
  std::vector<SchemeRecord> records{modSchemes::defaultRecord(), SchemeRecord{}};
  SchemeRecord full;
  full.bytes.fill(255);
  records.push_back(full);
  SchemeRecord telltale;
  for (std::size_t i = 0; i < telltale.bytes.size(); ++i) {
    telltale[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  modSchemes::stampHeader(telltale);
  records.push_back(telltale);
  std::mt19937 random(23);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < randomCount; ++n) {
    SchemeRecord record;
    for (auto& b : record.bytes) b = static_cast<std::uint8_t>(byte(random));
    if (n % 2 == 0) modSchemes::stampHeader(record);
    records.push_back(record);
  }
  return records;
}

}  // namespace testsupport

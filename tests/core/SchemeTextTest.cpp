// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <string>

#include "core/SchemeCode.h"
#include "core/SchemeJson.h"
#include "core/SchemeText.h"
#include "support/SampleRecords.h"

namespace modSchemes {
namespace {

TEST(SchemeText, TakesACodeOrJsonAsPasted) {
  const SchemeRecord record = testsupport::sampleRecords(1).back();
  for (const std::string& text :
       {encodeSchemeCode(record), "\r\n  " + encodeSchemeCode(record) + "\r\n",
        "\xEF\xBB\xBF" + encodeSchemeCode(record), schemeJson(record, "a.wsc"),
        "\xEF\xBB\xBF\n " + schemeJson(record, "a.wsc")}) {
    const auto read = readSchemeText(text);
    ASSERT_TRUE(read.record) << read.error << "\n" << text;
    EXPECT_EQ(*read.record, record);
  }
}

TEST(SchemeText, RefusesWhatIsNeither) {
  for (const auto& [text, error] : std::initializer_list<std::pair<std::string, std::string>>{
           {"", "the text is empty"},
           {" \r\n", "the text is empty"},
           {"SCHM\x02", "neither a scheme code (\"WSC1-...\") nor the JSON of show --json"},
           {"[]", "neither a scheme code (\"WSC1-...\") nor the JSON of show --json"},
           {"{\"fields\": 1}", "line 1: fields: an object of names and values, not 1"},
           {"WSC1-AAAA", "the scheme code is cut short: 9 of 407 characters"},
       }) {
    const auto read = readSchemeText(text);
    EXPECT_FALSE(read.record) << text;
    EXPECT_EQ(read.error, error);
  }
}

}  // namespace
}  // namespace modSchemes

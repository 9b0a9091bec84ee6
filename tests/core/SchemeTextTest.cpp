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

// Checks that readSchemeText tells a scheme code from JSON by itself and gives back the record
// either was made from, despite a byte order mark or white space around it. The second test feeds
// it text it must refuse and compares both the message and the refusal kind, so rewording an error
// breaks it too.
TEST(SchemeText, TakesACodeOrJsonAsPasted) {
  const SchemeRecord record = testsupport::sampleRecords(1).back();
  for (const std::string& text :
       {encodeSchemeCode(record), "\r\n  " + encodeSchemeCode(record) + "\r\n",
        "\xEF\xBB\xBF" + encodeSchemeCode(record), schemeJson(record, "a.wsc"),
        "\xEF\xBB\xBF\n " + schemeJson(record, "a.wsc")}) {
    const auto read = readSchemeText(text);
    // Stops the test here on a refusal, since the next line dereferences the record.
    ASSERT_TRUE(read.record) << read.error << "\n" << text;
    EXPECT_EQ(*read.record, record);
  }
}

TEST(SchemeText, RefusesWhatIsNeither) {
  struct Row {
    std::string text;
    std::string error;
    SchemeTextRefusal refusal;
  };
  // An opening brace is enough to be judged as JSON and get a line number in the error, while "[]"
  // counts as an unknown form. The "WSC1-" prefix likewise makes a short text a cut code: 5 + 4 =
  // 9 characters.
  for (const auto& [text, error, refusal] : std::initializer_list<Row>{
           {"", "the text is empty", SchemeTextRefusal::kEmpty},
           {" \r\n", "the text is empty", SchemeTextRefusal::kEmpty},
           {"SCHM\x02", "neither a scheme code (\"WSC1-...\") nor the JSON of show --json",
            SchemeTextRefusal::kUnknownForm},
           {"[]", "neither a scheme code (\"WSC1-...\") nor the JSON of show --json",
            SchemeTextRefusal::kUnknownForm},
           {"{\"fields\": 1}", "line 1: fields: an object of names and values, not 1",
            SchemeTextRefusal::kBrokenJson},
           {"{\"fields\": ", "line 1: expected a value, the text ends",
            SchemeTextRefusal::kBrokenJson},
           {"WSC1-AAAA", "the scheme code is cut short: 9 of 407 characters",
            SchemeTextRefusal::kCutShort},
       }) {
    const auto read = readSchemeText(text);
    EXPECT_FALSE(read.record) << text;
    EXPECT_EQ(read.error, error);
    EXPECT_EQ(read.refusal, refusal) << text;
  }
}

}  // namespace
}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/FixCommand.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/ScriptedPrompt.h"

namespace {

using modSchemes::Field;
using modSchemes::SchemeRecord;

// Runs the fix command on a scheme record spoiled in known ways and checks the repaired record and
// the message that reports the count. Each FixCase carries two edits: spoil damages a clean
// record, and mend turns a copy of the damaged one into the expected result. The test hands the
// damaged record to a SchemeDocument, runs the command with a ScriptedPrompt that collects
// messages, then compares. A record that needs no fix must produce no message.
SchemeRecord cleanRecord() {
  SchemeRecord record = modSchemes::defaultRecord();
  modSchemes::stampHeader(record);
  record[Field::LandscapeObjects] = 12;
  return record;
}

struct FixCase {
  const char* name;
  std::function<void(SchemeRecord&)> spoil;
  std::function<void(SchemeRecord&)> mend;  // what the fixed record must differ in
  const char* message;                      // empty: no message
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const FixCase& row, std::ostream* out) { *out << row.name; }

class fixScheme : public ::testing::TestWithParam<FixCase> {};

TEST_P(fixScheme, FixesTheEditorsSchemeAndReportsCount) {
  SchemeRecord spoiled = cleanRecord();
  GetParam().spoil(spoiled);
  // Copied after spoil and before mend, so expected differs from the damaged record only in the
  // fields that mend names. The comparison below therefore also catches a fix that touches any
  // other field.
  SchemeRecord expected = spoiled;
  GetParam().mend(expected);
  testsupport::ScriptedPrompt prompt;
  commands::SchemeDocument document(spoiled);

  // The qualifier is needed: inside this body a bare fixScheme names the fixture class, not the
  // command.
  commands::fixScheme(prompt, document);

  EXPECT_EQ(document.record(), expected);

  const QString text = QString::fromLatin1(GetParam().message);
  if (text.isEmpty()) {
    EXPECT_TRUE(prompt.messages.empty());
    return;
  }
  // ASSERT rather than EXPECT, because the lines below read element 0 and must not run on an empty
  // list.
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text, text);
  EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Zarvel"));
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Information);
  EXPECT_EQ(prompt.messages[0].buttons, platform::Buttons::Ok);
}

INSTANTIATE_TEST_SUITE_P(
    Records, fixScheme,
    ::testing::Values(FixCase{"CleanRecordSilent", [](SchemeRecord&) {}, [](SchemeRecord&) {}, ""},
                      FixCase{"OneFix", [](SchemeRecord& r) { r[Field::WormsHealth] = 0; },
                              [](SchemeRecord& r) { r[Field::WormsHealth] = 1; },
                              "1 error/s fixed"},
                      FixCase{"ThreeFixes",
                              [](SchemeRecord& r) {
                                r[Field::Version] = 1;
                                r[Field::TurnTime] = 200;
                                r[Field::RoundTime] = 121;
                              },
                              [](SchemeRecord& r) {
                                // The three fields show different repairs: 1 rises to 2, 200 drops
                                // to 127 and 121 drops to 120. Each counts once, which gives the 3
                                // in the message.
                                r[Field::Version] = 2;
                                r[Field::TurnTime] = 127;
                                r[Field::RoundTime] = 120;
                              },
                              "3 error/s fixed"},
                      FixCase{"EveryWeaponAmount",
                              [](SchemeRecord& r) {
                                // Slot 45's byte is DamageX2, a switch the editor holds as 1.
                                for (int s = 1; s <= 64; ++s)
                                  if (s != 45) r.weapon(s, modSchemes::WeaponField::Amount) = 200;
                              },
                              [](SchemeRecord& r) {
                                // Must skip the same slot as spoil does. 64 slots less slot 45
                                // leaves 63 amounts lowered from 200 to 10, hence the 63 in the
                                // message.
                                for (int s = 1; s <= 64; ++s)
                                  if (s != 45) r.weapon(s, modSchemes::WeaponField::Amount) = 10;
                              },
                              "63 error/s fixed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

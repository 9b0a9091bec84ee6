// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/SchemeJson.h"
#include "support/SampleRecords.h"

namespace modSchemes {
namespace {

// Checks the JSON form of a scheme in both directions: schemeJson() writes a record as text, and
// readSchemeJson() turns text into a result that carries either a record or an error message. The
// tests with accepted texts compare the record read with one built beforehand, so a value that
// should have stayed untouched counts as much as one that was given. Refusals are a table instead:
// a RefusalRow pairs a text with its exact message, and a single TEST_P body runs for the rows of
// every instantiation. Messages start with a line number, so line breaks inside the texts are part
// of what is checked.
TEST(SchemeJson, EveryRecordComesBackWhole) {
  for (const auto& record : testsupport::sampleRecords()) {
    // The quotes in the file name have to be escaped by the writer; left as they are, they would
    // end the string early and the text could not be read back.
    const std::string json = schemeJson(record, "dir/my \"odd\" name.wsc");
    const auto back = readSchemeJson(json);
    // ASSERT leaves the test at once, so the dereference below is reached only with a record
    // present. The first record that fails therefore also ends the loop.
    ASSERT_TRUE(back.record) << back.error << "\n" << json;
    EXPECT_EQ(*back.record, record);
  }
}

// The bytes that no control shows are printed by name; slot 45 stays out of the weapons.
TEST(SchemeJson, PrintsSlot45ByNameBesideDamageX2) {
  SchemeRecord record = defaultRecord();
  record[Field::DamageX2] = 1;
  // Three different values, so that two bytes swapped by the writer would show in the text.
  record[Field::Slot45Power] = 218;
  record[Field::Slot45Delay] = 219;
  record[Field::Slot45BoxChance] = 220;
  const std::string json = schemeJson(record, "x.wsc");
  // The match runs on into the closing brace of the object, which pins more than the values: the
  // four names stand next to each other in this order, Slot45BoxChance is the last member, and the
  // indentation is four spaces.
  EXPECT_NE(json.find("    \"DamageX2\": 1,\n    \"Slot45Power\": 218,\n    \"Slot45Delay\": 219,\n"
                      "    \"Slot45BoxChance\": 220\n  },\n"),
            std::string::npos)
      << json;
  EXPECT_EQ(json.find("\"slot\": 45,"), std::string::npos);
}

TEST(SchemeJson, WhatIsLeftOutKeepsTheStartRecord) {
  auto read = readSchemeJson("{}");
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(*read.record, defaultRecord());

  // The three weapons are identified in the three ways the reader takes: by name alone, by slot
  // alone, and by both where they agree.
  read = readSchemeJson(R"({
    "fields": {"TurnTime": 30, "Slot45Delay": 7},
    "weapons": [
      {"name": "Bazooka", "amount": 10},
      {"slot": 64, "power": 4},
      {"slot": 2, "name": "Homing Missile", "boxChance": 5}
    ]
  })");
  ASSERT_TRUE(read.record) << read.error;
  SchemeRecord expected = defaultRecord();
  expected[Field::TurnTime] = 30;
  expected[Field::Slot45Delay] = 7;
  // Bazooka was given without a slot, so this line also checks that its name leads to slot 1.
  expected.weapon(1, WeaponField::Amount) = 10;
  expected.weapon(64, WeaponField::Power) = 4;
  expected.weapon(2, WeaponField::BoxChance) = 5;
  EXPECT_EQ(*read.record, expected);
}

// What editors and systems make of a saved file: a byte-order mark, CR LF, tabs, escapes.
TEST(SchemeJson, ReadsTheTextAsOthersKeepIt) {
  const std::string text =
      "\xEF\xBB\xBF{\r\n\t\"file\": \"C:\\\\Games\\\\caf\xC3\xA9 \\u00e9\\ud83c\\udfb2.wsc\",\r\n"
      "\t\"fields\": {\"Signature\": \"S\\u0043HM\", \"Blood\": 1, \"WormsHealth\": 0},\r\n"
      "\t\"landscape\": {\"amount\": 1, \"kind\": \"Nothing\"},\r\n"
      "\t\"weapons\": [{\"name\": \"Patsy\\u0027s Magic Bullet\", \"delay\": 3}]\r\n}\r\n";
  const auto read = readSchemeJson(text);
  ASSERT_TRUE(read.record) << read.error;
  SchemeRecord expected = defaultRecord();
  // The text gives a signature, so the expected record gets its header here rather than staying a
  // bare defaultRecord().
  stampHeader(expected);
  expected[Field::Blood] = 1;
  expected[Field::WormsHealth] = 0;
  // Slot 54 is where the escaped weapon name has to lead.
  expected.weapon(54, WeaponField::Delay) = 3;
  EXPECT_EQ(*read.record, expected);
}

// Names out of the printed order, escaped names, weapons by their names alone and escaped
// texts checked only at the end: found and kept as the printed ones are.
TEST(SchemeJson, FindsNamesInAnyOrderAndSpelling) {
  // The text below writes the signature as a fixed SCHM, so the sample chosen here has to carry
  // that signature too, or the final comparison fails.
  const SchemeRecord record = testsupport::sampleRecords(0)[3];  // a value of its own each
  auto escaped = [](char ch) {
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(ch));
    return std::string(text);
  };
  // Counted across all calls of name(), not per object, so the alternation carries on from one
  // weapon to the next.
  int names = 0;
  // Returns the quoted name together with its colon, ready for a value to follow. The name must
  // not be empty, since its first letter is taken apart from the rest.
  auto name = [&](std::string_view text) {  // every second one with its first letter escaped
    const std::string first = names++ % 2 == 0 ? escaped(text[0]) : std::string(1, text[0]);
    return "\"" + first + std::string(text.substr(1)) + "\": ";
  };
  std::string json = "{" + name("weapons") + "[";
  for (int slot = kLastSlot; slot >= kFirstSlot; --slot) {
    // The reader refuses slot 45 in the weapons, so a slot without a weapon must not get an entry
    // here; its bytes are written among the fields further down.
    if (!isWeaponSlot(slot)) continue;
    // The last slot opens the list without a comma. This relies on that slot being a weapon: if it
    // were skipped above, the list would begin with a comma and not be valid JSON.
    json += slot == kLastSlot ? "\n{" : ",\n{";
    for (auto column = kWeaponFields.rbegin(); column != kWeaponFields.rend(); ++column) {
      // Each column can end in a comma because "slot" or "name" still follows in the same object.
      json += name(weaponColumnName(*column)) + std::to_string(record.weapon(slot, *column)) + ", ";
    }
    // Even slots are given by number and odd ones by name, so slot 64 ends in "slot": 64 and slot
    // 1 in "name": "Bazooka". Either way the reader meets the columns before it learns which
    // weapon they belong to.
    json += slot % 2 == 0 ? name("slot") + std::to_string(slot)
                          : name("name") + jsonString(slotName(slot));
    json += "}";
  }
  json += "],\n" + name("fields") + "{";
  // These fields and the named ones go into the same object, so the two lists must have no field
  // in common: a name given twice is refused.
  for (auto field = slot45Fields().rbegin(); field != slot45Fields().rend(); ++field) {
    json += name(field->name) + std::to_string(record[field->field]) + ",\n";
  }
  for (auto field = namedFields().rbegin(); field != namedFields().rend(); ++field) {
    // The signature is text, not a number, and is written once after the loop. As the last member
    // it also takes no comma, which lets every line of both loops end in one.
    if (field->field == Field::Signature) continue;
    json += name(field->name) + std::to_string(record[field->field]) + ",\n";
  }
  // Amount and kind are worked out from the same byte that "fields" holds, because the reader
  // refuses a "landscape" that disagrees with it. A byte of 135, for instance, stands for amount
  // 35 and the kind "Landmines and barels".
  const std::uint8_t landscape = record[Field::LandscapeObjects];
  const std::string_view kind = landscapeKindText(landscapeKind(clampLandscape(landscape)));
  // The last letter of the kind is escaped, so the reader has to decode the text before comparing
  // it; the kind must not be empty for this. Several name() calls share this expression and C++
  // does not fix the order in which operands of + are evaluated, so which of these names get an
  // escape may vary. The record read must be the same in any case.
  json += name("Signature") + "\"SCHM\"},\n" + name("landscape") + "{" + name("kind") + "\"" +
          std::string(kind.substr(0, kind.size() - 1)) + escaped(kind.back()) + "\", " +
          name("amount") + std::to_string(landscapeAmount(landscape)) + "},\n" + name("file") +
          "\"\\u0041\"}";
  const auto read = readSchemeJson(json);
  ASSERT_TRUE(read.record) << read.error << "\n" << json;
  EXPECT_EQ(*read.record, record);
}

// One refused text. The strings are std::string because many rows are put together at run time, by
// fields(), weapons() or repeated brackets.
struct RefusalRow {
  // Becomes the end of the test's name, so it has to be unique within its instantiation and keep
  // to letters, digits and underscores. The same name may return in another instantiation, as
  // "top" does, since the prefix differs.
  const char* name;
  std::string text;
  // Compared in full, line number included, so a changed wording in the reader has to be changed
  // here as well.
  std::string error;
};

// Needs no state of its own; it only ties the rows of the instantiations to the TEST_P body.
class SchemeJsonRefusals : public testing::TestWithParam<RefusalRow> {};

// Nothing of a refused text is taken: there is no record, only the reason.
TEST_P(SchemeJsonRefusals, NameTheLineAndTheField) {
  const auto result = readSchemeJson(GetParam().text);
  // EXPECT rather than ASSERT, so that the message is still compared when a record was wrongly
  // returned.
  EXPECT_FALSE(result.record);
  EXPECT_EQ(result.error, GetParam().error);
}

std::string fields(const std::string& members) { return R"({"fields": {)" + members + "}}"; }
// Keeps to one line as fields() does. The items bring their own braces, which lets a row put
// something other than an object in the list.
std::string weapons(const std::string& items) { return R"({"weapons": [)" + items + "]}"; }

INSTANTIATE_TEST_SUITE_P(
    BrokenJson, SchemeJsonRefusals,
    testing::Values(
        RefusalRow{"empty", "", "line 1: expected a value, the text ends"},
        RefusalRow{"cut_short", "{\n\"fields\": {\n\"TurnTime\": 3",
                   "line 3: expected ',' or '}', the text ends"},
        RefusalRow{"trailing_comma", "{\n\"fields\": {\n\"TurnTime\": 3,\n}}",
                   "line 4: expected a name in quotes, found '}'"},
        RefusalRow{"missing_comma", fields(R"("TurnTime": 3 "Blood": 1)"),
                   "line 1: expected ',' or '}', found '\"'"},
        RefusalRow{"missing_colon", fields(R"("TurnTime" 3)"),
                   "line 1: expected ':' after \"TurnTime\", found '3'"},
        RefusalRow{"leading_zero", fields(R"("TurnTime": 03)"),
                   "line 1: expected ',' or '}', found '3'"},
        RefusalRow{"bare_word", fields(R"("Blood": yes)"), "line 1: expected a value, found 'y'"},
        RefusalRow{"text_after", "{}\n\nshow",
                   "line 3: more text after the end of the JSON: found 's'"},
        RefusalRow{"line_break_in_string", "{\"file\": \"a\nb\"}",
                   "line 1: a string runs past the end of its line (a closing \" is missing?)"},
        RefusalRow{"unknown_escape", R"({"file": "a\qb"})",
                   "line 1: an unknown escape \"\\q\" in a string"},
        RefusalRow{"lone_surrogate", R"({"file": "\udc00"})",
                   "line 1: a broken \\u escape (a lone surrogate)"},
        RefusalRow{"nested_too_deep",
                   "{\"file\": " + std::string(100, '[') + std::string(100, ']') + "}",
                   "line 1: the JSON is nested too deep"},
        RefusalRow{"nested_one_too_deep",
                   "{\"file\": " + std::string(65, '[') + std::string(65, ']') + "}",
                   "line 1: the JSON is nested too deep"},
        RefusalRow{"not_an_object", "[1, 2]",
                   "line 1: expected an object in { }, as show --json prints, not a list"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reported line is that of the unknown name, and the message says which object it was found
// in, except at the top level. Names are matched with their case, so "turntime" is not TurnTime. A
// wrong weapon name is a value, not a member name, and has a message of its own.
INSTANTIATE_TEST_SUITE_P(
    UnknownNames, SchemeJsonRefusals,
    testing::Values(RefusalRow{"top", "{\n\"field\": {}}", "line 2: unknown name \"field\""},
                    RefusalRow{"field", fields("\n\"TurnTim\": 3"),
                               "line 2: unknown name \"TurnTim\" in \"fields\""},
                    RefusalRow{"field_in_other_case", fields(R"("turntime": 3)"),
                               "line 1: unknown name \"turntime\" in \"fields\""},
                    RefusalRow{"weapon_column", weapons(R"({"slot": 1, "ammo": 3})"),
                               "line 1: unknown name \"ammo\" in a weapon"},
                    RefusalRow{"weapon_name", weapons("\n{\"name\": \"Bazoka\"}"),
                               "line 2: no weapon is named \"Bazoka\""},
                    RefusalRow{"landscape", R"({"landscape": {"size": 1}})",
                               "line 1: unknown name \"size\" in \"landscape\""}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Duplicates, SchemeJsonRefusals,
    testing::Values(
        RefusalRow{"field", fields("\"Blood\": 1,\n\"Blood\": 0"),
                   "line 2: \"Blood\" is given twice (first on line 1)"},
        RefusalRow{"top", "{\"fields\": {},\n\n\"fields\": {}}",
                   "line 3: \"fields\" is given twice (first on line 1)"},
        RefusalRow{"weapon_column", weapons(R"({"slot": 1, "amount": 1, "amount": 2})"),
                   "line 1: \"amount\" is given twice (first on line 1)"},
        RefusalRow{"in_a_long_object",
                   fields(R"("TurnSwitchTime": 1, "FallbackTime": 1, "RopeFallbackTime": 1,
"ShowSuddenDeathTimer": 1, "AutomaticReplays": 1, "FallDamage": 1, "WormsAreFixed": 1,
"Byte12": 1, "AmmoStrategy": 1, "TurnOrder": 1, "SuddenDeathType": 1, "WaterUpSpeed": 1,
"WeaponChance": 1, "DonorCards": 1, "HealthChance": 1, "HpAmount": 1, "UtilityChance": 1,
"FallDamage": 0)"),
                   "line 5: \"FallDamage\" is given twice (first on line 2)"},
        RefusalRow{"weapon_by_slot_and_by_name", weapons("{\"slot\": 1},\n{\"name\": \"Bazooka\"}"),
                   "line 2: Bazooka is given twice (first on line 1)"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Values, SchemeJsonRefusals,
    testing::Values(
        RefusalRow{"above_255", fields(R"("TurnTime": 256)"),
                   "line 1: TurnTime: 256 is outside 0 to 255"},
        RefusalRow{"far_above", fields(R"("TurnTime": 100000000000000000000)"),
                   "line 1: TurnTime: 100000000000000000000 is outside 0 to 255"},
        RefusalRow{"negative", fields(R"("TurnTime": -1)"),
                   "line 1: TurnTime: -1 is outside 0 to 255"},
        RefusalRow{"fraction", fields(R"("TurnTime": 2.5)"),
                   "line 1: TurnTime: 2.5 is not a whole number from 0 to 255"},
        RefusalRow{"exponent", fields(R"("TurnTime": 1e2)"),
                   "line 1: TurnTime: 1e2 is not a whole number from 0 to 255"},
        RefusalRow{"string", fields(R"("TurnTime": "30")"),
                   "line 1: TurnTime: a whole number from 0 to 255, not a string"},
        RefusalRow{"null", fields(R"("Blood": null)"),
                   "line 1: Blood: a whole number from 0 to 255, not null"},
        RefusalRow{"boolean", fields(R"("Blood": true)"),
                   "line 1: Blood: a whole number from 0 to 255, not true"},
        RefusalRow{"weapon_value", weapons("{\"name\": \"Bazooka\",\n\"amount\": 300}"),
                   "line 2: Bazooka amount: 300 is outside 0 to 255"},
        RefusalRow{"signature_short", fields(R"("Signature": "SCH")"),
                   "line 1: Signature: four characters in quotes, as \"SCHM\""},
        RefusalRow{"signature_beyond_a_byte", fields(R"("Signature": "SCH\u0100")"),
                   "line 1: Signature: four characters in quotes, as \"SCHM\""},
        RefusalRow{"signature_number", fields(R"("Signature": 1)"),
                   "line 1: Signature: four characters in quotes, as \"SCHM\""},
        RefusalRow{"slot_beyond_64", weapons(R"({"slot": 65})"),
                   "line 1: slot: 65 is outside 1 to 64"},
        RefusalRow{"slot_0", weapons(R"({"slot": 0})"), "line 1: slot: 0 is outside 1 to 64"},
        RefusalRow{"slot_45", weapons(R"({"slot": 45, "power": 1})"),
                   "line 1: slot 45 holds no weapon: its bytes are DamageX2, Slot45Power, "
                   "Slot45Delay and Slot45BoxChance in \"fields\""},
        RefusalRow{"slot_and_name_disagree", weapons(R"({"slot": 2, "name": "Bazooka"})"),
                   "line 1: slot 2 holds \"Homing Missile\", not \"Bazooka\""},
        RefusalRow{"weapon_unnamed", weapons("\n{\"amount\": 3}"),
                   "line 2: a weapon needs its \"slot\" or its \"name\""},
        RefusalRow{"landscape_disagrees", R"({"fields": {"LandscapeObjects": 135},
"landscape": {"amount": 40, "kind": "Landmines and barels"}})",
                   "line 2: landscape: amount 40 does not match LandscapeObjects 135 (amount 35, "
                   "kind \"Landmines and barels\"): \"landscape\" only shows it, change "
                   "LandscapeObjects"},
        RefusalRow{"fields_not_an_object", R"({"fields": [1]})",
                   "line 1: fields: an object of names and values, not a list"},
        RefusalRow{"weapons_not_a_list", R"({"weapons": {}})",
                   "line 1: weapons: a list in [ ], not an object"},
        RefusalRow{"weapon_not_an_object", weapons("3"),
                   "line 1: weapons: each weapon is an object in { }, not 3"},
        RefusalRow{"file_not_a_name", R"({"file": 3})", "line 1: file: a name in quotes, not 3"},
        RefusalRow{"nested_to_the_limit",
                   "{\"file\": " + std::string(64, '[') + std::string(64, ']') + "}",
                   "line 1: file: a name in quotes, not a list"}),
    [](const auto& info) { return std::string(info.param.name); });

// Which fault is named when a text has several: a fault of the JSON or a name given twice
// anywhere before any rule of the scheme, "landscape" after all others, and within a weapon
// its names, its slot, its name, then its columns in their order.
INSTANTIATE_TEST_SUITE_P(
    FirstFault, SchemeJsonRefusals,
    testing::Values(
        RefusalRow{"json_after_an_unknown_name", "{\"field\": 1,\n\"fields\": {\"TurnTime\": 3,}}",
                   "line 2: expected a name in quotes, found '}'"},
        RefusalRow{"twice_after_a_wrong_value", fields("\"Blood\": 300,\n\"Blood\": 1"),
                   "line 2: \"Blood\" is given twice (first on line 1)"},
        RefusalRow{"unknown_name_twice", fields("\"Bloods\": 1,\n\"Bloods\": 1"),
                   "line 2: \"Bloods\" is given twice (first on line 1)"},
        RefusalRow{"twice_in_an_object_passed_over", "{\"file\": {\"a\": 1,\n\"a\": 2}}",
                   "line 2: \"a\" is given twice (first on line 1)"},
        RefusalRow{"landscape_name_twice", "{\"landscape\": {\"kind\": \"Nothing\",\n\"kind\": 1}}",
                   "line 2: \"kind\" is given twice (first on line 1)"},
        RefusalRow{"landscape_last",
                   "{\"landscape\": {\"amount\": 2},\n\"fields\": {\"Bloods\": 1}}",
                   "line 2: unknown name \"Bloods\" in \"fields\""},
        RefusalRow{"weapon_unknown_name_before_its_slot", weapons("{\"slot\": 65,\n\"ammo\": 1}"),
                   "line 2: unknown name \"ammo\" in a weapon"},
        RefusalRow{"weapon_slot_before_its_columns", weapons("{\"amount\": 300,\n\"slot\": 65}"),
                   "line 2: slot: 65 is outside 1 to 64"},
        RefusalRow{"weapon_name_before_its_columns",
                   weapons("{\"slot\": 2, \"amount\": 300,\n\"name\": \"Bazooka\"}"),
                   "line 2: slot 2 holds \"Homing Missile\", not \"Bazooka\""},
        RefusalRow{"weapon_columns_in_their_order",
                   weapons("{\"delay\": 256, \"slot\": 1, \"amount\": 2, \"power\": 300}"),
                   "line 1: Bazooka delay: 256 is outside 0 to 255"},
        RefusalRow{"weapon_escaped_name_kept_for_the_end",
                   weapons(R"({"name": "Bazook\u0061", "amount": "\u0031"})"),
                   "line 1: Bazooka amount: a whole number from 0 to 255, not a string"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace modSchemes

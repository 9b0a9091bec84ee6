// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "core/SchemeRecord.h"
#include "support/TempDir.h"

namespace zarvelcli {
namespace {

using modSchemes::Field;
using modSchemes::SchemeRecord;
using modSchemes::WeaponField;
using testsupport::runCli;
using testsupport::utf8;

// Every head byte holds its own offset, every weapon byte a value of its slot, so that a
// value shown against the wrong name or column is caught.
SchemeRecord telltaleRecord() {
  SchemeRecord record;
  modSchemes::stampHeader(record);
  // Starts at 5 to leave the bytes before it as stampHeader set them. The rest take their own
  // offset, which is why the JSON test expects a TurnTime of 27.
  for (std::size_t offset = 5; offset <= 40; ++offset)
    record[offset] = static_cast<std::uint8_t>(offset);
  // Replaces the offset value, since this field is told in two parts: the tests expect 135 to come
  // out as amount 35 with the kind "Landmines and barels".
  record[Field::LandscapeObjects] = 135;
  // The offsets keep the four values of a slot apart and inside a byte: slot 64 gets 64, 164, 214
  // and 254. Raising the largest offset by more than one would wrap the last slots round.
  for (int slot = 1; slot <= 64; ++slot) {
    record.weapon(slot, WeaponField::Amount) = static_cast<std::uint8_t>(slot);
    record.weapon(slot, WeaponField::Power) = static_cast<std::uint8_t>(slot + 100);
    record.weapon(slot, WeaponField::Delay) = static_cast<std::uint8_t>(slot + 150);
    record.weapon(slot, WeaponField::BoxChance) = static_cast<std::uint8_t>(slot + 190);
  }
  // Set after both loops, so that neither can overwrite it.
  record[Field::DamageX2] = 1;
  return record;
}

// Splits at runs of blanks, so the tests don't depend on column widths. A name with blanks in it
// comes back as several words, and an empty line as an empty vector.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

class Show : public testing::Test {
 protected:
  // The stream is a temporary: it is flushed and closed at the end of the statement, before a test
  // lets the command read the file.
  void SetUp() override {
    const SchemeRecord record = telltaleRecord();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(record.bytes.data()), 297);
  }
  // Must stay above file, whose initialiser uses it: members are initialised in the order they are
  // declared.
  testsupport::TempDir dir;
#ifdef _WIN32
  // Windows names hold no quote; the backslashes between folders still need escaping.
  std::filesystem::path file = dir.path() / std::filesystem::path(u8"odd 'name' é here.wsc");
#else
  // The quote and the backslash are there for the JSON test, which checks that both come out
  // escaped.
  std::filesystem::path file = dir / "odd \"name\" \\ here.wsc";
#endif
};

TEST_F(Show, TextNamesEveryFieldWithItsValue) {
  const auto run = runCli({"show", utf8(file)});
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");

  // Keeps the whole output as split lines, because the fields below are looked up by name and not
  // by position.
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) lines.push_back(words(line));

  const SchemeRecord record = telltaleRecord();
  for (const auto& named : modSchemes::namedFields()) {
    const auto& [field, name] = named;
    // The signature is shown as its letters; the other fields are compared as decimal numbers.
    const std::string expected = field == Field::Signature ? "SCHM" : std::to_string(record[field]);
    // A lambda takes no structured binding in clang before 16.
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const auto& w) { return !w.empty() && w[0] == named.name; });
    // Stops the test here when a name is missing, as line is dereferenced below.
    ASSERT_NE(line, lines.end()) << name;
    ASSERT_GE(line->size(), 2u) << name;
    EXPECT_EQ((*line)[1], expected) << name;
  }
  // Searched in the raw output, so the spacing counts here too, unlike in the comparison by words
  // above.
  EXPECT_NE(run.out.find("LandscapeObjects        135  (035 / Landmines and barels)\n"),
            std::string::npos);
  // Slot 45's bytes that no control shows, so that two shows differ where the files do.
  EXPECT_NE(run.out.find("DamageX2                1\nSlot45Power             145\n"
                         "Slot45Delay             195\nSlot45BoxChance         235\n"),
            std::string::npos)
      << run.out;
}

TEST_F(Show, TextWeaponTableHasEverySlotButTheDamageCheat) {
  const auto run = runCli({"show", utf8(file)});
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;

  std::vector<int> slots;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    const auto w = words(line);
    // A weapon row has at least six words: the slot number, one or more words of name and four
    // values. Other lines are passed over, among them those whose first word is not all digits.
    if (w.size() < 6 || w[0].find_first_not_of("0123456789") != std::string::npos) continue;
    const int slot = std::stoi(w[0]);
    slots.push_back(slot);
    const std::size_t n = w.size();
    std::string name;
    // The name is what lies between the slot and the last four words. For slot 54 there are 8
    // words, so i runs from 1 to 3 and gives "Patsy's Magic Bullet".
    for (std::size_t i = 1; i + 4 < n; ++i) name += (i > 1 ? " " : "") + w[i];
    EXPECT_EQ(name, modSchemes::slotName(slot));
    // The columns are counted from the end, because the length of the name moves them when counted
    // from the front.
    EXPECT_EQ(w[n - 4], std::to_string(slot)) << "amount of slot " << slot;
    EXPECT_EQ(w[n - 3], std::to_string(slot + 100)) << "power of slot " << slot;
    EXPECT_EQ(w[n - 2], std::to_string(slot + 150)) << "delay of slot " << slot;
    EXPECT_EQ(w[n - 1], std::to_string(slot + 190)) << "box chance of slot " << slot;
  }
  // Comparing whole lists also catches a slot shown twice or out of order, which a count would
  // miss.
  std::vector<int> expected;
  for (int slot = 1; slot <= 64; ++slot) {
    if (slot != 45) expected.push_back(slot);
  }
  EXPECT_EQ(slots, expected);
}

TEST_F(Show, JsonCarriesTheSameValues) {
  const auto run = runCli({"show", utf8(file), "--json"});
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  const std::string& json = run.out;

#ifdef _WIN32
  // JSON writes a backslash as two, so the folder's separators are doubled before the search.
  std::string folder;
  for (const char ch : utf8(dir.path())) folder.append(ch == '\\' ? 2 : 1, ch);
  EXPECT_NE(json.find(R"("file": ")" + folder + R"(\\odd 'name' é here.wsc")"), std::string::npos)
      << json.substr(0, 200);
#else
  EXPECT_NE(json.find(R"("file": ")" + utf8(dir.path()) + R"(/odd \"name\" \\ here.wsc")"),
            std::string::npos)
      << json.substr(0, 200);
#endif
  EXPECT_NE(json.find(R"("Signature": "SCHM")"), std::string::npos);
  // The comma belongs to the search: without it 270 would match as well.
  EXPECT_NE(json.find(R"("TurnTime": 27,)"), std::string::npos);
  EXPECT_NE(json.find(R"("DamageX2": 1)"), std::string::npos);
  EXPECT_NE(json.find(R"("landscape": {"amount": 35, "kind": "Landmines and barels"})"),
            std::string::npos);
  EXPECT_NE(
      json.find(
          R"({"slot": 54, "name": "Patsy's Magic Bullet", "amount": 54, "power": 154, "delay": 204, "boxChance": 244})"),
      std::string::npos);
  EXPECT_EQ(json.find(R"("slot": 45,)"), std::string::npos);
  // Counts the slot keys: 64 slots less slot 45 leaves 63.
  std::size_t slots = 0;
  for (auto at = json.find(R"("slot": )"); at != std::string::npos;
       at = json.find(R"("slot": )", at + 1))
    ++slots;
  EXPECT_EQ(slots, 63u);
  EXPECT_EQ(std::count(json.begin(), json.end(), '{'), std::count(json.begin(), json.end(), '}'));
  EXPECT_EQ(json.back(), '\n');
}

TEST_F(Show, NoSchemeNoOutput) {
  // Five bytes, so neither of the two lengths the message names. The exact comparisons below also
  // rule out a half-written JSON object on stdout.
  std::ofstream(dir / "text.wsc") << "hello";
  const auto run = runCli({"show", utf8(dir / "text.wsc"), "--json"});
  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zarvel-cli: " + utf8(dir / "text.wsc") +
                         ": not a scheme file (its length is not 297 or 221 bytes)\n");
}

}  // namespace
}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CliRun.h"
#include "core/Fingerprint.h"
#include "core/SchemeCode.h"
#include "core/SchemeFile.h"
#include "core/SchemeJson.h"
#include "support/SampleRecords.h"
#include "support/TempDir.h"

namespace zarvelcli {
namespace {

namespace fs = std::filesystem;
using modSchemes::Field;
using modSchemes::SchemeRecord;
using testsupport::runCli;
using testsupport::runCliWithInput;
using testsupport::utf8;

// Tests the commands that turn schemes into codes or JSON, build files from them and compare them:
// code, show --json, build and diff. Most tests share the SchemeCommands fixture, which fills a
// temporary folder with generated and hand-made files, runs the command line in-process and
// compares the bytes written with what the core library gives for the same record. BuildRefusals
// adds a table of bad inputs to that fixture, and Diff adds short helpers for files of its own.
// Files are read and written in binary, so no line end is translated on the way.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on file before
// the next command reads them.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A smaller length cuts the record off at the end; kVersion1Size gives the 221 bytes of a
// version-1 file.
std::string bytesOf(const SchemeRecord& record, std::size_t length = modSchemes::kSchemeSize) {
  return std::string(record.bytes.begin(),
                     record.bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

// What saving makes of a file: its record, padded when it is of version 1, stamped.
std::string savedBytes(const fs::path& file) {
  // Goes through the library and not the command line, so the expected bytes do not depend on the
  // commands under test.
  auto record = modSchemes::readSchemeFile(file).record;
  EXPECT_TRUE(record) << utf8(file);
  // EXPECT_TRUE does not stop the function, so the empty record must be caught here before it is
  // dereferenced.
  if (!record) return {};
  modSchemes::stampHeader(*record);
  return bytesOf(*record);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and may
// add or overwrite files freely.
class SchemeCommands : public testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the writes below, as opening an output file does not create the folder it
    // lies in.
    fs::create_directory(dir / "schemes");
    // Generated ones in every mode.
    for (const std::vector<std::string>& mode :
         {std::vector<std::string>{}, {"--mode", "N", "--overkill"}, {"--mode", "W"}}) {
      std::vector<std::string> args = {"generate",           "--count", "8", "--seed", "9", "--out",
                                       utf8(dir / "schemes")};
      args.insert(args.end(), mode.begin(), mode.end());
      // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
      // half-filled folder.
      ASSERT_EQ(runCli(args).exitCode, kExitOk);
    }
    // Version-1 files, the version byte told apart from the length as reading does, and
    // hand-made ones with every byte anywhere, slot 45's and the bytes no control shows
    // included.
    int n = 0;
    // Taken by value, since the version byte is changed below. Each record gives four files,
    // pairing version 1 and 2 with both lengths, 221 and 297 bytes.
    for (SchemeRecord record : testsupport::sampleRecords(12)) {
      modSchemes::stampHeader(record);
      const std::string name = "made" + std::to_string(n++);
      writeBytes(dir / "schemes" / (name + ".wsc"), bytesOf(record));
      // Must follow stampHeader, which would set the version back to 2.
      record[Field::Version] = 1;
      writeBytes(dir / "schemes" / (name + "-v1.wsc"), bytesOf(record, modSchemes::kVersion1Size));
      writeBytes(dir / "schemes" / (name + "-v1-297.wsc"), bytesOf(record));
      record[Field::Version] = 2;
      // The opposite mismatch: the byte says version 2, but the file has the short length of
      // version 1.
      writeBytes(dir / "schemes" / (name + "-v2-221.wsc"),
                 bytesOf(record, modSchemes::kVersion1Size));
    }
  }

  std::vector<fs::path> schemes() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir / "schemes")) files.push_back(entry.path());
    // directory_iterator promises no order. Sorting makes schemes().front() and files[0] the same
    // file on each call within a test.
    std::sort(files.begin(), files.end());
    return files;
  }

  testsupport::TempDir dir;
};

// show --json into build, and code into build, give back every byte that saving writes.
TEST_F(SchemeCommands, RoundTripGivesTheFileBack) {
  // Guards against a loop over too few files, which would pass without testing much. Three runs of
  // 8 generated schemes give 24, so with four files for each sample record it takes at least ten
  // records to get past 60.
  ASSERT_GT(schemes().size(), 60u);
  for (const auto& file : schemes()) {
    const std::string expected = savedBytes(file);
    const auto json = runCli({"show", "--json", utf8(file)});
    ASSERT_EQ(json.exitCode, kExitOk) << json.err;
    // The output of show goes in unchanged as standard input, just as a shell pipe would pass it.
    auto built = runCliWithInput({"build", "-", "-o", utf8(dir / "from-json.wsc")}, json.out);
    ASSERT_EQ(built.exitCode, kExitOk) << built.err;
    EXPECT_EQ(readBytes(dir / "from-json.wsc"), expected) << utf8(file);

    const auto code = runCli({"code", utf8(file)});
    ASSERT_EQ(code.exitCode, kExitOk) << code.err;
    // The one extra character is the line end. A single input gets the bare code, with no file
    // name after it.
    EXPECT_EQ(code.out.size(), modSchemes::kSchemeCodeLength + 1);
    // The code still carries its line end here, so build has to accept that.
    built = runCliWithInput({"build", "-", "-o", utf8(dir / "from-code.wsc")}, code.out);
    ASSERT_EQ(built.exitCode, kExitOk) << built.err;
    EXPECT_EQ(readBytes(dir / "from-code.wsc"), expected) << utf8(file);
    EXPECT_EQ(built.out, utf8(dir / "from-code.wsc") + " written\n");
  }
}

// A version-1 file comes back padded with zeros, "SCHM" and version 2 stamped.
TEST_F(SchemeCommands, Version1ComesBackPaddedAndStamped) {
  const fs::path file = dir / "schemes" / "made3-v1.wsc";
  const auto built = runCli({"build", utf8(file), "-o", utf8(dir / "out.wsc")});
  ASSERT_EQ(built.exitCode, kExitOk) << built.err;
  const std::string out = readBytes(dir / "out.wsc");
  ASSERT_EQ(out.size(), modSchemes::kSchemeSize);
  EXPECT_EQ(out.substr(0, 5), std::string("SCHM\x02"));
  // Bytes 5 to 220 are the scheme's own: 221 less the 5 header bytes makes 216. They must come
  // through untouched.
  EXPECT_EQ(out.substr(5, 216), readBytes(file).substr(5, 216));
  // The padding is what the longer format adds: 297 - 221 = 76 bytes.
  EXPECT_EQ(out.substr(221), std::string(76, '\0'));
}

// Each form reaches build by each road: a file holding it, the code as the argument,
// standard input with Windows line ends.
TEST_F(SchemeCommands, BuildTakesEveryFormOfInput) {
  const fs::path file = schemes().front();
  const std::string expected = savedBytes(file);
  const std::string code = runCli({"code", utf8(file)}).out;
  std::string json = runCli({"show", "--json", utf8(file)}).out;
  std::string crlfJson;
  for (const char ch : json) crlfJson += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  // The three bytes in front are the UTF-8 byte order mark that some Windows editors put at the
  // start of a text file; build must skip it.
  writeBytes(dir / "scheme.json", "\xEF\xBB\xBF" + crlfJson);
  // Breaks the code after 200 characters, as a mail program or editor might wrap it, so line ends
  // inside a code must be ignored too.
  writeBytes(dir / "code.txt", code.substr(0, 200) + "\r\n" + code.substr(200) + "\r\n");

  // Each pair is a command and its standard input, which stays empty where a file or the code
  // itself is named. The third row drops the last character of code, its line end, to get the bare
  // word a user would type.
  for (const auto& [args, input] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"build", utf8(dir / "scheme.json")}, ""},
           {{"build", utf8(dir / "code.txt")}, ""},
           {{"build", code.substr(0, code.size() - 1)}, ""},
           {{"build", utf8(file)}, ""},
           {{"build", "-"}, crlfJson},
           {{"build", "-"}, readBytes(file)},
       }) {
    std::vector<std::string> command = args;
    command.insert(command.end(), {"-o", utf8(dir / "out.wsc")});
    // Removes the result of the row before; otherwise a build that wrote nothing could pass on the
    // old file.
    fs::remove(dir / "out.wsc");
    const auto built = runCliWithInput(command, input);
    ASSERT_EQ(built.exitCode, kExitOk) << built.err << command[1];
    EXPECT_EQ(readBytes(dir / "out.wsc"), expected) << command[1];
  }
}

// Without -o the scheme goes where the editor saves, named by what it holds.
TEST_F(SchemeCommands, BuildWritesIntoTheGamesFolderByDefault) {
  const fs::path game = dir / "game";
  fs::create_directories(game / "User" / "Schemes");
  const auto built = runCliWithInput({"build", "-"}, R"({"fields": {"TurnTime": 45}})", game);
  // The JSON names one field, and the rest must come from defaultRecord: the expected record below
  // is the default with just TurnTime changed to 45.
  ASSERT_EQ(built.exitCode, kExitOk) << built.err;
  SchemeRecord record = modSchemes::defaultRecord();
  record[Field::TurnTime] = 45;
  modSchemes::stampHeader(record);
  // The file name is the fingerprint of the finished record, so the test works it out from the
  // same fields it expects in the file.
  const fs::path out = game / "User" / "Schemes" / (modSchemes::SchemeFingerprint(record) + ".wsc");
  EXPECT_EQ(built.out, utf8(out) + " written\n");
  EXPECT_EQ(readBytes(out), bytesOf(record));
}

struct RefusalRow {
  const char* name;
  std::string input;  // on standard input
  std::string error;  // after "zarvel-cli: standard input: "
};

// SchemeCommands already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BuildRefusals : public SchemeCommands, public testing::WithParamInterface<RefusalRow> {};

// Exit 1, the reason, and nothing written: not even over a file that is there.
TEST_P(BuildRefusals, WriteNothing) {
  writeBytes(dir / "out.wsc", "kept as it is");
  // Listed after out.wsc is written, so the same list later means that build added no file, such
  // as a leftover temporary one, and removed none.
  const auto before = dir.names();
  const auto built = runCliWithInput({"build", "-", "-o", utf8(dir / "out.wsc")}, GetParam().input);
  EXPECT_EQ(built.exitCode, kExitFailed);
  EXPECT_EQ(built.out, "");
  EXPECT_EQ(built.err, "zarvel-cli: standard input: " + GetParam().error + "\n");
  EXPECT_EQ(dir.names(), before);
  // The list of names cannot show a file that was overwritten, so the content is compared as well.
  EXPECT_EQ(readBytes(dir / "out.wsc"), "kept as it is");
}

std::string someCode() { return modSchemes::encodeSchemeCode(testsupport::sampleRecords(0)[3]); }

// Changes one character and keeps the length at 407, so the refusal must come from the check on
// the content and not from the length. Choosing between 'x' and 'y' makes sure the character
// really changes, even where it was 'x' already.
std::string mistypedCode() {
  std::string code = someCode();
  code[150] = code[150] == 'x' ? 'y' : 'x';
  return code;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BuildRefusals,
    testing::Values(RefusalRow{"broken_json", "{\n  \"fields\": {\"TurnTime\": 3,}\n}",
                               "line 2: expected a name in quotes, found '}'"},
                    RefusalRow{"unknown_name", "{\"fields\": {\"TurnTim\": 3}}",
                               "line 1: unknown name \"TurnTim\" in \"fields\""},
                    RefusalRow{"duplicate", "{\"fields\": {\"Blood\": 1,\n\"Blood\": 1}}",
                               "line 2: \"Blood\" is given twice (first on line 1)"},
                    RefusalRow{"outside_0_to_255",
                               "{\"weapons\": [{\"name\": \"Uzi\", \"delay\": 256}]}",
                               "line 1: Uzi delay: 256 is outside 0 to 255"},
                    RefusalRow{"code_cut_short", someCode().substr(0, 380),
                               "the scheme code is cut short: 380 of 407 characters"},
                    RefusalRow{"code_mistyped", mistypedCode(),
                               "the scheme code does not check out: a character in it is mistyped"},
                    RefusalRow{"nothing", "", "empty: no scheme code or JSON in it"},
                    RefusalRow{"other_text", "hello",
                               "not a scheme file, nor a scheme code or the JSON of show --json"},
                    RefusalRow{"scheme_cut_short", std::string("SCHM\x02") + std::string(200, '\0'),
                               "not a scheme file, nor a scheme code or the JSON of show --json"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers inputs named on the command line. Errors about a file start with its path, while a bad
// code given as the argument is reported without repeating it: "WSC1-AAAA" has 9 characters and is
// treated as a code cut short, not as a missing file.
TEST_F(SchemeCommands, BuildRefusesWhatIsNoInput) {
  writeBytes(dir / "text.txt", "no scheme here\n");
  for (const auto& [input, error] : std::vector<std::pair<std::string, std::string>>{
           {utf8(dir / "text.txt"),
            utf8(dir / "text.txt") +
                ": not a scheme file (its length is not 297 or 221 bytes), nor a scheme code or "
                "the JSON of show --json"},
           {utf8(dir / "schemes"), utf8(dir / "schemes") + ": not a regular file"},
           {"WSC1-AAAA", "the scheme code is cut short: 9 of 407 characters"},
       }) {
    const auto built = runCli({"build", input, "-o", utf8(dir / "out.wsc")});
    EXPECT_EQ(built.exitCode, kExitFailed);
    EXPECT_EQ(built.err, "zarvel-cli: " + error + "\n");
    EXPECT_FALSE(fs::exists(dir / "out.wsc"));
  }
  const auto missing = runCli({"build", utf8(dir / "missing.json"), "-o", utf8(dir / "out.wsc")});
  EXPECT_EQ(missing.exitCode, kExitFailed);
  // Compares just the start, up to the path and colon, and leaves the reason after it open.
  EXPECT_EQ(missing.err.rfind("zarvel-cli: " + utf8(dir / "missing.json") + ": ", 0), 0u);
  // Without a game folder beside it, the default place does not exist.
  const auto nowhere = runCli({"build", utf8(schemes().front())}, dir / "no game");
  EXPECT_EQ(nowhere.exitCode, kExitFailed);
  EXPECT_EQ(nowhere.err.rfind("zarvel-cli: cannot write " + utf8(dir / "no game"), 0), 0u)
      << nowhere.err;
}

// One unreadable input does not stop the others: the missing file stands in the middle, the codes
// on both sides of it are still printed, and the exit code reports the failure.
TEST_F(SchemeCommands, CodeNamesItsInputsWhenThereAreSeveral) {
  const auto files = schemes();
  const auto run = runCli({"code", utf8(files[0]), utf8(dir / "missing.wsc"), utf8(files[1])});
  EXPECT_EQ(run.exitCode, kExitFailed);
  const auto code = [](const fs::path& file) {
    return modSchemes::encodeSchemeCode(*modSchemes::readSchemeFile(file).record);
  };
  // With several inputs each code is followed by two spaces and its file name, so the lines can be
  // told apart.
  EXPECT_EQ(run.out, code(files[0]) + "  " + utf8(files[0]) + "\n" + code(files[1]) + "  " +
                         utf8(files[1]) + "\n");
  EXPECT_EQ(run.err.rfind("zarvel-cli: " + utf8(dir / "missing.wsc") + ": ", 0), 0u) << run.err;
}

// Inherits the filled "schemes" folder, which the version-1 test below needs, and puts its own
// files beside it.
class Diff : public SchemeCommands {
 protected:
  void write(const char* name, const SchemeRecord& record) {
    writeBytes(dir / name, bytesOf(record));
  }
  // Gives the path in UTF-8, the form in which the command line takes it and prints it back.
  std::string at(const char* name) const { return utf8(dir / name); }
};

TEST_F(Diff, ExitsZeroWhenTheSameAndNamesEachDifference) {
  SchemeRecord a = modSchemes::defaultRecord();
  modSchemes::stampHeader(a);
  // Set before b is copied, so both records share the 3 and the later change to 10 shows as "3 ->
  // 10" and not as a change from the default.
  a.weapon(1, modSchemes::WeaponField::Amount) = 3;
  SchemeRecord b = a;
  b[Field::TurnTime] = 30;
  b[Field::Slot45BoxChance] = 4;
  b.weapon(1, modSchemes::WeaponField::Amount) = 10;
  write("a.wsc", a);
  write("a copy.wsc", a);
  write("b.wsc", b);

  auto run = runCli({"diff", at("a.wsc"), at("a copy.wsc")});
  EXPECT_EQ(run.exitCode, kExitSame);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");

  run = runCli({"diff", at("a.wsc"), at("b.wsc")});
  EXPECT_EQ(run.exitCode, kExitDifferent);
  // The whole text is compared, so the order of the lines counts too: fields first, then the
  // weapon.
  EXPECT_EQ(run.out, "TurnTime  0 -> 30\nSlot45BoxChance  0 -> 4\nBazooka amount  3 -> 10\n");
  EXPECT_EQ(run.err, "");

  // Any input that build takes: here the JSON of one against the other's code.
  const std::string json = runCli({"show", "--json", at("b.wsc")}).out;
  std::string code = runCli({"code", at("a.wsc")}).out;
  // Drops the line end, because the code is used as an argument and is expected back as it stands
  // in "to".
  code.pop_back();
  // b is now the first input and a the second, so each change reads the other way round: TurnTime
  // goes from 30 to 0.
  run = runCliWithInput({"diff", "--json", "-", code}, json);
  EXPECT_EQ(run.exitCode, kExitDifferent) << run.err;
  EXPECT_EQ(run.out, "{\n  \"from\": \"-\",\n  \"to\": \"" + code +
                         "\",\n  \"same\": false,\n  \"changes\": [\n"
                         "    {\"name\": \"TurnTime\", \"from\": 30, \"to\": 0},\n"
                         "    {\"name\": \"Slot45BoxChance\", \"from\": 4, \"to\": 0},\n"
                         "    {\"name\": \"Bazooka amount\", \"slot\": 1, \"column\": \"amount\", "
                         "\"from\": 10, \"to\": 3}\n  ]\n}\n");

  run = runCli({"diff", "--json", at("a.wsc"), at("a copy.wsc")});
  EXPECT_EQ(run.exitCode, kExitSame);
  // Paths go through jsonString because a Windows path holds backslashes, which JSON needs
  // escaped.
  EXPECT_EQ(run.out, "{\n  \"from\": " + modSchemes::jsonString(at("a.wsc")) +
                         ",\n  \"to\": " + modSchemes::jsonString(at("a copy.wsc")) +
                         ",\n  \"same\": true,\n  \"changes\": []\n}\n");
}

// A version-1 file and the same scheme saved again differ in what saving changes.
TEST_F(Diff, Version1AgainstItsSavedSelf) {
  const std::string file = utf8(dir / "schemes" / "made3-v1.wsc");
  ASSERT_EQ(runCli({"build", file, "-o", at("saved.wsc")}).exitCode, kExitOk);
  const auto run = runCli({"diff", file, at("saved.wsc")});
  EXPECT_EQ(run.exitCode, kExitDifferent);
  // The added padding is not listed, because reading a version-1 file already fills the record
  // with zeros. The version byte is the one difference left, which also shows that diff compares
  // the file's own version and does not stamp it first.
  EXPECT_EQ(run.out, "Version  1 -> 2\n");
}

// Trouble has an exit code of its own, so a script can tell "could not compare" from "the schemes
// differ". The rows put the bad input on either side, and the last one, with a single scheme, is a
// usage error that must end with the same code.
TEST_F(Diff, TroubleExitsTwo) {
  SchemeRecord a = modSchemes::defaultRecord();
  modSchemes::stampHeader(a);
  write("a.wsc", a);
  writeBytes(dir / "text.txt", "no scheme");
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"diff", at("a.wsc"), at("missing.wsc")},
           {"diff", at("missing.wsc"), at("a.wsc")},
           {"diff", at("text.txt"), at("a.wsc")},
           {"diff", "--json", at("a.wsc"), "WSC1-cut"},
           {"diff", "-", "-"},
           {"diff", at("a.wsc")},
       }) {
    // Every row gets "{}" on standard input. It matters for the row with "-" twice, where one
    // stream cannot serve as both schemes.
    const auto run = runCliWithInput(args, "{}");
    EXPECT_EQ(run.exitCode, kExitTrouble) << args.back();
    // With --json too, nothing may reach stdout on failure, so a reader never gets half an object.
    EXPECT_EQ(run.out, "") << args.back();
    EXPECT_EQ(run.err.rfind("zarvel-cli: ", 0), 0u) << args.back();
  }
}

}  // namespace
}  // namespace zarvelcli

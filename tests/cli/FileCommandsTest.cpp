// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CliRun.h"
#include "core/Fingerprint.h"
#include "core/Fixer.h"
#include "core/SchemeFile.h"
#include "support/TempDir.h"

namespace zarvelcli {
namespace {

using modSchemes::Field;
using modSchemes::SchemeRecord;
using testsupport::runCli;
using testsupport::utf8;

// Runs the fingerprint, check, show and fix commands through runCli on files in a temporary
// folder, and compares the exit code, both output streams and the bytes left on disk. The record
// builders make the inputs, and FileCommands writes them afresh before each test, so a test may
// overwrite them. Expected fingerprints and fixed records come from calling core directly, which
// ties the commands to the library and not to stored bytes. A fault added to a builder also
// changes the counts quoted in the rows and messages further down.
SchemeRecord cleanRecord() {
  SchemeRecord record = modSchemes::defaultRecord();
  modSchemes::stampHeader(record);
  record[Field::LandscapeObjects] = 12;
  return record;
}

// Version 1 with two more faults; slots 46..64 hold values that a version-1 file cannot carry.
SchemeRecord faultyVersion1() {
  // Starts from a clean record, so the three fields set below are the "3 values" that check and
  // fix report for old.wsc.
  SchemeRecord record = cleanRecord();
  record[Field::Version] = 1;
  record[Field::TurnTime] = 200;
  record[Field::LandscapeObjects] = 5;
  // Anything but zero will do here: the tests write only 221 bytes, so a 7 in a fingerprint or a
  // fixed file could not have come from the file.
  for (std::size_t i = modSchemes::kVersion1Size; i < modSchemes::kSchemeSize; ++i) record[i] = 7;
  return record;
}

// What a reader is expected to make of a version-1 file: the bytes past its end count as zero. The
// record is taken by value, so the caller's copy keeps its 7s.
SchemeRecord padded(SchemeRecord record) {
  for (std::size_t i = modSchemes::kVersion1Size; i < modSchemes::kSchemeSize; ++i) record[i] = 0;
  return record;
}

// The length is separate from the record so that a version-1 file can be cut short at 221 bytes;
// it must not exceed the record's own size. The stream is a temporary, so the file is flushed and
// closed before the function returns.
void writeBytes(const std::filesystem::path& path, const SchemeRecord& record, std::size_t length) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(record.bytes.data()),
             static_cast<std::streamsize>(length));
}

// Stream buffer iterators take each byte as it is, where >> would skip whitespace. A file that
// cannot be opened gives an empty string.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Turns a record into the same type readBytes returns, so that EXPECT_EQ can compare the two.
std::string bytesOf(const SchemeRecord& record) {
  return std::string(record.bytes.begin(), record.bytes.end());
}

// A missing file is told in the C library's words on Linux; on Windows in the system's own,
// in the user's language, as core passes them on.
constexpr const char* kMissingFile = "No such file or directory";

// On Windows the expected words come from reading the same missing path through core, so the path
// must really be missing. What is tested there is that the command passes core's words on
// unchanged.
std::string missingFileWords(const std::filesystem::path& missing) {
#ifdef _WIN32
  return modSchemes::readSchemeFile(missing).detail;
#else
  // Only the Windows branch uses the path; the cast keeps the other build free of an
  // unused-parameter warning.
  static_cast<void>(missing);
  return kMissingFile;
#endif
}

// Holds one file for each kind of answer the commands can give. GoogleTest makes a new fixture
// object per test, so nothing a fix writes is seen by the next test.
class FileCommands : public testing::Test {
 protected:
  void SetUp() override {
    writeBytes(dir / "clean.wsc", cleanRecord(), 297);
    writeBytes(dir / "old.wsc", faultyVersion1(), 221);
    SchemeRecord oneFault = cleanRecord();
    // Slots 44 and 45 get the same value, yet only slot 44 counts as a fault: check reports 1
    // value, and fix turns 44 into 10 and leaves 45 at 200.
    oneFault.weapon(44, modSchemes::WeaponField::Amount) = 200;
    oneFault.weapon(45, modSchemes::WeaponField::Amount) = 200;
    writeBytes(dir / "one fault.wsc", oneFault, 297);
    writeBytes(dir / "long.wsc", cleanRecord(), 297);
    // One byte appended makes 298, which is neither accepted length, while the content before it
    // stays a good scheme.
    std::ofstream(dir / "long.wsc", std::ios::app) << 'x';
    SchemeRecord lower = cleanRecord();
    // Only the first signature byte changes, so length and version are still right and the
    // signature alone is the ground for refusal.
    lower[0] = 's';
    writeBytes(dir / "lower.wsc", lower, 297);
    SchemeRecord version3 = cleanRecord();
    // Length and signature stay right, so the version byte is the only thing left to object to.
    version3[Field::Version] = 3;
    writeBytes(dir / "v3.wsc", version3, 297);
    // Has a scheme's ending but is a folder: check must refuse to read it, and fix must fail to
    // write over it.
    std::filesystem::create_directory(dir / "folder.wsc");
  }

  // Gives the path as the UTF-8 text that goes on the command line and that the messages are
  // expected to repeat.
  std::string at(const char* name) const { return utf8(dir / name); }

  testsupport::TempDir dir;
};

// Good and bad files alternate, so this shows that a bad one does not stop the run: results go to
// standard output and complaints to standard error, each in argument order, and the exit code
// still tells of the failure.
TEST_F(FileCommands, FingerprintGoesOnPastBadFiles) {
  const auto run =
      runCli({"fingerprint", at("clean.wsc"), at("missing.wsc"), at("old.wsc"), at("lower.wsc")});

  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, modSchemes::SchemeFingerprint(cleanRecord()) + "  " + at("clean.wsc") + "\n" +
                         modSchemes::SchemeFingerprint(padded(faultyVersion1())) + "  " +
                         at("old.wsc") + "\n");
  EXPECT_EQ(run.err, "zarvel-cli: " + at("missing.wsc") + ": " +
                         missingFileWords(dir / "missing.wsc") + "\n" +
                         "zarvel-cli: " + at("lower.wsc") +
                         ": not a scheme file (it does not start with \"SCHM\")\n");
}

// A value out of range does not keep a scheme from having a fingerprint: "one fault.wsc" gets its
// line like the clean file, and nothing goes to standard error.
TEST_F(FileCommands, FingerprintOfGoodFilesExitsZero) {
  const auto run = runCli({"fingerprint", at("one fault.wsc"), at("clean.wsc")});
  EXPECT_EQ(run.exitCode, kExitOk);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

// Each row fills exactly one of out and err; the test works out the expected exit code from out.
struct CheckRow {
  const char* name;
  const char* file;
  const char* out;  // after "<file>: "; empty when the answer is an error
  const char* err;  // after "zarvel-cli: <file>: "; kMissingFile in the system's words
};

// Takes WithParamInterface and not TestWithParam, because FileCommands already derives from
// testing::Test and a second copy of that base would be ambiguous.
class CheckFiles : public FileCommands, public testing::WithParamInterface<CheckRow> {};

TEST_P(CheckFiles, TellsWhatEachFileIs) {
  const auto& row = GetParam();
  const auto run = runCli({"check", at(row.file)});
  // rfind with position 0 is a prefix test. "not a scheme file (...)" does not begin with
  // "scheme,", so such a row expects a failing exit code although its answer goes to standard
  // output.
  const bool isScheme = std::string(row.out).rfind("scheme,", 0) == 0;
  EXPECT_EQ(run.exitCode, isScheme ? kExitOk : kExitFailed);
  EXPECT_EQ(run.out, *row.out ? at(row.file) + ": " + row.out + "\n" : "");
  // This compares addresses, not text: a row that wants the system's words must name kMissingFile
  // itself, not repeat the same literal.
  const std::string err = row.err == kMissingFile ? missingFileWords(dir / row.file) : row.err;
  EXPECT_EQ(run.err, err.empty() ? "" : "zarvel-cli: " + at(row.file) + ": " + err + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CheckFiles,
    testing::Values(
        CheckRow{"clean", "clean.wsc", "scheme, version 2, nothing to fix", ""},
        CheckRow{"version1_with_faults", "old.wsc", "scheme, version 1, 3 values to fix", ""},
        CheckRow{"one_fault_slot45_ignored", "one fault.wsc", "scheme, version 2, 1 value to fix",
                 ""},
        CheckRow{"too_long", "long.wsc", "not a scheme file (its length is not 297 or 221 bytes)",
                 ""},
        CheckRow{"lower_case_signature", "lower.wsc",
                 "not a scheme file (it does not start with \"SCHM\")", ""},
        CheckRow{"version3", "v3.wsc", "not a scheme file (its version byte is not 1 or 2)", ""},
        CheckRow{"folder", "folder.wsc", "", "not a regular file"},
        CheckRow{"missing", "missing.wsc", "", kMissingFile}),
    [](const auto& info) { return std::string(info.param.name); });

// The file that is no scheme stands in the middle, so the third line of output shows that the run
// went on after it.
TEST_F(FileCommands, CheckReportsEveryFileAndFailsIfOneIsNoScheme) {
  const auto run = runCli({"check", at("clean.wsc"), at("v3.wsc"), at("old.wsc")});
  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
}

// Without -o the result replaces the input. The 221-byte file becomes a full-length version-2
// file, equal byte for byte to what FixScheme makes of the padded record.
TEST_F(FileCommands, FixInPlaceWritesAVersion2File) {
  const auto run = runCli({"fix", at("old.wsc")});

  // Stops at a failed run, since comparing the file would then say nothing more; the command's own
  // complaint is printed with the failure.
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, "3 values fixed, " + at("old.wsc") + " written\n");
  const auto fixed = modSchemes::FixScheme(padded(faultyVersion1())).record;
  EXPECT_EQ(fixed[Field::Version], 2);
  EXPECT_EQ(readBytes(dir / "old.wsc"), bytesOf(fixed));
  // The list is what SetUp made and nothing else, so a temporary file left beside the result would
  // fail here.
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{"clean.wsc", "folder.wsc", "long.wsc", "lower.wsc", "old.wsc",
                                      "one fault.wsc", "v3.wsc"}));
}

// Fixes into a new file, then reads that file back through core: a second FixScheme must find
// nothing to do, and the input must still have its old bytes.
TEST_F(FileCommands, FixToAnotherFileLeavesTheInputAlone) {
  const std::string before = readBytes(dir / "one fault.wsc");

  const auto run = runCli({"fix", at("one fault.wsc"), "-o", at("fixed.wsc")});

  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, "1 value fixed, " + at("fixed.wsc") + " written\n");
  EXPECT_EQ(readBytes(dir / "one fault.wsc"), before);
  const auto fixed = modSchemes::readSchemeFile(dir / "fixed.wsc");
  // The record is dereferenced from here on, so an unreadable result has to end the test first.
  ASSERT_TRUE(fixed.record);
  EXPECT_EQ(modSchemes::FixScheme(*fixed.record).fixes, 0);
  EXPECT_EQ(fixed.record->weapon(44, modSchemes::WeaponField::Amount), 10);
  EXPECT_EQ(fixed.record->weapon(45, modSchemes::WeaponField::Amount), 200);
}

// The complaint is a fragment to be found somewhere in standard error, not the whole line.
struct FixFailureRow {
  const char* name;
  const char* file;
  const char* out;
  const char* complaint;
  bool systemWords;  // the platform's words for why the write failed
};

class FixFailures : public FileCommands, public testing::WithParamInterface<FixFailureRow> {};

// Whichever side fails, input or output, the folder must list the same names and the input keep
// its bytes, so both are taken down before the run.
TEST_P(FixFailures, NothingIsWritten) {
  const auto& row = GetParam();
  const auto before = dir.names();
  const std::string input = readBytes(dir / row.file);

  const auto run = runCli({"fix", at(row.file), "-o", at(row.out)});

  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, "");
#ifdef _WIN32
  // Windows words it in the user's language: only where the words stand is compared.
  const std::string complaint =
      row.systemWords ? "zarvel-cli: cannot write " + at(row.out) + ": " : row.complaint;
#else
  const std::string complaint = row.complaint;
#endif
  EXPECT_NE(run.err.find(complaint), std::string::npos) << run.err;
  EXPECT_EQ(dir.names(), before);
  EXPECT_EQ(readBytes(dir / row.file), input);
}

// The first row fails on the input. The other two start from a file that can be fixed and fail on
// the output: a folder that does not exist, which fix must not create, and a path that is itself a
// folder.
INSTANTIATE_TEST_SUITE_P(Rows, FixFailures,
                         testing::Values(FixFailureRow{"input_not_a_scheme", "v3.wsc", "out.wsc",
                                                       "version byte is not 1 or 2", false},
                                         FixFailureRow{"missing_output_folder", "old.wsc",
                                                       "nowhere/out.wsc",
                                                       "No such file or directory", true},
                                         FixFailureRow{"output_is_a_folder", "old.wsc",
                                                       "folder.wsc", "Is a directory", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name is char8_t so that std::filesystem::path reads it as UTF-8 on each platform; from plain
// char, Windows would read it in the current code page.
struct NameRow {
  const char* name;
  const char8_t* file;
};

class NamesOutsideAscii : public FileCommands, public testing::WithParamInterface<NameRow> {};

// Each command finds the file by the name it was given and prints that name back unchanged.
TEST_P(NamesOutsideAscii, EveryCommandTakesThem) {
  const std::u8string name = GetParam().file;
  // Copies the UTF-8 units one by one without converting them: "é" is the two bytes C3 A9 in both
  // strings.
  const std::string text(name.begin(), name.end());
  // Joined as text and not with the path operator, so that the expected output has exactly the
  // separators of the argument.
  const std::string file = utf8(dir.path()) + "/" + text;
  const std::string out = utf8(dir.path()) + "/" + text + " fixed.wsc";
  // Needed for the row whose name holds a folder; for the others the parent is the temporary
  // folder itself and nothing is made.
  std::filesystem::create_directories((dir.path() / std::filesystem::path(name)).parent_path());
  writeBytes(dir.path() / std::filesystem::path(name), faultyVersion1(), 221);
  const std::string fingerprint = modSchemes::SchemeFingerprint(padded(faultyVersion1()));

  auto run = runCli({"fingerprint", file});
  EXPECT_EQ(run.out, fingerprint + "  " + file + "\n") << run.err;
  run = runCli({"check", file});
  EXPECT_EQ(run.out, file + ": scheme, version 1, 3 values to fix\n") << run.err;
  run = runCli({"show", file});
  // Only the first line that show prints matters here, as that is where the name is repeated.
  EXPECT_EQ(run.out.rfind("File: " + file + "\n", 0), 0u) << run.err;
  run = runCli({"fix", file, "-o", out});
  EXPECT_EQ(run.out, "3 values fixed, " + out + " written\n") << run.err;

  // Looks the result up by a path built from the char8_t name, which shows that the file on disk
  // has the right name and not only the message.
  const std::filesystem::path written = dir.path() / std::filesystem::path(name + u8" fixed.wsc");
  EXPECT_EQ(readBytes(written), bytesOf(modSchemes::FixScheme(padded(faultyVersion1())).record));
}

INSTANTIATE_TEST_SUITE_P(Rows, NamesOutsideAscii,
                         testing::Values(NameRow{"cyrillic", u8"Схема.wsc"},
                                         NameRow{"accent", u8"café.wsc"},
                                         NameRow{"beyond_16_bits", u8"🎲 dice.wsc"},
                                         NameRow{"cjk_folder", u8"方案/計画.wsc"}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32

struct UnholdableRow {
  const char* name;
  const char* out;
};

class NamesWindowsCannotHold : public FileCommands,
                               public testing::WithParamInterface<UnholdableRow> {};

// A device name, a stream name or a wildcard would write somewhere else or nowhere: refused.
TEST_P(NamesWindowsCannotHold, FixRefusesAndWritesNothing) {
  const auto before = dir.names();

  // The input is a clean scheme, so a failure can come only from the output name.
  const auto run = runCli({"fix", at("clean.wsc"), "-o", at(GetParam().out)});

  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, "");
  const std::string lead = "zarvel-cli: cannot write " + at(GetParam().out) + ": ";
  EXPECT_EQ(run.err.rfind(lead, 0), 0u) << run.err;
  // One character more than the lead would be just the line's end, so this demands that some
  // reason follows, whatever its language.
  EXPECT_GT(run.err.size(), lead.size() + 1) << run.err;
  EXPECT_EQ(dir.names(), before);
}

// Windows reserves device names in any case and also with an ending, which is why "NuL.wsc" is as
// unusable as "con.wsc".
INSTANTIATE_TEST_SUITE_P(Rows, NamesWindowsCannotHold,
                         testing::Values(UnholdableRow{"console", "con.wsc"},
                                         UnholdableRow{"null_device_any_case", "NuL.wsc"},
                                         UnholdableRow{"serial_port", "com1.wsc"},
                                         UnholdableRow{"printer_port", "lpt9.wsc"},
                                         UnholdableRow{"stream_colon", "a:b.wsc"},
                                         UnholdableRow{"question_mark", "x?.wsc"},
                                         UnholdableRow{"star", "x*.wsc"},
                                         UnholdableRow{"angle_brackets", "x<y>.wsc"},
                                         UnholdableRow{"pipe", "x|y.wsc"},
                                         UnholdableRow{"quote", "x\"y.wsc"}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

}  // namespace
}  // namespace zarvelcli

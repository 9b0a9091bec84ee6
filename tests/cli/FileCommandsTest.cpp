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

SchemeRecord cleanRecord() {
  SchemeRecord record = modSchemes::defaultRecord();
  modSchemes::stampHeader(record);
  record[Field::LandscapeObjects] = 12;
  return record;
}

// Version 1 with two more faults; slots 46..64 hold values that a version-1 file cannot carry.
SchemeRecord faultyVersion1() {
  SchemeRecord record = cleanRecord();
  record[Field::Version] = 1;
  record[Field::TurnTime] = 200;
  record[Field::LandscapeObjects] = 5;
  for (std::size_t i = modSchemes::kVersion1Size; i < modSchemes::kSchemeSize; ++i) record[i] = 7;
  return record;
}

SchemeRecord padded(SchemeRecord record) {
  for (std::size_t i = modSchemes::kVersion1Size; i < modSchemes::kSchemeSize; ++i) record[i] = 0;
  return record;
}

void writeBytes(const std::filesystem::path& path, const SchemeRecord& record, std::size_t length) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(record.bytes.data()),
             static_cast<std::streamsize>(length));
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string bytesOf(const SchemeRecord& record) {
  return std::string(record.bytes.begin(), record.bytes.end());
}

class FileCommands : public testing::Test {
 protected:
  void SetUp() override {
    writeBytes(dir / "clean.wsc", cleanRecord(), 297);
    writeBytes(dir / "old.wsc", faultyVersion1(), 221);
    SchemeRecord oneFault = cleanRecord();
    oneFault.weapon(44, modSchemes::WeaponField::Amount) = 200;
    oneFault.weapon(45, modSchemes::WeaponField::Amount) = 200;
    writeBytes(dir / "one fault.wsc", oneFault, 297);
    writeBytes(dir / "long.wsc", cleanRecord(), 297);
    std::ofstream(dir / "long.wsc", std::ios::app) << 'x';
    SchemeRecord lower = cleanRecord();
    lower[0] = 's';
    writeBytes(dir / "lower.wsc", lower, 297);
    SchemeRecord version3 = cleanRecord();
    version3[Field::Version] = 3;
    writeBytes(dir / "v3.wsc", version3, 297);
    std::filesystem::create_directory(dir / "folder.wsc");
  }

  std::string at(const char* name) const { return (dir / name).string(); }

  testsupport::TempDir dir;
};

TEST_F(FileCommands, FingerprintGoesOnPastBadFiles) {
  const auto run =
      runCli({"fingerprint", at("clean.wsc"), at("missing.wsc"), at("old.wsc"), at("lower.wsc")});

  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, modSchemes::SchemeFingerprint(cleanRecord()) + "  " + at("clean.wsc") + "\n" +
                         modSchemes::SchemeFingerprint(padded(faultyVersion1())) + "  " +
                         at("old.wsc") + "\n");
  EXPECT_EQ(run.err, "zarvel-cli: " + at("missing.wsc") + ": No such file or directory\n" +
                         "zarvel-cli: " + at("lower.wsc") +
                         ": not a scheme file (it does not start with \"SCHM\")\n");
}

TEST_F(FileCommands, FingerprintOfGoodFilesExitsZero) {
  const auto run = runCli({"fingerprint", at("one fault.wsc"), at("clean.wsc")});
  EXPECT_EQ(run.exitCode, kExitOk);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

struct CheckRow {
  const char* name;
  const char* file;
  const char* out;  // after "<file>: "; empty when the answer is an error
  const char* err;  // after "zarvel-cli: <file>: "
};

class CheckFiles : public FileCommands, public testing::WithParamInterface<CheckRow> {};

TEST_P(CheckFiles, TellsWhatEachFileIs) {
  const auto& row = GetParam();
  const auto run = runCli({"check", at(row.file)});
  const bool isScheme = std::string(row.out).rfind("scheme,", 0) == 0;
  EXPECT_EQ(run.exitCode, isScheme ? kExitOk : kExitFailed);
  EXPECT_EQ(run.out, *row.out ? at(row.file) + ": " + row.out + "\n" : "");
  EXPECT_EQ(run.err, *row.err ? "zarvel-cli: " + at(row.file) + ": " + row.err + "\n" : "");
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
        CheckRow{"missing", "missing.wsc", "", "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, CheckReportsEveryFileAndFailsIfOneIsNoScheme) {
  const auto run = runCli({"check", at("clean.wsc"), at("v3.wsc"), at("old.wsc")});
  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
}

TEST_F(FileCommands, FixInPlaceWritesAVersion2File) {
  const auto run = runCli({"fix", at("old.wsc")});

  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, "3 values fixed, " + at("old.wsc") + " written\n");
  const auto fixed = modSchemes::FixScheme(padded(faultyVersion1())).record;
  EXPECT_EQ(fixed[Field::Version], 2);
  EXPECT_EQ(readBytes(dir / "old.wsc"), bytesOf(fixed));
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{"clean.wsc", "folder.wsc", "long.wsc", "lower.wsc", "old.wsc",
                                      "one fault.wsc", "v3.wsc"}));
}

TEST_F(FileCommands, FixToAnotherFileLeavesTheInputAlone) {
  const std::string before = readBytes(dir / "one fault.wsc");

  const auto run = runCli({"fix", at("one fault.wsc"), "-o", at("fixed.wsc")});

  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, "1 value fixed, " + at("fixed.wsc") + " written\n");
  EXPECT_EQ(readBytes(dir / "one fault.wsc"), before);
  const auto fixed = modSchemes::readSchemeFile(dir / "fixed.wsc");
  ASSERT_TRUE(fixed.record);
  EXPECT_EQ(modSchemes::FixScheme(*fixed.record).fixes, 0);
  EXPECT_EQ(fixed.record->weapon(44, modSchemes::WeaponField::Amount), 10);
  EXPECT_EQ(fixed.record->weapon(45, modSchemes::WeaponField::Amount), 200);
}

struct FixFailureRow {
  const char* name;
  const char* file;
  const char* out;
  const char* complaint;
};

class FixFailures : public FileCommands, public testing::WithParamInterface<FixFailureRow> {};

TEST_P(FixFailures, NothingIsWritten) {
  const auto& row = GetParam();
  const auto before = dir.names();
  const std::string input = readBytes(dir / row.file);

  const auto run = runCli({"fix", at(row.file), "-o", at(row.out)});

  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(row.complaint), std::string::npos) << run.err;
  EXPECT_EQ(dir.names(), before);
  EXPECT_EQ(readBytes(dir / row.file), input);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FixFailures,
    testing::Values(FixFailureRow{"input_not_a_scheme", "v3.wsc", "out.wsc",
                                  "version byte is not 1 or 2"},
                    FixFailureRow{"missing_output_folder", "old.wsc", "nowhere/out.wsc",
                                  "No such file or directory"},
                    FixFailureRow{"output_is_a_folder", "old.wsc", "folder.wsc", "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvelcli

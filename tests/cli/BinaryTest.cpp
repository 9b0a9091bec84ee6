// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CliRun.h"
#include "RunProgram.h"
#include "cli/Arguments.h"
#include "core/Fingerprint.h"
#include "core/SchemeFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramRun;
using testsupport::utf8;

const fs::path kProgram = ZARVEL_CLI_PATH;

// The built program started from dir, as a shell would start it by its full name.
ProgramRun runProgram(const std::vector<std::string>& args, const testsupport::TempDir& dir) {
  return testsupport::runProgram(kProgram, utf8(kProgram), args, dir.path(), dir.path());
}

std::size_t entries(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(Binary, GeneratesIntoAFolderAndReportsBadArguments) {
  testsupport::TempDir dir;
  const auto out = dir / "out";
  fs::create_directory(out);

  auto run = runProgram({"generate", "--count", "4", "--seed", "11", "--out", utf8(out)}, dir);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(entries(out), 4u);
  EXPECT_EQ(run.err, "");

  run = runProgram({"generate", "--seed", "-1"}, dir);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err, "");

  run = runProgram({"fingerprint", utf8(dir / "missing.wsc")}, dir);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
}

// Line ends are "\n" alone on every system, so output compares byte for byte with Linux.
TEST(Binary, OutputIsTheTextItselfByteForByte) {
  testsupport::TempDir dir;
  const auto run = runProgram({"--help"}, dir);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, zarvelcli::usageText());

  const auto bad = runProgram({"roll"}, dir);
  EXPECT_EQ(bad.err,
            "zarvel-cli: unknown command \"roll\"\n\n" + std::string(zarvelcli::usageText()));
}

TEST(Binary, DefaultFolderSitsBesideTheProgram) {
  // A copy of the program in a game folder of its own, started by its bare name from another
  // folder, the way a shell does after a search: only the system knows where it lives.
  testsupport::TempDir dir;
  const auto game = dir / "game";
  fs::create_directories(game / "User" / "Schemes");
  fs::copy_file(kProgram, game / kProgram.filename());

  const auto run =
      testsupport::runProgram(game / kProgram.filename(), "zarvel-cli",
                              {"generate", "--seed", "8", "--mode", "N"}, dir.path(), dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const auto schemes = game / "User" / "Schemes";
  ASSERT_EQ(entries(schemes), 1u);
  EXPECT_EQ(fs::directory_iterator(schemes)->path().filename().string().rfind("~N_", 0), 0u);
}

// Names outside ASCII go in through the command line and come back out in UTF-8.
TEST(Binary, NamesOutsideAsciiRoundTrip) {
  testsupport::TempDir dir;
  fs::create_directory(dir.path() / fs::path(u8"Папка"));

  auto run = runProgram({"generate", "--seed", "2", "--out", "Папка"}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "1 scheme written to Папка\n");
  ASSERT_EQ(entries(dir.path() / fs::path(u8"Папка")), 1u);
  const fs::path generated = fs::directory_iterator(dir.path() / fs::path(u8"Папка"))->path();
  fs::copy_file(generated, dir.path() / fs::path(u8"café 🎲.wsc"));
  const auto record = modSchemes::readSchemeFile(generated).record;
  ASSERT_TRUE(record);

  run = runProgram({"fingerprint", "café 🎲.wsc"}, dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, modSchemes::SchemeFingerprint(*record) + "  café 🎲.wsc\n");

  run = runProgram({"fix", "café 🎲.wsc", "-o", "Схема.wsc"}, dir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "0 values fixed, Схема.wsc written\n");
  EXPECT_TRUE(fs::is_regular_file(dir.path() / fs::path(u8"Схема.wsc")));

  run = runProgram({"show", "Нет.wsc"}, dir);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.rfind("zarvel-cli: Нет.wsc: ", 0), 0u) << run.err;
}

}  // namespace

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
ProgramRun runProgram(const std::vector<std::string>& args, const testsupport::TempDir& dir,
                      const fs::path& input = {}) {
  return testsupport::runProgram(kProgram, utf8(kProgram), args, dir.path(), dir.path(), input);
}

std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string withCrLf(const std::string& text) {
  std::string crlf;
  for (const char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  return crlf;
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

// Standard input is taken as its bytes: a code and JSON saved with CR LF line ends, and a
// scheme file itself, whose bytes hold CR LF pairs and the ^Z that ends text on Windows.
TEST(Binary, StandardInputComesInWhole) {
  testsupport::TempDir dir;
  modSchemes::SchemeRecord record = modSchemes::defaultRecord();
  modSchemes::stampHeader(record);
  for (std::size_t i = 5; i < modSchemes::kSchemeSize; ++i) {
    record[i] = static_cast<std::uint8_t>(i % 3 == 0 ? 0x1A : i % 3 == 1 ? '\r' : '\n');
  }
  const std::string scheme(record.bytes.begin(), record.bytes.end());
  writeFile(dir / "scheme.wsc", scheme);

  const auto code = runProgram({"code", "scheme.wsc"}, dir);
  ASSERT_EQ(code.exitCode, 0) << code.err;
  const auto json = runProgram({"show", "--json", "scheme.wsc"}, dir);
  ASSERT_EQ(json.exitCode, 0) << json.err;
  writeFile(dir / "code.txt", withCrLf(code.out));
  writeFile(dir / "json.txt", withCrLf(json.out));

  for (const char* input : {"code.txt", "json.txt", "scheme.wsc"}) {
    fs::remove(dir / "out.wsc");
    const auto built = runProgram({"build", "-", "-o", "out.wsc"}, dir, dir / input);
    EXPECT_EQ(built.exitCode, 0) << input << ": " << built.err;
    EXPECT_EQ(built.out, "out.wsc written\n");
    EXPECT_EQ(fileBytes(dir / "out.wsc"), scheme) << input;
  }

  const auto diff = runProgram({"diff", "-", "scheme.wsc"}, dir, dir / "json.txt");
  EXPECT_EQ(diff.exitCode, 0) << diff.err;
  EXPECT_EQ(diff.out, "");
}

}  // namespace

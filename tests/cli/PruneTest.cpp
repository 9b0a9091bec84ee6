// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CliRun.h"
#include "core/Fingerprint.h"
#include "core/SchemeFile.h"
#include "support/SampleRecords.h"
#include "support/TempDir.h"

namespace zarvelcli {
namespace {

namespace fs = std::filesystem;
using modSchemes::SchemeRecord;
using testsupport::runCli;
using testsupport::utf8;

// Runs the prune command on a folder that mixes generated schemes, files that merely resemble them
// and temporary files left by saves, and checks what goes, in what order, and that the rest is not
// touched. The fixture sets file times by hand, because those times decide which schemes are
// newest, and keeps the paths that should go, from which the tests build the expected output.
// Snapshots of content and time before and after a run show any change to what stays. A last test
// repeats the order check on 300 schemes made by the generate command.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string bytesOf(const SchemeRecord& record) {
  return std::string(record.bytes.begin(), record.bytes.end());
}

// Everything in a folder: name, then content and time, so that a touch shows.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // A folder has no bytes to read, so a fixed text stands for its content.
    const std::string content = entry.is_regular_file() ? readBytes(entry.path()) : "(folder)";
    files[utf8(entry.path().filename())] = {content,
                                            entry.symlink_status().type() == fs::file_type::symlink
                                                ? fs::file_time_type{}
                                                : fs::last_write_time(entry.path())};
  }
  return files;
}

// The tests rely on generated being in order of age: index 0 is the newest, so --keep N should
// leave the first N and remove the others in list order.
class Prune : public testing::Test {
 protected:
  void SetUp() override {
    // Read once, so that all ages below are measured from the same moment.
    const auto now = fs::file_time_type::clock::now();
    const auto records = testsupport::sampleRecords(12);
    // Six generated schemes, one an hour older than the one before.
    const char* prefixes[] = {"~D_", "~NO_", "~W_", "~WO_", "~WN_", "~DO_"};
    for (int i = 0; i < 6; ++i) {
      // Records 4 to 9 make the six generated schemes and record 11 the player's files, so the two
      // groups use different samples.
      SchemeRecord record = records[4 + static_cast<std::size_t>(i)];
      modSchemes::stampHeader(record);
      // The header is stamped before this, since the name must carry the fingerprint of exactly
      // the bytes that are written.
      const std::string name = prefixes[i] + modSchemes::SchemeFingerprint(record) + ".wsc";
      writeBytes(dir / name, bytesOf(record));
      // Ages run from 1 hour for the first to 6 hours for the last.
      fs::last_write_time(dir / name, now - std::chrono::hours(1 + i));
      generated.push_back(utf8(dir / name));
    }

    // Everything else is the player's, however old, however like a generated one it looks.
    SchemeRecord theirs = records[11];
    modSchemes::stampHeader(theirs);
    const std::string print = modSchemes::SchemeFingerprint(theirs);
    SchemeRecord edited = theirs;
    // Flipping the lowest bit is sure to change the value, and the name below keeps the
    // fingerprint from before the edit.
    edited[modSchemes::Field::TurnTime] ^= 1;
    std::string lower = print;
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Most of these go wrong in the name alone, by letters, prefix, ending or an extra character,
    // while their content is a good scheme. "~N_0000ABCD.wsc" is the reverse: a fitting name on
    // something that is no scheme.
    std::vector<std::pair<std::string, std::string>> others = {
        {"~D_" + print + ".wsc", bytesOf(edited)},  // generated, then edited
        {"~X_" + print + ".wsc", bytesOf(theirs)},
        {"~DOO_" + print + ".wsc", bytesOf(theirs)},
        {"D_" + print + ".wsc", bytesOf(theirs)},
        {"~D_" + print + ".wsc.bak", bytesOf(theirs)},
        {"~W_" + print + "0.wsc", bytesOf(theirs)},
        {print + ".wsc", bytesOf(theirs)},
        {"~N_" + modSchemes::SchemeFingerprint(theirs) + "x.wsc", bytesOf(theirs)},
        {"~N_0000ABCD.wsc", "not a scheme"},
        {"my scheme.wsc", bytesOf(theirs)},
        {".zarvel-young.tmp", "a save under way"},
        {"zarvel-abc.tmp", "not ours"},
    };
#ifndef _WIN32
    // Windows takes these as the edited one's own name, which they are there.
    others.insert(others.end(), {{"~d_" + print + ".wsc", bytesOf(theirs)},
                                 {"~D_" + lower + ".wsc", bytesOf(theirs)},
                                 {"~D_" + print + ".WSC", bytesOf(theirs)}});
#endif
    for (const auto& [name, content] : others) {
      writeBytes(dir / name, content);
      // Far older than any generated scheme, so a choice by age alone would take these first.
      fs::last_write_time(dir / name, now - std::chrono::hours(100));
    }
    // Has to follow the loop, which has just made this file 100 hours old. At 9 minutes it must
    // stay, while the one aged 11 minutes further down must go, so the age limit lies between the
    // two.
    fs::last_write_time(dir / ".zarvel-young.tmp", now - std::chrono::minutes(9));
    fs::create_directory(dir / ("~D_" + print + ".wsc.d"));
    // The name fits the pattern in full; only being a folder saves it.
    fs::create_directory(dir / "~D_00000000.wsc");
#ifndef _WIN32
    // A link with a generated name to a generated scheme elsewhere: the link is no scheme.
    writeBytes(elsewhere / "target.wsc", bytesOf(theirs));
    fs::create_symlink(elsewhere / "target.wsc", dir / ("~W_" + print + ".wsc"));
#endif
    writeBytes(dir / ".zarvel-k1ll3d.tmp", "left by a killed save");
    fs::last_write_time(dir / ".zarvel-k1ll3d.tmp", now - std::chrono::minutes(11));
    leftover = utf8(dir / ".zarvel-k1ll3d.tmp");
  }

  testsupport::TempDir dir;
  // Lies outside the pruned folder and holds the target of the link, so that following the link
  // would show.
  testsupport::TempDir elsewhere;
  std::vector<std::string> generated;  // newest first
  std::string leftover;
};

// With --keep 0 each generated scheme goes, newest first, then the old temporary file, then the
// summary. What is left must equal the first snapshot less those seven names, times included.
TEST_F(Prune, RemovesOnlyGeneratedSchemesAndOldLeftovers) {
  auto before = snapshot(dir.path());
  const auto run = runCli({"prune", utf8(dir.path()), "--keep", "0"});

  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  std::string expected;
  for (const auto& path : generated) expected += "removed " + path + "\n";
  expected += "removed " + leftover + "\n";
  expected += "removed 6 of 6 generated schemes, kept 0, and 1 leftover temporary file\n";
  EXPECT_EQ(run.out, expected);

  for (const auto& path : generated) before.erase(utf8(fs::path(path).filename()));
  before.erase(".zarvel-k1ll3d.tmp");
  EXPECT_EQ(snapshot(dir.path()), before);
#ifndef _WIN32
  // Neither the link nor the file it points to may be removed.
  EXPECT_TRUE(fs::exists(elsewhere / "target.wsc"));
#endif
}

// Of six schemes the two newest stay, so generated[2] to generated[5] are reported. The leftover
// file is not counted among the schemes and goes whatever N is.
TEST_F(Prune, KeepsTheNewest) {
  const auto run = runCli({"prune", utf8(dir.path()), "--keep=2"});
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, "removed " + generated[2] + "\nremoved " + generated[3] + "\nremoved " +
                         generated[4] + "\nremoved " + generated[5] + "\nremoved " + leftover +
                         "\nremoved 4 of 6 generated schemes, kept 2, and 1 leftover temporary "
                         "file\n");
  EXPECT_TRUE(fs::exists(fs::path(generated[0])));
  EXPECT_TRUE(fs::exists(fs::path(generated[1])));
  EXPECT_FALSE(fs::exists(fs::path(generated[2])));

  // Fewer than N: nothing more to do.
  const auto again = runCli({"prune", utf8(dir.path()), "--keep", "5"});
  EXPECT_EQ(again.exitCode, kExitOk);
  // The first run already took the leftover, so the summary has no part about temporary files.
  EXPECT_EQ(again.out, "removed 0 of 2 generated schemes, kept 2\n");
}

// Lists the same paths a real run would take, worded as "would remove" and "keeping", and the
// snapshot must not change in content or time.
TEST_F(Prune, DryRunTellsAndRemovesNothing) {
  const auto before = snapshot(dir.path());
  const auto dry = runCli({"prune", "--dry-run", utf8(dir.path()), "--keep", "4"});
  EXPECT_EQ(dry.exitCode, kExitOk) << dry.err;
  EXPECT_EQ(dry.out, "would remove " + generated[4] + "\nwould remove " + generated[5] +
                         "\nwould remove " + leftover +
                         "\nwould remove 2 of 6 generated schemes, keeping 4, and 1 leftover "
                         "temporary file\n");
  EXPECT_EQ(snapshot(dir.path()), before);
}

TEST_F(Prune, AFolderThatCannotBeReadFails) {
  const auto run = runCli({"prune", utf8(dir / "missing"), "--keep", "1"});
  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("zarvel-cli: cannot read " + utf8(dir / "missing") + ": ", 0), 0u)
      << run.err;
}

// Enough schemes for the reads and removals to be shared out, two of them written at each
// moment: the newest stay, the rest go newest first, one moment's by name.
TEST(PruneMany, RemovesTheOldestInTheOrderOfTheirTimes) {
  testsupport::TempDir dir;
  ASSERT_EQ(
      runCli({"generate", "--count", "300", "--seed", "7", "--out", utf8(dir.path())}).exitCode,
      kExitOk);
  const auto now = fs::file_time_type::clock::now();
  std::vector<std::pair<fs::file_time_type, std::string>> schemes;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // Dividing by two gives neighbours the same time: entries 0 and 1 are 1 hour old, 2 and 3 are
    // 2 hours, 298 and 299 are 150 hours.
    const auto written = now - std::chrono::hours(1 + schemes.size() / 2);
    fs::last_write_time(entry.path(), written);
    schemes.emplace_back(written, utf8(entry.path()));
  }
  // Also makes sure that no two generated schemes shared a name, since the counts below depend on
  // all 300.
  ASSERT_EQ(schemes.size(), 300u);
  // The order expected of prune: later time first, and by path where the times are equal, which
  // decides within each pair.
  std::sort(schemes.begin(), schemes.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::string removed;
  std::string wouldRemove;
  // Everything from index 40 on goes, 260 in all. As 40 is even, the cut falls between two pairs
  // and not inside one.
  for (std::size_t i = 40; i < schemes.size(); ++i) {
    removed += "removed " + schemes[i].second + "\n";
    wouldRemove += "would remove " + schemes[i].second + "\n";
  }
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < 40; ++i) kept.push_back(utf8(fs::path(schemes[i].second).filename()));
  // Sorted by name to match the listing at the end, since the schemes were in order of time.
  std::sort(kept.begin(), kept.end());

  // The dry run comes first and removes nothing, so the same folder then serves for the real run,
  // which must name the same files in the same order.
  const auto dry = runCli({"prune", utf8(dir.path()), "--keep", "40", "--dry-run"});
  EXPECT_EQ(dry.exitCode, kExitOk) << dry.err;
  EXPECT_EQ(dry.out, wouldRemove + "would remove 260 of 300 generated schemes, keeping 40\n");

  const auto run = runCli({"prune", utf8(dir.path()), "--keep", "40"});
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, removed + "removed 260 of 300 generated schemes, kept 40\n");
  EXPECT_EQ(dir.names(), kept);
}

}  // namespace
}  // namespace zarvelcli

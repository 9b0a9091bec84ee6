// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#endif

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "core/Fingerprint.h"
#include "core/SchemeFile.h"
#include "support/TempDir.h"

namespace zarvelcli {
namespace {

using testsupport::runCli;
using testsupport::TempDir;
using testsupport::utf8;

// Every file in a folder by name, with its bytes.
std::map<std::string, std::string> contents(const std::filesystem::path& folder) {
  // A map is sorted by name, so two folders compare equal with == whatever order the directory
  // iterator visits them in.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The letters are what the file name must carry between "~" and "_". Empty modeArgs stand for a
// run that names no mode.
struct ModeRow {
  const char* name;
  std::vector<std::string> modeArgs;
  const char* letters;
};

class GenerateModes : public testing::TestWithParam<ModeRow> {};

// Checks each written file against its own name: the name must have the row's letters, and the
// fingerprint in it must be the one computed from the bytes read back.
TEST_P(GenerateModes, NamesCarryTheModeAndTheFilesOwnFingerprint) {
  TempDir dir;
  // The row's options go after the common ones, so one argument list serves for all modes and for
  // both ways of writing --mode.
  std::vector<std::string> args = {"generate", "--count",       "40", "--seed", "99",
                                   "--out",    utf8(dir.path())};
  args.insert(args.end(), GetParam().modeArgs.begin(), GetParam().modeArgs.end());

  const auto run = runCli(args);

  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  const auto files = contents(dir.path());
  // Two equal schemes share one file.
  const std::string replaced = std::to_string(40 - files.size());
  // The summary counts schemes, not files. With 40 files there is no addition; with 39, one scheme
  // took the name of another and " (1 replaced a file of the same name)" is expected.
  EXPECT_EQ(run.out,
            "40 schemes written to " + utf8(dir.path()) +
                (files.size() == 40 ? "" : " (" + replaced + " replaced a file of the same name)") +
                "\n");
  // regex_match has to cover the whole name, so "D" does not accept "~DO_...": the underscore must
  // follow the letters at once. Lower-case hex digits do not match either.
  const std::regex pattern(std::string("~") + GetParam().letters + "_([0-9A-F]{8})\\.wsc");
  for (const auto& [name, bytes] : files) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(name, match, pattern)) << name;
    ASSERT_EQ(bytes.size(), modSchemes::kSchemeSize) << name;
    const auto loaded = modSchemes::readSchemeFile(dir / name);
    ASSERT_TRUE(loaded.record) << name;
    EXPECT_EQ((*loaded.record)[modSchemes::Field::Version], 2) << name;
    // match[1] is the eight hex digits out of the name.
    EXPECT_EQ(match[1].str(), modSchemes::SchemeFingerprint(*loaded.record)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenerateModes,
    testing::Values(ModeRow{"default_by_itself", {}, "D"},
                    ModeRow{"default_named", {"--mode", "D"}, "D"},
                    ModeRow{"default_overkill", {"--overkill"}, "DO"},
                    ModeRow{"no_weapons", {"--mode", "N"}, "N"},
                    ModeRow{"no_weapons_overkill", {"--mode", "N", "--overkill"}, "NO"},
                    ModeRow{"walk_for_weapons", {"--mode=W"}, "W"},
                    ModeRow{"walk_overkill", {"--overkill", "--mode", "W"}, "WO"}),
    [](const auto& info) { return std::string(info.param.name); });

// 4294967295 is the largest seed that fits 32 unsigned bits. Its neighbour must give other files,
// which would fail if large seeds were cut down to the same value.
TEST(Generate, SameSeedSameFilesOtherSeedOtherFiles) {
  TempDir first, second, third;
  for (const auto* dir : {&first, &second}) {
    ASSERT_EQ(
        runCli({"generate", "--count", "25", "--seed", "4294967295", "--out", utf8(dir->path())})
            .exitCode,
        kExitOk);
  }
  ASSERT_EQ(
      runCli({"generate", "--count", "25", "--seed", "4294967294", "--out", utf8(third.path())})
          .exitCode,
      kExitOk);

  // Also guards the comparisons below: two empty folders would be equal too.
  EXPECT_EQ(contents(first.path()).size(), 25u);
  EXPECT_EQ(contents(first.path()), contents(second.path()));
  EXPECT_NE(contents(first.path()), contents(third.path()));
}

// The seed fixes the names as well as the bytes, so the second run meets all 25 of its own files,
// replaces them, says so and still succeeds.
TEST(Generate, RunAgainReplacesItsOwnFiles) {
  TempDir dir;
  const std::vector<std::string> args = {"generate", "--count",       "25", "--seed", "77",
                                         "--out",    utf8(dir.path())};
  ASSERT_EQ(runCli(args).exitCode, kExitOk);
  const auto before = contents(dir.path());

  const auto again = runCli(args);

  EXPECT_EQ(again.exitCode, kExitOk);
  EXPECT_EQ(again.out, "25 schemes written to " + utf8(dir.path()) +
                           " (25 replaced a file of the same name)\n");
  EXPECT_EQ(contents(dir.path()), before);
}

// Without --out the folder is worked out from the program's folder, which is handed to runCli as
// its second argument. Without --count one scheme is written, and the message uses the singular.
TEST(Generate, DefaultFolderIsTheGamesSchemeFolderBesideTheProgram) {
  TempDir game;
  std::filesystem::create_directories(game / "User" / "Schemes");

  const auto run = runCli({"generate", "--seed", "5"}, game.path());

  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(contents(game / "User" / "Schemes").size(), 1u);
  EXPECT_EQ(run.out, "1 scheme written to " + utf8(game / "User" / "Schemes") + "\n");
}

struct FolderRow {
  const char* name;
  const char* out;  // relative to a folder holding a file "plain"
  const char* why;
};

class GenerateIntoBadFolder : public testing::TestWithParam<FolderRow> {};

// The whole complaint is compared, reason included, and the folder must list the same names
// afterwards: generate does not create a missing output folder.
TEST_P(GenerateIntoBadFolder, FailsLoudly) {
  TempDir dir;
  // Gives the "a_file" row a path that exists but is no folder.
  std::ofstream(dir / "plain") << "x";
  const auto before = dir.names();

  const auto run = runCli({"generate", "--out", utf8(dir / GetParam().out)});

  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zarvel-cli: cannot write into " + utf8(dir / GetParam().out) + ": " +
                         GetParam().why + "\n");
  EXPECT_EQ(dir.names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GenerateIntoBadFolder,
    testing::Values(FolderRow{"missing", "nowhere", "No such file or directory"},
                    FolderRow{"missing_parent", "nowhere/deeper", "No such file or directory"},
                    FolderRow{"a_file", "plain", "Not a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32
struct UnholdableRow {
  const char* name;
  const char* folder;
};

class GenerateIntoUnholdableFolder : public testing::TestWithParam<UnholdableRow> {};

// No folder can have a name Windows cannot hold, so there is none to write into; how the
// system words that depends on its version.
TEST_P(GenerateIntoUnholdableFolder, FailsAndWritesNothing) {
  TempDir dir;
  // Joined as text, because the path operator would take the "a:" of "a:b" for a drive and drop
  // the folder before it.
  const std::string folder = utf8(dir.path()) + "\\" + GetParam().folder;

  const auto run = runCli({"generate", "--seed", "1", "--out", folder});

  EXPECT_EQ(run.exitCode, kExitFailed);
  EXPECT_EQ(run.out, "");
  // Only the part up to the reason is compared.
  EXPECT_EQ(run.err.rfind("zarvel-cli: cannot write into " + folder + ": ", 0), 0u) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Rows, GenerateIntoUnholdableFolder,
                         testing::Values(UnholdableRow{"console", "con"},
                                         UnholdableRow{"printer_port", "lpt1"},
                                         UnholdableRow{"stream_colon", "a:b"},
                                         UnholdableRow{"question_mark", "x?"}),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

#ifndef _WIN32
// The folder is there but refuses every write; as root only a read-only mount does that.
TEST(Generate, ReadOnlyFolderStopsWithTheReason) {
  // Mounts an empty read-only tmpfs over a subfolder, so that the folder passes for a real one and
  // the first write is what fails.
  TempDir dir;
  const auto folder = dir / "ro";
  std::filesystem::create_directory(folder);
  // Mounting needs rights that a test run often lacks; without them the test is skipped, not
  // failed.
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a read-only tmpfs here: " << std::strerror(errno);
  }
  // Set up only once the mount has succeeded, so nothing else gets unmounted. It is declared after
  // dir and therefore destroyed before it, which takes the mount away before the temporary folder
  // goes. MNT_DETACH detaches the mount even if something still uses it.
  struct Unmount {
    std::filesystem::path path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{folder};

  const auto run = runCli({"generate", "--count", "3", "--seed", "1", "--out", folder.string()});

  EXPECT_EQ(run.exitCode, kExitFailed);
  // EROFS is the error of a write to a read-only file system; taking its text from strerror keeps
  // the test to the C library's wording.
  EXPECT_NE(run.err.find(std::strerror(EROFS)), std::string::npos) << run.err;
  // The summary is printed after a failure too, with the number really written: 0 of the 3 asked
  // for.
  EXPECT_EQ(run.out, "0 schemes written to " + folder.string() + "\n");
}
#endif

// The folder is made through a char8_t path but named to the command in a plain literal, so the
// test needs a build that encodes plain literals as UTF-8. Finding the three files in the folder
// shows that both spellings meet.
TEST(Generate, FolderNamedOutsideAscii) {
  TempDir dir;
  const auto folder = dir.path() / std::filesystem::path(u8"Схемы café");
  std::filesystem::create_directory(folder);

  const auto run = runCli(
      {"generate", "--count", "3", "--seed", "6", "--out", utf8(dir.path()) + "/Схемы café"});

  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, "3 schemes written to " + utf8(dir.path()) + "/Схемы café\n");
  EXPECT_EQ(contents(folder).size(), 3u);
}

// The count is text because it goes straight onto the command line and is also looked for in the
// bar.
struct ProgressRow {
  const char* name;
  bool terminal;
  const char* count;
  bool bar;
};

class GenerateProgress : public testing::TestWithParam<ProgressRow> {};

// The bar goes to standard error and leaves the result on standard output alone. At one redraw per
// percent, 0 to 100, it may start its line at most 101 times.
TEST_P(GenerateProgress, BarOnlyOnATerminalForLongRuns) {
  TempDir dir;
  const auto& row = GetParam();
  // The empty second argument gives no program folder, as --out already names the target; the
  // third says whether the run is to believe it has a terminal.
  const auto run =
      runCli({"generate", "--count", row.count, "--seed", "3", "--out", utf8(dir.path())}, {},
             row.terminal);
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  // Without a bar, standard error must stay entirely empty.
  if (!row.bar) {
    EXPECT_EQ(run.err, "");
    return;
  }
  const std::string total = row.count;
  // Each redraw begins with a carriage return, so on a terminal it overwrites the one before.
  EXPECT_EQ(run.err.rfind("\r[", 0), 0u);
  EXPECT_NE(run.err.find("] 50% "), std::string::npos);
  // The finished bar is 40 signs wide and ends the line, as in "] 100% 2001/2001", so that later
  // output starts on a fresh one.
  const std::string last = "\r[" + std::string(40, '#') + "] 100% " + total + "/" + total + "\n";
  // Without this check a shorter output would make the subtraction below wrap round, and substr
  // would throw.
  ASSERT_GE(run.err.size(), last.size());
  EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last);
  // Redrawn once per percent at most, not once per file.
  EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\r'), 101);
}

// The first two rows stand on either side of the limit: 2000 schemes give no bar, 2001 do.
INSTANTIATE_TEST_SUITE_P(Rows, GenerateProgress,
                         testing::Values(ProgressRow{"long_run_on_terminal", true, "2001", true},
                                         ProgressRow{"short_run_on_terminal", true, "2000", false},
                                         ProgressRow{"long_run_into_pipe", false, "2001", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvelcli

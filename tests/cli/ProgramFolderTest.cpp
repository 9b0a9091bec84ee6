// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CliRun.h"
#include "cli/ProgramFolder.h"
#include "support/TempDir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace zarvelcli {
namespace {

namespace fs = std::filesystem;
using testsupport::utf8;

#ifdef _WIN32
// Checks how the program's folder is found from its first argument and a set of clues: the
// system's record of the running program, a search path and, on Windows, the endings that make a
// file runnable. The fixture sets a runnable program beside a file of the same name that cannot be
// run, and most tests hand in clues of their own, so that each way of finding the folder is tried
// alone. The tests of this process ask systemClues for the real ones.
constexpr char kListSeparator = ';';
#else
constexpr char kListSeparator = ':';
#endif

// "game" holds the program; "elsewhere" holds a file of the same name that cannot be run.
class ProgramFolder : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "game");
    fs::create_directories(dir / "elsewhere");
#ifdef _WIN32
    // Only an ending from PATHEXT makes a file runnable by its bare name.
    std::ofstream(dir / "game" / "zarvel-cli.exe") << "MZ";
    // Neither file may be taken by default: one has no ending, the other an ending that does not
    // make it runnable.
    std::ofstream(dir / "elsewhere" / "zarvel-cli") << "not runnable\n";
    std::ofstream(dir / "elsewhere" / "zarvel-cli.txt") << "not runnable\n";
#else
    std::ofstream(dir / "game" / "zarvel-cli") << "#!/bin/sh\n";
    ::chmod((dir / "game" / "zarvel-cli").c_str(), 0755);
    // A newly created file has no execute permission, so this one matches by name only.
    std::ofstream(dir / "elsewhere" / "zarvel-cli") << "not runnable\n";
#endif
  }
  // programFolder answers with links and ".." resolved, so the expected folder has to be canonical
  // as well.
  fs::path game() const { return fs::canonical(dir / "game"); }
  // The wrong folder comes first: a lookup that went by name alone would stop there.
  std::string searchPath() const {
    return utf8(dir / "elsewhere") + kListSeparator + utf8(dir / "game");
  }
  testsupport::TempDir dir;
};

// The argument points somewhere else on purpose, to show that the record wins. Its parent is
// returned as it stands, hence no canonical form here.
TEST_F(ProgramFolder, SystemsOwnRecordComesFirst) {
  EXPECT_EQ(programFolder("/somewhere/else/zarvel-cli", {.self = dir / "game" / "zarvel-cli"}),
            dir / "game");
}

TEST_F(ProgramFolder, ArgumentWithASlashIsAPath) {
  EXPECT_EQ(programFolder(utf8(dir / "game" / "zarvel-cli"), {}), game());
  EXPECT_EQ(programFolder(utf8(dir.path()) + "/game/../game/zarvel-cli", {}), game());
}

TEST_F(ProgramFolder, BareNameIsLookedUpInTheSearchPath) {
  EXPECT_EQ(programFolder("zarvel-cli", {.searchPath = searchPath()}), game());
}

// The only match in the search path cannot be run, so the search ends with nothing.
TEST_F(ProgramFolder, NotFoundFallsBackToTheCurrentFolder) {
  EXPECT_EQ(programFolder("zarvel-cli", {.searchPath = utf8(dir / "elsewhere")}),
            fs::current_path());
}

TEST(ProgramFolderOfThisProcess, SystemNamesTheRunningProgram) {
  const fs::path self = systemClues().self;
  EXPECT_TRUE(self.is_absolute()) << utf8(self);
#ifdef _WIN32
  EXPECT_EQ(self.filename(), "zarvel_cli_tests.exe");
#else
  // The name of the test program as built; renaming that target means changing it here and in the
  // Windows branch.
  EXPECT_EQ(self.filename(), "zarvel_cli_tests");
#endif
  EXPECT_TRUE(fs::is_regular_file(self));
}

#ifdef _WIN32

// The same two folders give three answers: .EXE finds the program, .TXT makes the text file count
// as runnable, and a list with neither falls back to the current folder.
TEST_F(ProgramFolder, OnlyPathExtensionsMakeABareNameRunnable) {
  EXPECT_EQ(programFolder("zarvel-cli", {.searchPath = searchPath(), .extensions = ".COM;.EXE"}),
            game());
  EXPECT_EQ(programFolder("zarvel-cli", {.searchPath = searchPath(), .extensions = ".TXT"}),
            fs::canonical(dir / "elsewhere"));
  EXPECT_EQ(programFolder("zarvel-cli", {.searchPath = searchPath(), .extensions = ".COM;.BAT"}),
            fs::current_path());
}

TEST_F(ProgramFolder, NameWithItsEndingAndQuotedEntries) {
  // Windows allows quotes around an entry, so that it may hold a ';'.
  std::string quoted;
  for (const char* folder : {"elsewhere", "game"}) {
    // The doubled ';' leaves an empty entry after each folder, which the lookup has to pass over.
    quoted += '"';
    quoted += utf8(dir / folder) + "\";;";
  }
  // A name that already has its ending is tried as it stands, so .exe is found although only .COM
  // is listed.
  EXPECT_EQ(programFolder("zarvel-cli.exe", {.searchPath = quoted, .extensions = ".COM"}), game());
  EXPECT_EQ(programFolder("zarvel-cli.txt", {.searchPath = quoted}),
            fs::canonical(dir / "elsewhere"));
}

TEST(ProgramFolderOfThisProcess, SearchPathIsReadInUnicode) {
  // A narrow getenv would hand over the ANSI code page's guess at these letters.
  wchar_t saved[4096];
  const DWORD savedLength = ::GetEnvironmentVariableW(L"PATHEXT", saved, 4096);
  ::SetEnvironmentVariableW(L"PATHEXT", L".\u00C9XE;.\u0416");
  // Taken before the variable is put back, and put back before the check, so a failure does not
  // leave the changed value to later tests. A saved length of 0 means there was nothing to
  // restore, and the null pointer then removes the variable.
  const std::string extensions = systemClues().extensions;
  ::SetEnvironmentVariableW(L"PATHEXT", savedLength > 0 ? saved : nullptr);
  EXPECT_EQ(extensions, ".ÉXE;.Ж");
}

#endif

}  // namespace
}  // namespace zarvelcli

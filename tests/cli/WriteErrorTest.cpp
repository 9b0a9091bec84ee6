// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
// Results that cannot be written are a failure: told on stderr, exit status 1, as
// coreutils do ("sha256sum FILE >/dev/full").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <streambuf>
#include <string>
#include <vector>

#include "CliRun.h"
#include "core/SchemeFile.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using testsupport::utf8;

// A reader that has gone away: every write fails.
class RefusingBuffer : public std::streambuf {
 protected:
  // Takes single characters, as no put area is set up. Returning eof makes the stream set badbit.
  int_type overflow(int_type) override { return traits_type::eof(); }
  // Takes whole strings. A count smaller than asked for is a failure to the stream. Since sync is
  // not overridden, a flush with nothing written before it does not fail.
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper: the
// calling test runs on, already marked as failed.
void writeScheme(const fs::path& path, std::uint8_t turnTime = 0) {
  modSchemes::SchemeRecord record = modSchemes::defaultRecord();
  modSchemes::stampHeader(record);
  // The one byte in which two files from this helper differ, as when a.wsc has 0 and b.wsc has 30.
  record[modSchemes::Field::TurnTime] = turnTime;
  ASSERT_TRUE(modSchemes::writeSchemeFile(path, record, modSchemes::Durability::Fast));
}

// Gives an empty string when the file can't be opened, so a missing stderr file shows up as a
// message that doesn't match.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every command that writes results, on a scheme in dir and another one that differs.
std::vector<std::vector<std::string>> commandsWithResults(const testsupport::TempDir& dir) {
  // The caller must have written a.wsc already; b.wsc and the folder out are made here. It can be
  // called again on the same dir: b.wsc is written anew and an existing folder is no error.
  const std::string scheme = utf8(dir / "a.wsc");
  writeScheme(dir / "b.wsc", 30);
  fs::create_directories(dir / "out");
  return {
      {"--help"},
      {"fingerprint", scheme},
      {"fingerprint", scheme, scheme, scheme},
      {"show", scheme},
      {"show", "--json", scheme},
      {"check", scheme},
      {"fix", scheme, "-o", utf8(dir / "fixed.wsc")},
      {"generate", "--count", "3", "--seed", "5", "--out", utf8(dir / "out")},
      {"code", scheme},
      {"code", scheme, utf8(dir / "b.wsc")},
      {"build", scheme, "-o", utf8(dir / "built.wsc")},
      {"diff", scheme, utf8(dir / "b.wsc")},
      {"diff", "--json", scheme, scheme},
      {"prune", utf8(dir / "out"), "--keep", "1", "--dry-run"},
  };
}

// 1 means "different" to diff: a result it could not write is trouble, 2.
int failedStatus(const std::vector<std::string>& args) { return args[0] == "diff" ? 2 : 1; }

// Names the command in a failure message. The blank after the last word keeps it apart from the
// redirection that one test adds.
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += word + ' ';
  return text;
}

TEST(WriteError, EveryCommandFailsWhenItsResultsCannotBeWritten) {
  testsupport::TempDir dir;
  writeScheme(dir / "a.wsc");
  for (const auto& args : commandsWithResults(dir)) {
    // New for each command: a stream that has failed stays failed, and text left in err would
    // spoil the next comparison.
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    zarvelcli::Console console{out, err, false};
    EXPECT_EQ(zarvelcli::run(args, console, dir.path()), failedStatus(args)) << joined(args);
    // Compared whole, so a message told twice or anything else on stderr fails the test.
    EXPECT_EQ(err.str(), "zarvel-cli: write error\n") << joined(args);
  }
}

TEST(WriteError, AFailedCommandStaysFailedAndSaysBoth) {
  testsupport::TempDir dir;
  writeScheme(dir / "a.wsc");
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  zarvelcli::Console console{out, err, false};
  // The missing file comes first, so the command has already failed once when the line for a.wsc
  // can't be written.
  const std::vector<std::string> args = {"fingerprint", utf8(dir / "missing.wsc"),
                                         utf8(dir / "a.wsc")};
  EXPECT_EQ(zarvelcli::run(args, console, dir.path()), 1);
  // Either failure alone would give status 1, so only the text can show that both were told.
  EXPECT_NE(err.str().find("missing.wsc"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("zarvel-cli: write error\n"), std::string::npos) << err.str();
}

// prune tells each file it removes: once a line about one cannot be written, it stops and
// removes no more.
TEST(WriteError, PruneStopsAtTheFirstRemovalItCannotTell) {
  testsupport::TempDir dir;
  // The setup needs a console that works, or generate would itself end in a write error.
  std::ostringstream ignored;
  zarvelcli::Console quiet{ignored, ignored, false};
  const std::vector<std::string> generate = {"generate", "--count",       "5", "--seed", "3",
                                             "--out",    utf8(dir.path())};
  ASSERT_EQ(zarvelcli::run(generate, quiet, dir.path()), 0);
  const auto before = dir.names();

  RefusingBuffer refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  zarvelcli::Console console{out, err, false};
  const std::vector<std::string> prune = {"prune", utf8(dir.path()), "--keep", "0"};
  EXPECT_EQ(zarvelcli::run(prune, console, dir.path()), 1);
  EXPECT_EQ(err.str(), "zarvel-cli: write error\n");
  // One file is gone, not none: the removal comes before the line that tells it, and the failure
  // of that line ends the run. From five names, four are left.
  EXPECT_EQ(dir.names().size(), before.size() - 1);
}

#ifndef _WIN32

// Both let the program start normally and fail only at the write, but with different system
// errors: no space left for DevFull, a bad descriptor for Closed.
enum class Stdout { DevFull, Closed };

struct Outcome {
  // Stays -1 when the program could not be started by fork or was ended by a signal, so it can't
  // be mistaken for an expected status.
  int exitCode = -1;
  std::string err;
};

// The built program with its stdout on /dev/full or closed, stderr into a file.
Outcome runWithStdout(const std::vector<std::string>& args, Stdout kind,
                      const testsupport::TempDir& dir) {
  const fs::path program = ZARVEL_CLI_PATH;
  const std::string errPath = utf8(dir / "stderr");
  std::vector<char*> argv;
  // execv wants pointers to non-const characters, hence the copies. argv points into argv0 and
  // words, so neither may be changed or go out of scope before the call.
  std::string argv0 = program.string();
  argv.push_back(argv0.data());
  std::vector<std::string> words = args;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  Outcome outcome;
  const pid_t child = ::fork();
  if (child == 0) {
    // Opened before stdout is touched. open hands out the lowest free number, so after closing
    // stdout this file could become descriptor 1 and receive the results.
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // 127 marks a child that never became the program. The tests expect 1 or 2, so a broken setup
    // can't pass for a write error.
    if (err < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(127);
    if (kind == Stdout::DevFull) {
      const int full = ::open("/dev/full", O_WRONLY);
      if (full < 0 || ::dup2(full, STDOUT_FILENO) < 0) ::_exit(127);
    } else {
      ::close(STDOUT_FILENO);
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  // Waiting first also means that stderr is complete when it is read below.
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    outcome.exitCode = WEXITSTATUS(status);
  }
  outcome.err = fileText(errPath);
  return outcome;
}

TEST(WriteError, TheProgramSaysWhyOnStderrAndExitsWithOne) {
  testsupport::TempDir dir;
  writeScheme(dir / "a.wsc");
  // The name is the redirection as a shell would spell it, so a failure message reads like a
  // command line.
  const struct {
    Stdout kind;
    const char* name;
    std::string message;
  } targets[] = {
      {Stdout::DevFull, ">/dev/full", "zarvel-cli: write error: No space left on device\n"},
      {Stdout::Closed, ">&-", "zarvel-cli: write error: Bad file descriptor\n"},
  };
  for (const auto& target : targets) {
    for (const auto& args : commandsWithResults(dir)) {
      const auto outcome = runWithStdout(args, target.kind, dir);
      // The same statuses as in the run inside the test process, 2 for diff and 1 for the others;
      // here the message also carries the system's reason.
      EXPECT_EQ(outcome.exitCode, failedStatus(args)) << joined(args) << target.name;
      EXPECT_EQ(outcome.err, target.message) << joined(args) << target.name;
    }
  }
}

// With stdout closed, a file the command opens could take its number and receive the
// results: the fixed scheme stays exactly the scheme.
TEST(WriteError, AClosedStdoutSendsNothingIntoTheFilesWritten) {
  testsupport::TempDir dir;
  writeScheme(dir / "a.wsc");
  // b.wsc does not exist yet, so the command has to open it while number 1 is free.
  const auto outcome =
      runWithStdout({"fix", utf8(dir / "a.wsc"), "-o", utf8(dir / "b.wsc")}, Stdout::Closed, dir);
  EXPECT_EQ(outcome.exitCode, 1);
  // A result line landing in the file would make it longer than a scheme; reading it back shows
  // that the content still holds as one.
  EXPECT_EQ(fs::file_size(dir / "b.wsc"), modSchemes::kSchemeSize);
  EXPECT_TRUE(modSchemes::readSchemeFile(dir / "b.wsc").record.has_value());
}

// Many results: the program stops at the first failed write instead of reading every file.
TEST(WriteError, ManyFilesStillEndInOneMessage) {
  testsupport::TempDir dir;
  writeScheme(dir / "a.wsc");
  std::vector<std::string> args = {"fingerprint"};
  // The same path 2000 times: many results from a single file on disk.
  for (int i = 0; i < 2000; ++i) args.push_back(utf8(dir / "a.wsc"));
  const auto outcome = runWithStdout(args, Stdout::DevFull, dir);
  EXPECT_EQ(outcome.exitCode, 1);
  // An exact match, so a second message from any later file would fail the test.
  EXPECT_EQ(outcome.err, "zarvel-cli: write error: No space left on device\n");
}

#endif

}  // namespace

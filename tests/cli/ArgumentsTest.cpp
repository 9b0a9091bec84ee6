// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "cli/Arguments.h"

namespace zarvelcli {
namespace {

using modSchemes::GenerationMode;

// Checks how command-line words turn into a typed command or a usage error. Errors and help are
// tested through the whole program with testsupport::runCli, since what counts there is the exit
// code and which stream gets the text. Well-formed lines go straight to parseArguments by way of
// parsedAs, which unwraps the option struct so that a test can compare its fields. A BadRow is the
// input of one BadArguments case, and the rows share no state.
struct BadRow {
  // Becomes the end of the test's name, so it must be unique among the rows and hold nothing but
  // letters, digits and underscores, or GoogleTest rejects it.
  const char* name;
  std::vector<std::string> args;
  // A fragment looked for anywhere in stderr. "--count takes" leaves the rest of that sentence
  // free to change without touching the row.
  const char* complaint;
};

class BadArguments : public testing::TestWithParam<BadRow> {};

TEST_P(BadArguments, UsageOnStderrAndExitTwo) {
  const auto run = testsupport::runCli(GetParam().args);
  EXPECT_EQ(run.exitCode, kExitUsage);
  EXPECT_EQ(run.out, "");
  // rfind with position 0 can match at the very start and nowhere else, so this is a "starts with"
  // test.
  EXPECT_EQ(run.err.rfind("zarvel-cli: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(GetParam().complaint), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Usage: zarvel-cli"), std::string::npos);
}

// An option that needs a value takes the next word even if it begins with a dash: "--count -5"
// must complain about the count, not about an unknown option "-5". "--seed=" does give a value, an
// empty one, and is refused as a bad number. 4294967296 is 2^32, one more than 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadArguments,
    testing::Values(
        BadRow{"no_command", {}, "no command"},
        BadRow{"unknown_command", {"roll"}, "unknown command \"roll\""},
        BadRow{"unknown_option", {"generate", "--fast"}, "unknown option \"--fast\""},
        BadRow{"option_of_another_command", {"show", "x.wsc", "-o", "y"}, "unknown option \"-o\""},
        BadRow{"missing_value", {"generate", "--count"}, "--count needs a value"},
        BadRow{"lower_case_mode", {"generate", "--mode", "d"}, "--mode takes D, N or W"},
        BadRow{"mode_of_two_letters", {"generate", "--mode=WN"}, "--mode takes D, N or W"},
        BadRow{"count_zero", {"generate", "--count", "0"}, "--count takes"},
        BadRow{"count_negative", {"generate", "--count", "-5"}, "--count takes"},
        BadRow{"count_not_a_number", {"generate", "--count", "ten"}, "--count takes"},
        BadRow{"seed_negative", {"generate", "--seed", "-1"}, "--seed takes"},
        BadRow{"seed_above_32_bits", {"generate", "--seed", "4294967296"}, "--seed takes"},
        BadRow{"seed_with_sign", {"generate", "--seed", "+5"}, "--seed takes"},
        BadRow{"seed_empty", {"generate", "--seed="}, "--seed takes"},
        BadRow{"seed_with_trailing_text", {"generate", "--seed", "12x"}, "--seed takes"},
        BadRow{"flag_with_value", {"generate", "--overkill=1"}, "--overkill takes no value"},
        BadRow{"generate_with_a_file", {"generate", "x.wsc"}, "generate takes no files"},
        BadRow{"fingerprint_without_files", {"fingerprint"}, "fingerprint needs a file"},
        BadRow{"check_without_files", {"check"}, "check needs a file"},
        BadRow{"fix_without_file", {"fix", "-o", "out.wsc"}, "fix needs a file"},
        BadRow{"fix_two_files", {"fix", "a.wsc", "b.wsc"}, "fix takes one file"},
        BadRow{"show_two_files", {"show", "a.wsc", "b.wsc", "--json"}, "show takes one file"},
        BadRow{"code_without_files", {"code"}, "code needs a file"},
        BadRow{"build_without_input", {"build", "-o", "x.wsc"}, "build needs an input"},
        BadRow{"build_two_inputs", {"build", "a.json", "b.json"}, "build takes one input"},
        BadRow{"diff_one_scheme", {"diff", "a.wsc"}, "diff needs two schemes"},
        BadRow{"diff_three_schemes", {"diff", "a", "b", "c"}, "diff takes two schemes"},
        BadRow{"prune_without_keep", {"prune", "dir"}, "prune needs --keep N"},
        BadRow{"prune_keep_negative", {"prune", "dir", "--keep", "-1"}, "--keep takes"},
        BadRow{"prune_keep_not_a_number", {"prune", "dir", "--keep=all"}, "--keep takes"},
        BadRow{"prune_without_folder", {"prune", "--keep", "3"}, "prune needs a folder"},
        BadRow{"prune_two_folders", {"prune", "a", "b", "--keep", "3"}, "prune takes one folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// Help wins over other mistakes: "roll" alone is an unknown command, yet "roll --help" prints the
// usage text and exits with success.
TEST(Arguments, HelpGoesToStdoutWithExitZero) {
  for (const auto& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"generate", "-h"},
        std::vector<std::string>{"roll", "--help"}}) {
    const auto run = testsupport::runCli(args);
    EXPECT_EQ(run.exitCode, kExitOk) << args.front();
    EXPECT_EQ(run.out, usageText());
    EXPECT_EQ(run.err, "");
  }
}

// Parses args and returns the options of the command expected, T. On a mismatch the test is marked
// as failed but runs on with a default T, so later comparisons may fail as well; the first failure
// is the one to read.
template <typename T>
T parsedAs(std::vector<std::string> args) {
  const auto parsed = parseArguments(args);
  EXPECT_EQ(parsed.error, "");
  // The optional is tested first, because looking into it while empty would be undefined
  // behaviour.
  if (!parsed.command || !std::holds_alternative<T>(*parsed.command)) {
    // ADD_FAILURE and not an ASSERT macro: those return without a value, which does not compile in
    // a function that returns T.
    ADD_FAILURE() << "parsed as another command";
    return T{};
  }
  return std::get<T>(*parsed.command);
}

TEST(Arguments, GenerateDefaultsAndEveryOption) {
  const auto defaults = parsedAs<GenerateOptions>({"generate"});
  EXPECT_EQ(defaults.mode, GenerationMode::Default);
  EXPECT_FALSE(defaults.overkill);
  EXPECT_EQ(defaults.count, 1u);
  EXPECT_FALSE(defaults.seed);
  EXPECT_FALSE(defaults.out);

  // Mixes both spellings, "--name value" and "--name=value". The seed is the largest that fits in
  // 32 bits, and "-dir-" shows that a folder name may begin with a dash when it follows --out.
  const auto given =
      parsedAs<GenerateOptions>({"generate", "--mode", "W", "--overkill", "--count=20000", "--seed",
                                 "4294967295", "--out", "-dir-"});
  EXPECT_EQ(given.mode, GenerationMode::WalkForWeapons);
  EXPECT_TRUE(given.overkill);
  EXPECT_EQ(given.count, 20000u);
  EXPECT_EQ(given.seed, 4294967295u);
  EXPECT_EQ(given.out, std::filesystem::path("-dir-"));

  EXPECT_EQ(parsedAs<GenerateOptions>({"generate", "--mode=N", "--seed=0"}).mode,
            GenerationMode::NoWeapons);
  // Zero is a seed like any other, the lower end of the range.
  EXPECT_EQ(parsedAs<GenerateOptions>({"generate", "--seed=0"}).seed, 0u);
}

TEST(Arguments, FileCommands) {
  // After "--" each word is a file name, so "--help" neither prints help nor is refused, and "-o"
  // does not ask for a value.
  const auto fingerprint =
      parsedAs<FingerprintOptions>({"fingerprint", "a.wsc", "--", "--help", "-o"});
  EXPECT_EQ(fingerprint.files, (std::vector<std::filesystem::path>{"a.wsc", "--help", "-o"}));
  // A lone "-" counts as a file and not as an option.
  EXPECT_EQ(parsedAs<CheckOptions>({"check", "-", "b"}).files,
            (std::vector<std::filesystem::path>{"-", "b"}));

  const auto fixInPlace = parsedAs<FixOptions>({"fix", "a.wsc"});
  EXPECT_EQ(fixInPlace.file, "a.wsc");
  EXPECT_FALSE(fixInPlace.out);
  // The option may come before the file; its value must not be mistaken for the file to fix.
  EXPECT_EQ(parsedAs<FixOptions>({"fix", "-o", "b.wsc", "a.wsc"}).out,
            std::filesystem::path("b.wsc"));

  EXPECT_TRUE(parsedAs<ShowOptions>({"show", "--json", "a.wsc"}).json);
  EXPECT_FALSE(parsedAs<ShowOptions>({"show", "a.wsc"}).json);
}

TEST(Arguments, SchemeCommands) {
  // Inputs stay plain strings here, since a word may be a path, "-" or a scheme code itself.
  EXPECT_EQ(parsedAs<CodeOptions>({"code", "a.wsc", "-", "WSC1-x"}).inputs,
            (std::vector<std::string>{"a.wsc", "-", "WSC1-x"}));

  const auto build = parsedAs<BuildOptions>({"build", "-", "-o", "Схема.wsc"});
  EXPECT_EQ(build.input, "-");
  EXPECT_EQ(build.out, std::filesystem::path(u8"Схема.wsc"));
  EXPECT_FALSE(parsedAs<BuildOptions>({"build", "a.json"}).out);

  const auto diff = parsedAs<DiffOptions>({"diff", "--json", "a.wsc", "-"});
  EXPECT_EQ(diff.from, "a.wsc");
  EXPECT_EQ(diff.to, "-");
  EXPECT_TRUE(diff.json);
  EXPECT_FALSE(parsedAs<DiffOptions>({"diff", "a", "b"}).json);

  // Keeping 0 is allowed, while leaving --keep out is an error. The last check below takes the
  // upper end, 4294967295, with the option ahead of the folder.
  const auto prune = parsedAs<PruneOptions>({"prune", "dir", "--keep=0", "--dry-run"});
  EXPECT_EQ(prune.folder, "dir");
  EXPECT_EQ(prune.keep, 0u);
  EXPECT_TRUE(prune.dryRun);
  EXPECT_FALSE(parsedAs<PruneOptions>({"prune", "--keep", "4294967295", "dir"}).dryRun);
}

// Words arrive as UTF-8 on every system; on Windows a path from a plain string would be read
// in the ANSI code page instead.
TEST(Arguments, NamesAreUtf8) {
  using std::filesystem::path;
  EXPECT_EQ(parsedAs<FingerprintOptions>({"fingerprint", "Схема.wsc", "--", "-é.wsc"}).files,
            (std::vector<path>{path(u8"Схема.wsc"), path(u8"-é.wsc")}));
  EXPECT_EQ(parsedAs<FixOptions>({"fix", "café.wsc", "-o", "方案.wsc"}).out, path(u8"方案.wsc"));
  // This character lies outside the 16-bit range, so a Windows path stores it as a surrogate pair.
  EXPECT_EQ(parsedAs<GenerateOptions>({"generate", "--out=🎲"}).out, path(u8"🎲"));
}

}  // namespace
}  // namespace zarvelcli

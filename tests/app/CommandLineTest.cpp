// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "cli/RunProgram.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace {

using app::CommandLine;
using Request = CommandLine::Request;

struct LineCase {
  const char* name;
  QStringList arguments;
  Request request;
  QStringList files;
  QString refused;
  QString language = {};
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ParseCommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(ParseCommandLine, DecidesWhatTheProgramDoes) {
  const LineCase& c = GetParam();
  const CommandLine line = app::parseCommandLine(c.arguments);
  EXPECT_EQ(line.request, c.request);
  EXPECT_EQ(line.files, c.files);
  EXPECT_EQ(line.refused, c.refused);
  EXPECT_EQ(line.language, c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCommandLine,
    testing::Values(
        LineCase{"Nothing", {}, Request::Edit, {}, {}},
        LineCase{"AFile", {"my.wsc"}, Request::Edit, {"my.wsc"}, {}},
        LineCase{"FilesInTheirOrder", {"b.wsc", "a.wsc"}, Request::Edit, {"b.wsc", "a.wsc"}, {}},
        LineCase{"EmptyWordIsAName", {""}, Request::Edit, {""}, {}},
        LineCase{"LoneDashIsAName", {"-"}, Request::Edit, {"-"}, {}},
        LineCase{"Help", {"--help"}, Request::Help, {}, {}},
        LineCase{"Language", {"--language", "de", "my.wsc"}, Request::Edit, {"my.wsc"}, {}, "de"},
        LineCase{"LanguageJoined", {"--language=pl"}, Request::Edit, {}, {}, "pl"},
        LineCase{"LanguageTakesAWordLikeAName", {"--language", "-x"}, Request::Edit, {}, {}, "-x"},
        LineCase{
            "LanguageWithoutCode", {"my.wsc", "--language"}, Request::Refuse, {}, "--language"},
        LineCase{"LanguageEmpty", {"--language="}, Request::Refuse, {}, "--language="},
        LineCase{"LanguageAfterEndOfOptions",
                 {"--", "--language", "de"},
                 Request::Edit,
                 {"--language", "de"},
                 {}},
        LineCase{"ShortHelp", {"-h"}, Request::Help, {}, {}},
        LineCase{"Version", {"--version"}, Request::Version, {}, {}},
        LineCase{"HelpAfterAFile", {"my.wsc", "--help"}, Request::Help, {}, {}},
        LineCase{"FirstRequestDecides", {"--version", "--help"}, Request::Version, {}, {}},
        LineCase{"HelpBeforeAnUnknownOption", {"--help", "--nope"}, Request::Help, {}, {}},
        LineCase{"UnknownOptionBeforeHelp", {"--nope", "--help"}, Request::Refuse, {}, "--nope"},
        LineCase{"UnknownShortOption", {"my.wsc", "-x"}, Request::Refuse, {}, "-x"},
        LineCase{"HelpWithAValue", {"--help=all"}, Request::Refuse, {}, "--help=all"},
        LineCase{"VersionSpelledShort", {"-version"}, Request::Refuse, {}, "-version"},
        LineCase{
            "OptionOfTheToolkit", {"-platform", "offscreen"}, Request::Refuse, {}, "-platform"},
        LineCase{"DoubleDashEndsOptions", {"--", "-x.wsc"}, Request::Edit, {"-x.wsc"}, {}},
        LineCase{"RequestsAfterDoubleDashAreNames",
                 {"--", "--help", "--"},
                 Request::Edit,
                 {"--help", "--"},
                 {}},
        LineCase{"NameBeforeDoubleDash",
                 {"a.wsc", "--", "-b.wsc"},
                 Request::Edit,
                 {"a.wsc", "-b.wsc"},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerOf, HelpAndVersionGoToStandardOutputAndSucceed) {
  const app::Answer help = app::answerOf({Request::Help, {}, {}, {}});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("Usage: zarvel [FILE]\n", 0), 0u) << help.out;
  for (const char* option : {"--help", "--version", "-h", "--  "}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }

  const app::Answer version = app::answerOf({Request::Version, {}, {}, {}});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(version.out, "Zarvel " ZARVEL_VERSION "\n");
}

TEST(AnswerOf, RefusalNamesTheOptionOnStandardErrorWithUsageExitCode) {
  const app::Answer refused = app::answerOf({Request::Refuse, {}, "--foo", {}});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "zarvel: unknown option '--foo'\nTry 'zarvel --help' for more information.\n");
}

#ifndef _WIN32
TEST(AnswerOf, RefusedOptionIsToldBackByteForByte) {
  std::string program = "zarvel", word = "--caf\xE9";
  char* argv[] = {program.data(), word.data()};
  const CommandLine line = app::parseCommandLine(platform::programArguments(2, argv));
  ASSERT_EQ(line.request, Request::Refuse);
  EXPECT_NE(app::answerOf(line).err.find("'--caf\xE9'"), std::string::npos);
}
#endif

// The built editor: without a display platform any window would end it with an error, so a
// clean exit shows it answered before one was made.
TEST(EditorProgram, AnswersTheCommandLineWithoutAWindow) {
  const QByteArray platformBefore = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", "no-such-platform");
  testsupport::TempDir dir;
  const auto run = [&dir](const std::string& argument) {
    return testsupport::runProgram(ZARVEL_PATH, "zarvel", {argument}, dir.path(), dir.path());
  };
  const auto help = run("--help");
  const auto version = run("--version");
  const auto nope = run("--nope");
  qputenv("QT_QPA_PLATFORM", platformBefore);

  const app::Answer expectedHelp = app::answerOf({Request::Help, {}, {}, {}});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, expectedHelp.out);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "Zarvel " ZARVEL_VERSION "\n");
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(nope.exitCode, 2);
  EXPECT_EQ(nope.out, "");
  EXPECT_EQ(nope.err, app::answerOf({Request::Refuse, {}, "--nope", {}}).err);
}

}  // namespace

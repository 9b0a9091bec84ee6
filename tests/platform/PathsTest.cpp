// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Paths.h"

namespace {

struct PathsCase {
  const char* name;
  const char* folder;
  // In '/' form; compared in the platform's own form.
  const char* schemes;
  const char* game;
  const char* mirkolt;
  const char* duskwin;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the struct. A failing case is then shown by its name instead of as a dump of the struct's bytes.
void PrintTo(const PathsCase& c, std::ostream* os) { *os << c.name; }

class BuildPaths : public testing::TestWithParam<PathsCase> {};

// The rows pin down how the join treats the folder's end: "/games/WA" and "/games/WA/" must give
// the same four paths, and "/" must give "/WA.exe", not "//WA.exe".
TEST_P(BuildPaths, AppendsEachTailOnceInNativeForm) {
  const PathsCase& c = GetParam();
  const platform::SchemePaths paths = platform::buildPaths(QString::fromUtf8(c.folder));
  // Turns '/' into '\' on Windows and changes nothing elsewhere, so a single table of expectations
  // serves each platform.
  const auto native = [](const char* p) { return QDir::toNativeSeparators(QString::fromUtf8(p)); };
  EXPECT_EQ(paths.schemesFolder, native(c.schemes));
  EXPECT_EQ(paths.gamePath, native(c.game));
  EXPECT_EQ(paths.mirkoltPath, native(c.mirkolt));
  EXPECT_EQ(paths.duskwinPath, native(c.duskwin));
  EXPECT_TRUE(paths.schemesFolder.endsWith(QDir::separator()));
}

// The last argument makes the row's name part of the test's name, so names must be unique within
// the table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, BuildPaths,
    testing::Values(PathsCase{"Plain", "/games/WA", "/games/WA/User/Schemes/", "/games/WA/WA.exe",
                              "/games/WA/#Mirkolt.exe", "/games/WA/_src_Duskwin/duskwin.exe"},
                    PathsCase{"TrailingSeparator", "/games/WA/", "/games/WA/User/Schemes/",
                              "/games/WA/WA.exe", "/games/WA/#Mirkolt.exe",
                              "/games/WA/_src_Duskwin/duskwin.exe"},
                    PathsCase{"Root", "/", "/User/Schemes/", "/WA.exe", "/#Mirkolt.exe",
                              "/_src_Duskwin/duskwin.exe"},
                    PathsCase{"SpacesAndHash", "/my games/W#A 3.8",
                              "/my games/W#A 3.8/User/Schemes/", "/my games/W#A 3.8/WA.exe",
                              "/my games/W#A 3.8/#Mirkolt.exe",
                              "/my games/W#A 3.8/_src_Duskwin/duskwin.exe"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NamePartCase {
  const char* name;
  const char* path;
  const char* expected;
  // Null and "" mean different things here: null falls back to `expected`, while "" is itself the
  // expected result, as in EndsWithBackslash.
  const char* onWindows;  // nullptr: as expected
};

void PrintTo(const NamePartCase& c, std::ostream* os) { *os << c.name; }

class FileNamePart : public testing::TestWithParam<NamePartCase> {};

// Windows separates with either slash; elsewhere a backslash is a character of the name.
TEST_P(FileNamePart, TakesWhatFollowsTheLastSeparator) {
  const NamePartCase& c = GetParam();
#ifdef Q_OS_WIN
  // Tests the pointer, not the text, so that an empty Windows expectation is still used.
  const char* expected = c.onWindows ? c.onWindows : c.expected;
#else
  const char* expected = c.expected;
#endif
  EXPECT_EQ(platform::fileNamePart(QString::fromUtf8(c.path)), QString::fromUtf8(expected));
}

// In `/x/y\z.wsc` the last '/' stands before the y, which leaves `y\z.wsc`; where '\' separates
// too, it comes later and leaves only `z.wsc`. A path that ends in a separator has an empty name
// part.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileNamePart,
    testing::Values(NamePartCase{"Backslashes", R"(C:\WA\User\Schemes\a.wsc)",
                                 R"(C:\WA\User\Schemes\a.wsc)", "a.wsc"},
                    NamePartCase{"Slashes", "/home/u/WA/User/Schemes/b c.wsc", "b c.wsc", nullptr},
                    NamePartCase{"MixedLastIsBackslash", R"(/x/y\z.wsc)", R"(y\z.wsc)", "z.wsc"},
                    NamePartCase{"MixedLastIsSlash", R"(C:\x/y.wsc)", "y.wsc", nullptr},
                    NamePartCase{"NoSeparator", "plain.wsc", "plain.wsc", nullptr},
                    NamePartCase{"EndsWithSeparator", "/a/b/", "", nullptr},
                    NamePartCase{"EndsWithBackslash", R"(/a/b\)", R"(b\)", ""},
                    NamePartCase{"Empty", "", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
  const char* name;
  const char* url;
  std::optional<std::string> path;  // the bytes the file system gets; none: no local file
  const char* readable;             // the name part as shown
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LocalFileOf : public testing::TestWithParam<LinkCase> {};

// A file manager sends a name's own bytes, whatever they are: they must reach the file
// system unchanged, and the name must still read as text.
TEST_P(LocalFileOf, KeepsTheNamesBytesAndReadsAsText) {
  const LinkCase& c = GetParam();
  const std::optional<QString> path = platform::localFileOf(QUrl::fromEncoded(c.url));
  // Must be an ASSERT: if only one side had a value, the code below would either dereference an
  // empty optional or skip the mismatch.
  ASSERT_EQ(path.has_value(), c.path.has_value());
  // Both sides are empty here, so the row is done; its `readable` is never looked at.
  if (!path) return;
#ifdef Q_OS_WIN
  // The row's bytes are UTF-8. Going through u8string makes the path decode them as such; a plain
  // std::string would be read in the system's narrow encoding.
  EXPECT_EQ(platform::toFsPath(*path),
            std::filesystem::path(std::u8string(c.path->begin(), c.path->end())));
#else
  // Compares the raw strings. Comparing two path objects would go element by element and let
  // differences such as a doubled slash pass.
  EXPECT_EQ(platform::toFsPath(*path).native(), *c.path);
#endif
  EXPECT_EQ(platform::readableName(platform::fileNamePart(*path)), QString::fromUtf8(c.readable));
}

#ifndef Q_OS_WIN
// Broken UTF-8 shows one U+FFFD for each byte, not one for each sequence: C0 AF gives two, ED B2
// 80 three, F4 90 80 80 four. The newline is replaced as well, while the backslash stays. A host
// in a file link becomes the start of a "//server/..." path, but other schemes yield no path.
INSTANTIATE_TEST_SUITE_P(
    Links, LocalFileOf,
    testing::Values(
        LinkCase{"Utf8", "file:///tmp/caf%C3%A9.wsc", "/tmp/caf\xC3\xA9.wsc", "caf\u00E9.wsc"},
        LinkCase{"Latin1", "file:///tmp/caf%E9.wsc", "/tmp/caf\xE9.wsc", "caf\uFFFD.wsc"},
        LinkCase{"FourByteCharacter", "file:///s/%F0%9F%98%80.wsc", "/s/\xF0\x9F\x98\x80.wsc",
                 "\U0001F600.wsc"},
        LinkCase{"Overlong", "file:///s/%C0%AF.wsc", "/s/\xC0\xAF.wsc", "\uFFFD\uFFFD.wsc"},
        LinkCase{"EncodedSurrogate", "file:///s/%ED%B2%80.wsc", "/s/\xED\xB2\x80.wsc",
                 "\uFFFD\uFFFD\uFFFD.wsc"},
        LinkCase{"CutShort", "file:///s/%E2%82.wsc", "/s/\xE2\x82.wsc", "\uFFFD\uFFFD.wsc"},
        LinkCase{"BeyondUnicode", "file:///s/%F4%90%80%80", "/s/\xF4\x90\x80\x80",
                 "\uFFFD\uFFFD\uFFFD\uFFFD"},
        LinkCase{"SpaceBackslashNewline", "file:///s/a%20b%5Cc%0Ad.wsc", "/s/a b\\c\nd.wsc",
                 "a b\\c\uFFFDd.wsc"},
        LinkCase{"OtherHost", "file://server/share/x.wsc", "//server/share/x.wsc", "x.wsc"},
        LinkCase{"WebPage", "https://example.com/x.wsc", std::nullopt, ""},
        LinkCase{"FtpFile", "ftp://example.com/pub/x.wsc", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });
#else
INSTANTIATE_TEST_SUITE_P(
    Links, LocalFileOf,
    testing::Values(LinkCase{"BeyondTheCodePage", "file:///C:/WA/%CE%A9%20%D0%B6%20%E4%B8%AD.wsc",
                             "C:/WA/\xCE\xA9 \xD0\xB6 \xE4\xB8\xAD.wsc",
                             "\u03A9 \u0436 \u4E2D.wsc"},
                    LinkCase{"WebPage", "https://example.com/x.wsc", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

#ifndef Q_OS_WIN
// "zarvel caf\xE9.wsc" from a shell: each argument reaches the file system as the bytes typed.
TEST(ProgramArguments, KeepEveryByteAfterTheProgramsName) {
  // The first word stands for the program's name and is dropped, so five words must give four
  // arguments. The others mix valid UTF-8, a lone E9 byte, an encoded surrogate beside a space,
  // and an empty argument.
  const std::vector<std::string> words{"/games/zarvel", "caf\xC3\xA9.wsc", "caf\xE9.wsc",
                                       "/s/\xED\xB2\x80 x.wsc", ""};
  std::vector<char*> argv;
  // The pointers borrow the strings' own storage, so `words` must outlive `argv` and stay
  // unchanged. The const_cast only fits the char** parameter; the text must not be written through
  // it.
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));

  const QStringList arguments =
      platform::programArguments(static_cast<int>(argv.size()), argv.data());

  // Stops the test on a wrong count, which keeps the index i + 1 below inside `words`.
  ASSERT_EQ(arguments.size(), static_cast<qsizetype>(words.size() - 1));
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    EXPECT_EQ(platform::toFsPath(arguments[i]).native(), words[static_cast<std::size_t>(i) + 1]);
  }
  // The loop proves only that bytes survive the round trip; this also requires valid UTF-8 to
  // arrive as ordinary text.
  EXPECT_EQ(arguments[0], QStringLiteral("caf\u00E9.wsc"));
}
// Runs the test's body in `folder`, going back to where it was afterwards.
class InFolder {
 public:
  // The old folder is saved in the initializer list, before the body changes it. The current
  // folder belongs to the whole process, so tests running on other threads would see the change
  // too.
  explicit InFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(previous_); }
  // A copy would switch the folder back a second time, at the end of its own life.
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// `cd dir$'\xff'; zarvel plain.wsc` and `zarvel $'a\xff.wsc'`: the name handed on is the
// file's own, byte for byte, as the absolute name given on the command line would be.
TEST(AbsoluteFilePath, KeepsEveryByteOfTheFolderAndTheName) {
  // Declared before `inside` so that it is destroyed after it: the process leaves the folder
  // before the temporary directory is removed.
  const QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const std::string folder = QFile::encodeName(base.path()).toStdString() + "/dir\xff";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const InFolder inside(folder);

  // No "sub" is ever created, so "./sub/../" has to be resolved from the text alone, without
  // asking the file system.
  for (const std::string name : {"plain.wsc", "a\xff.wsc", "./sub/../caf\xE9.wsc"}) {
    std::vector<char*> argv{const_cast<char*>("zarvel"), const_cast<char*>(name.c_str())};
    const QString argument = platform::programArguments(2, argv.data()).front();
    const QString absolute = platform::absoluteFilePath(argument);
    // What follows the last '/': for "./sub/../caf\xE9.wsc" that slash is at index 8, so the leaf
    // starts at 9. Names without a slash are taken whole.
    const std::string leaf =
        name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    EXPECT_EQ(platform::toFsPath(absolute).native(), folder + "/" + leaf) << name;
  }
}

// Names that are text come out as Qt's own absoluteFilePath makes them.
TEST(AbsoluteFilePath, AgreesWithQtForNamesThatAreText) {
  const QTemporaryDir base;
  ASSERT_TRUE(base.isValid());
  const InFolder inside(QFile::encodeName(base.path()).toStdString());
  // Both sides are worked out inside the same current folder, which relative names depend on. The
  // list covers dots, doubled and trailing slashes, absolute names, the root and the parent; none
  // of the files need exist.
  for (const QString& name :
       {QStringLiteral("plain.wsc"), QStringLiteral("caf\u00E9.wsc"), QStringLiteral("."),
        QStringLiteral("./a/../b.wsc"), QStringLiteral("sub/"), QStringLiteral("a//b.wsc"),
        QStringLiteral("/abs/./x/../y.wsc"), QStringLiteral("/"), QStringLiteral("..")}) {
    EXPECT_EQ(platform::absoluteFilePath(name), QFileInfo(name).absoluteFilePath())
        << name.toStdString();
  }
}
#endif

TEST(ReadableName, ControlCharactersAndLoneHalvesShowAsReplacements) {
  const QChar lone(0xD800);
  EXPECT_EQ(platform::readableName(QStringLiteral("my scheme.wsc")), "my scheme.wsc");
  // U+2028 and U+2029 are separators rather than control characters, yet they must be replaced as
  // well, since they too can break a line.
  EXPECT_EQ(platform::readableName(QStringLiteral("a\tb\rc\u2028d\u2029e\u0085f.wsc")),
            QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf.wsc"));
  EXPECT_EQ(platform::readableName(QStringLiteral("x") + lone + QStringLiteral("y")),
            QStringLiteral("x\uFFFDy"));
  // This character is stored as two halves, D83D and DE00. A proper pair must pass untouched, so
  // halves cannot be judged one at a time.
  EXPECT_EQ(platform::readableName(QStringLiteral("\U0001F600")), QStringLiteral("\U0001F600"));
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>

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

void PrintTo(const PathsCase& c, std::ostream* os) { *os << c.name; }

class BuildPaths : public testing::TestWithParam<PathsCase> {};

TEST_P(BuildPaths, AppendsEachTailOnceInNativeForm) {
  const PathsCase& c = GetParam();
  const platform::SchemePaths paths = platform::buildPaths(QString::fromUtf8(c.folder));
  const auto native = [](const char* p) { return QDir::toNativeSeparators(QString::fromUtf8(p)); };
  EXPECT_EQ(paths.schemesFolder, native(c.schemes));
  EXPECT_EQ(paths.gamePath, native(c.game));
  EXPECT_EQ(paths.mirkoltPath, native(c.mirkolt));
  EXPECT_EQ(paths.duskwinPath, native(c.duskwin));
  EXPECT_TRUE(paths.schemesFolder.endsWith(QDir::separator()));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BuildPaths,
    testing::Values(
        PathsCase{"Plain", "/games/WA", "/games/WA/User/Schemes/", "/games/WA/WA.exe",
                  "/games/WA/#Mirkolt.exe", "/games/WA/_src_Duskwin/duskwin.exe"},
        PathsCase{"TrailingSeparator", "/games/WA/", "/games/WA/User/Schemes/",
                  "/games/WA/WA.exe", "/games/WA/#Mirkolt.exe",
                  "/games/WA/_src_Duskwin/duskwin.exe"},
        PathsCase{"Root", "/", "/User/Schemes/", "/WA.exe", "/#Mirkolt.exe",
                  "/_src_Duskwin/duskwin.exe"},
        PathsCase{"SpacesAndHash", "/my games/W#A 3.8", "/my games/W#A 3.8/User/Schemes/",
                  "/my games/W#A 3.8/WA.exe", "/my games/W#A 3.8/#Mirkolt.exe",
                  "/my games/W#A 3.8/_src_Duskwin/duskwin.exe"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NamePartCase {
  const char* name;
  const char* path;
  const char* expected;
};

void PrintTo(const NamePartCase& c, std::ostream* os) { *os << c.name; }

class FileNamePart : public testing::TestWithParam<NamePartCase> {};

TEST_P(FileNamePart, TakesWhatFollowsTheLastSeparator) {
  EXPECT_EQ(platform::fileNamePart(QString::fromUtf8(GetParam().path)),
            QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileNamePart,
    testing::Values(NamePartCase{"Backslashes", R"(C:\WA\User\Schemes\a.wsc)", "a.wsc"},
                    NamePartCase{"Slashes", "/home/u/WA/User/Schemes/b c.wsc", "b c.wsc"},
                    NamePartCase{"MixedLastIsBackslash", R"(/x/y\z.wsc)", "z.wsc"},
                    NamePartCase{"MixedLastIsSlash", R"(C:\x/y.wsc)", "y.wsc"},
                    NamePartCase{"NoSeparator", "plain.wsc", "plain.wsc"},
                    NamePartCase{"EndsWithSeparator", "/a/b/", ""},
                    NamePartCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "cli/ProgramFolder.h"
#include "support/TempDir.h"

namespace zarvelcli {
namespace {

namespace fs = std::filesystem;

class ProgramFolder : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "game");
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "game" / "zarvel-cli") << "#!/bin/sh\n";
    ::chmod((dir / "game" / "zarvel-cli").c_str(), 0755);
    std::ofstream(dir / "elsewhere" / "zarvel-cli") << "not runnable\n";
    fs::create_symlink(dir / "game" / "zarvel-cli", dir / "self");
  }
  fs::path game() const { return fs::canonical(dir / "game"); }
  testsupport::TempDir dir;
};

TEST_F(ProgramFolder, KernelLinkComesFirst) {
  EXPECT_EQ(programFolder("/somewhere/else/zarvel-cli", dir / "self"), dir / "game");
}

TEST_F(ProgramFolder, ArgumentWithASlashIsAPath) {
  EXPECT_EQ(programFolder((dir / "game" / "zarvel-cli").string(), dir / "no link"), game());
  EXPECT_EQ(programFolder((dir / "game" / ".." / "game" / "zarvel-cli").string(), dir / "no link"),
            game());
}

TEST_F(ProgramFolder, BareNameIsLookedUpInTheSearchPath) {
  // The first folder holds a file of that name that cannot be run: it is passed over.
  const std::string searchPath = (dir / "elsewhere").string() + ":" + (dir / "game").string();
  EXPECT_EQ(programFolder("zarvel-cli", dir / "no link", searchPath), game());
}

TEST_F(ProgramFolder, NotFoundFallsBackToTheCurrentFolder) {
  EXPECT_EQ(programFolder("zarvel-cli", dir / "no link", (dir / "elsewhere").string()),
            fs::current_path());
}

}  // namespace
}  // namespace zarvelcli

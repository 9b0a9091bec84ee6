#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

// The built program, as a shell would start it; its output goes to files in dir.
int runProgram(const std::string& arguments, const testsupport::TempDir& dir) {
  const std::string command = std::string("'") + ZARVEL_CLI_PATH + "' " + arguments + " >'" +
                              (dir / "stdout").string() + "' 2>'" + (dir / "stderr").string() + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, GeneratesIntoAFolderAndReportsBadArguments) {
  testsupport::TempDir dir;
  const auto out = dir / "out";
  std::filesystem::create_directory(out);

  EXPECT_EQ(runProgram("generate --count 4 --seed 11 --out '" + out.string() + "'", dir), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out),
                          std::filesystem::directory_iterator()),
            4);
  EXPECT_EQ(std::filesystem::file_size(dir / "stderr"), 0u);

  EXPECT_EQ(runProgram("generate --seed -1", dir), 2);
  EXPECT_EQ(std::filesystem::file_size(dir / "stdout"), 0u);
  EXPECT_GT(std::filesystem::file_size(dir / "stderr"), 0u);

  EXPECT_EQ(runProgram("fingerprint '" + (dir / "missing.wsc").string() + "'", dir), 1);
  EXPECT_EQ(std::filesystem::file_size(dir / "stdout"), 0u);
}

TEST(Binary, DefaultFolderSitsBesideTheProgram) {
  // A copy of the program in a game folder of its own writes into that folder's User/Schemes,
  // wherever it is started from.
  testsupport::TempDir dir;
  const auto game = dir / "game";
  std::filesystem::create_directories(game / "User" / "Schemes");
  std::filesystem::copy_file(ZARVEL_CLI_PATH, game / "zarvel-cli");

  const std::string command =
      "cd / && '" + (game / "zarvel-cli").string() + "' generate --seed 8 --mode N >/dev/null";
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);

  const auto schemes = game / "User" / "Schemes";
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(schemes),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(
      std::filesystem::directory_iterator(schemes)->path().filename().string().rfind("~N_", 0), 0u);
}

}  // namespace

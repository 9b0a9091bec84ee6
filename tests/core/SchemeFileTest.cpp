#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/SchemeFile.h"
#include "support/TempDir.h"

namespace modSchemes {
namespace {

using Bytes = std::vector<std::uint8_t>;

// size bytes of a recognisable pattern behind the given head.
Bytes image(std::size_t size, const std::string& signature = "SCHM", std::uint8_t version = 2) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (std::size_t i = 0; i < signature.size() && i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(signature[i]);
  }
  if (size > 4) bytes[4] = version;
  return bytes;
}

void writeRaw(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes readRaw(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SchemeRecord patternRecord() {
  SchemeRecord record;
  const Bytes bytes = image(kSchemeSize);
  std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
  return record;
}

struct ImageRow {
  const char* name;
  Bytes bytes;
  ReadError error;
};

class AcceptanceTest : public testing::TestWithParam<ImageRow> {};

TEST_P(AcceptanceTest, JudgesTheWholeImage) {
  const auto& row = GetParam();
  const ReadResult result = parseSchemeImage(row.bytes);
  EXPECT_EQ(result.error, row.error);
  ASSERT_EQ(result.record.has_value(), row.error == ReadError::None);
  if (!result.record) return;
  // The file's bytes come over unchanged, the version byte included; the rest stays 0.
  for (std::size_t i = 0; i < kSchemeSize; ++i) {
    EXPECT_EQ((*result.record)[i], i < row.bytes.size() ? row.bytes[i] : 0) << "offset " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Images, AcceptanceTest,
    testing::Values(ImageRow{"version2", image(297), ReadError::None},
                    ImageRow{"version1_padded", image(221, "SCHM", 1), ReadError::None},
                    ImageRow{"short_file_with_version2", image(221, "SCHM", 2), ReadError::None},
                    ImageRow{"long_file_with_version1", image(297, "SCHM", 1), ReadError::None},
                    ImageRow{"empty", image(0), ReadError::WrongLength},
                    ImageRow{"length_220", image(220), ReadError::WrongLength},
                    ImageRow{"length_222", image(222), ReadError::WrongLength},
                    ImageRow{"length_296", image(296), ReadError::WrongLength},
                    ImageRow{"length_298", image(298), ReadError::WrongLength},
                    ImageRow{"length_before_signature", image(298, "XXXX"), ReadError::WrongLength},
                    ImageRow{"lower_case_signature", image(297, "schm"), ReadError::BadSignature},
                    ImageRow{"fourth_letter_N", image(297, "SCHN"), ReadError::BadSignature},
                    ImageRow{"signature_before_version", image(297, "SCHX", 9),
                             ReadError::BadSignature},
                    ImageRow{"version0", image(297, "SCHM", 0), ReadError::BadVersion},
                    ImageRow{"version3", image(221, "SCHM", 3), ReadError::BadVersion},
                    ImageRow{"version255", image(297, "SCHM", 255), ReadError::BadVersion}),
    [](const auto& info) { return std::string(info.param.name); });

class ReadSchemeFileTest : public testing::Test {
 protected:
  testsupport::TempDir dir;
};

TEST_F(ReadSchemeFileTest, RegularFilesOfBothVersions) {
  writeRaw(dir / "v2.wsc", image(297));
  writeRaw(dir / "v1.txt", image(221, "SCHM", 1));
  std::filesystem::create_symlink(dir / "v2.wsc", dir / "link.wsc");

  for (const char* name : {"v2.wsc", "link.wsc"}) {
    const ReadResult v2 = readSchemeFile(dir / name);
    ASSERT_TRUE(v2.record) << name;
    EXPECT_EQ(v2.record->bytes, patternRecord().bytes) << name;
  }

  const ReadResult v1 = readSchemeFile(dir / "v1.txt");
  ASSERT_TRUE(v1.record);
  EXPECT_EQ((*v1.record)[Field::Version], 1);
  EXPECT_EQ((*v1.record)[220], image(221)[220]);
  for (std::size_t i = kVersion1Size; i < kSchemeSize; ++i) EXPECT_EQ((*v1.record)[i], 0);
}

TEST_F(ReadSchemeFileTest, BadContentIsJudgedLikeAnImage) {
  writeRaw(dir / "empty.wsc", {});
  writeRaw(dir / "lower.wsc", image(297, "schm"));
  EXPECT_EQ(readSchemeFile(dir / "empty.wsc").error, ReadError::WrongLength);
  EXPECT_EQ(readSchemeFile(dir / "lower.wsc").error, ReadError::BadSignature);
}

TEST_F(ReadSchemeFileTest, HugeSparseFileIsTooLong) {
  const auto path = dir / "huge.wsc";
  writeRaw(path, image(297));
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
  const ReadResult result = readSchemeFile(path);
  EXPECT_EQ(result.error, ReadError::WrongLength);
  EXPECT_FALSE(result.record);
}

TEST_F(ReadSchemeFileTest, SpecialFilesAreNotRead) {
  std::filesystem::create_directory(dir / "folder.wsc");

  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (dir / "socket.wsc").string();
  ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  struct Row {
    const char* name;
    std::filesystem::path path;
  };
  for (const Row& row : {Row{"folder", dir / "folder.wsc"}, Row{"socket", dir / "socket.wsc"},
                         Row{"device", "/dev/null"}, Row{"terminal device", "/dev/tty"}}) {
    const ReadResult result = readSchemeFile(row.path);
    EXPECT_EQ(result.error, ReadError::NotRegularFile) << row.name;
    EXPECT_FALSE(result.record) << row.name;
  }
  ::close(sock);
}

// Opening a named pipe for reading waits for a writer unless told not to: the read must
// come back on its own. Should it hang, a writer is opened to set it free, so that the
// fault shows as a failure, not as a hung run.
TEST_F(ReadSchemeFileTest, NamedPipeDoesNotBlock) {
  const auto pipe = dir / "pipe.wsc";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::promise<ReadError> done;
  auto answer = done.get_future();
  std::thread reader([&] { done.set_value(readSchemeFile(pipe).error); });

  const bool returned = answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!returned) {
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  reader.join();
  EXPECT_TRUE(returned) << "reading a named pipe blocked";
  EXPECT_EQ(answer.get(), ReadError::NotRegularFile);
}

TEST_F(ReadSchemeFileTest, MissingFileSaysWhy) {
  const ReadResult result = readSchemeFile(dir / "nothing here.wsc");
  EXPECT_EQ(result.error, ReadError::NotRegularFile);
  EXPECT_EQ(result.detail, std::strerror(ENOENT));
}

// A regular file whose read fails: the kernel refuses to read address 0 of its own memory.
TEST_F(ReadSchemeFileTest, FailedReadGivesThePlatformsWords) {
  const ReadResult result = readSchemeFile("/proc/self/mem");
  EXPECT_EQ(result.error, ReadError::CannotRead);
  EXPECT_EQ(result.detail, std::strerror(EIO));
}

class WriteSchemeFileTest : public testing::TestWithParam<Durability> {
 protected:
  testsupport::TempDir dir;
};

TEST_P(WriteSchemeFileTest, NewFileHasTheRecordAndNormalPermissions) {
  const mode_t previous = ::umask(027);
  const WriteResult result = writeSchemeFile(dir / "new.wsc", patternRecord(), GetParam());
  ::umask(previous);

  ASSERT_TRUE(result) << result.error;
  EXPECT_FALSE(result.replaced);
  EXPECT_EQ(readRaw(dir / "new.wsc"), image(kSchemeSize));
  struct stat info {};
  ASSERT_EQ(::stat((dir / "new.wsc").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"new.wsc"});
}

TEST_P(WriteSchemeFileTest, ReplacingKeepsTheModeAndTruncates) {
  const auto path = dir / "old.wsc";
  writeRaw(path, Bytes(1000, 0xAB));
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);

  const WriteResult result = writeSchemeFile(path, patternRecord(), GetParam());

  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.replaced);
  EXPECT_EQ(readRaw(path).size(), kSchemeSize);
  EXPECT_EQ(readSchemeFile(path).record, patternRecord());
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"old.wsc"});
}

TEST_P(WriteSchemeFileTest, ReplacingThroughALinkKeepsTheLink) {
  writeRaw(dir / "real.wsc", Bytes(10, 1));
  std::filesystem::create_symlink("real.wsc", dir / "link.wsc");

  const WriteResult result = writeSchemeFile(dir / "link.wsc", patternRecord(), GetParam());

  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.replaced);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.wsc"));
  EXPECT_EQ(readSchemeFile(dir / "real.wsc").record, patternRecord());
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"link.wsc", "real.wsc"}));
}

INSTANTIATE_TEST_SUITE_P(Durabilities, WriteSchemeFileTest,
                         testing::Values(Durability::Flushed, Durability::Fast),
                         [](const auto& info) {
                           return std::string(info.param == Durability::Flushed ? "Flushed"
                                                                                : "Fast");
                         });

struct WriteFailureRow {
  const char* name;
  std::string target;  // relative to the test folder
  int error;           // whose platform text is expected
};

class WriteFailureTest : public testing::TestWithParam<WriteFailureRow> {
 protected:
  testsupport::TempDir dir;
};

TEST_P(WriteFailureTest, FailsWithoutLeavingAnything) {
  const auto& row = GetParam();
  std::filesystem::create_directory(dir / "folder.wsc");
  writeRaw(dir / "folder.wsc" / "inside.wsc", image(297));
  writeRaw(dir / "plain.wsc", image(297));
  ASSERT_EQ(::mkfifo((dir / "pipe.wsc").c_str(), 0644), 0);
  const auto before = dir.names();

  const WriteResult result =
      writeSchemeFile(dir.path() / row.target, patternRecord(), Durability::Flushed);

  EXPECT_FALSE(result);
  EXPECT_FALSE(result.error.empty());
  if (row.error != 0) {
    EXPECT_EQ(result.error, std::strerror(row.error));
  }
  EXPECT_EQ(dir.names(), before);
  EXPECT_EQ(readRaw(dir / "plain.wsc"), image(297));
  EXPECT_EQ(readRaw(dir / "folder.wsc" / "inside.wsc"), image(297));
  EXPECT_EQ(std::filesystem::directory_iterator(dir / "folder.wsc")->path().filename(),
            "inside.wsc");
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.wsc"));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WriteFailureTest,
    testing::Values(WriteFailureRow{"missing_parent", "no such folder/a.wsc", ENOENT},
                    WriteFailureRow{"existing_folder", "folder.wsc", EISDIR},
                    WriteFailureRow{"trailing_separator", "new.wsc/", EISDIR},
                    WriteFailureRow{"file_as_folder", "plain.wsc/a.wsc", ENOTDIR},
                    WriteFailureRow{"named_pipe", "pipe.wsc", 0},
                    WriteFailureRow{"name_too_long", std::string(300, 'x') + ".wsc", ENAMETOOLONG}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk: the write of the new content fails, and the old file must come through
// byte for byte with no temporary file left beside it.
TEST(WriteSchemeFileFullDisk, OldFileSurvives) {
  testsupport::TempDir dir;
  const auto mountPoint = dir / "disk";
  std::filesystem::create_directory(mountPoint);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
  }
  struct Unmount {
    std::filesystem::path path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{mountPoint};

  const auto target = mountPoint / "old.wsc";
  const Bytes old = image(297, "SCHM", 1);
  writeRaw(target, old);
  {
    std::ofstream filler(mountPoint / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    for (int i = 0; i < 64 && filler.write(block.data(), 4096) && filler.flush(); ++i) {
    }
  }
  const auto before = std::vector<std::string>{"filler", "old.wsc"};

  const WriteResult result = writeSchemeFile(target, patternRecord(), Durability::Fast);

  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, std::strerror(ENOSPC));
  EXPECT_EQ(readRaw(target), old);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(mountPoint)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, before);
}

}  // namespace
}  // namespace modSchemes

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>

#include "core/WindowsError.h"
#else
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "core/FileNames.h"
#include "core/SchemeFile.h"
#include "core/SchemeFolder.h"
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

// A name from UTF-8 source text, the same on every system.
std::filesystem::path fromUtf8(const char* name) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(name)));
}

// The name as wide text, as Windows holds it (UTF-32 where wchar_t is that wide). The rows
// are well-formed UTF-8.
std::wstring wideName(const char* name) {
#ifdef _WIN32
  return fromUtf8(name).native();
#else
  std::wstring wide;
  for (const auto* at = reinterpret_cast<const unsigned char*>(name); *at != 0;) {
    const int length = *at < 0x80 ? 1 : *at < 0xE0 ? 2 : *at < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? *at : *at & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (at[k] & 0x3F);
    wide.push_back(static_cast<wchar_t>(code));
    at += length;
  }
  return wide;
#endif
}

// Joined as text: on Windows, "a:b" after "/" would be taken for a drive.
std::filesystem::path inside(const std::filesystem::path& folder, const char* name) {
  return folder.native() + std::filesystem::path::preferred_separator + fromUtf8(name).native();
}

#ifdef _WIN32
// Opened without sharing, as an editor or a scanner might.
HANDLE holdOpen(const std::filesystem::path& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

DWORD attributesOf(const std::filesystem::path& path) { return GetFileAttributesW(path.c_str()); }
#endif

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
  std::vector<std::string> names = {"v2.wsc"};
#ifndef _WIN32
  // Windows lets only privileged users make symbolic links.
  std::filesystem::create_symlink(dir / "v2.wsc", dir / "link.wsc");
  names.push_back("link.wsc");
#endif

  for (const auto& name : names) {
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

// A NUL would end the name early for the system: "a.wsc\0x" must not read "a.wsc".
TEST_F(ReadSchemeFileTest, NameWithANulReadsNothing) {
  writeRaw(dir / "a.wsc", image(297));
  auto name = (dir / "a.wsc").native();
  name.push_back(0);
  name.push_back('x');
  EXPECT_EQ(readSchemeFile(std::filesystem::path(name)).error, ReadError::NotRegularFile);
}

TEST_F(ReadSchemeFileTest, HugeSparseFileIsTooLong) {
  const auto path = dir / "huge.wsc";
  writeRaw(path, image(297));
#ifdef _WIN32
  // NTFS would allocate the whole terabyte of a file that is not sparse.
  {
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD returned = 0;
    LARGE_INTEGER end{};
    end.QuadPart = std::int64_t{1} << 40;
    const bool made =
        DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr) &&
        SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    const DWORD error = GetLastError();
    CloseHandle(file);
    ASSERT_TRUE(made) << windowsErrorText(error);
  }
#else
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
#endif
  const ReadResult result = readSchemeFile(path);
  EXPECT_EQ(result.error, ReadError::WrongLength);
  EXPECT_FALSE(result.record);
}

#ifndef _WIN32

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

#else

// CON is the console, or nothing at all in a program without one; NUL reads as empty.
TEST_F(ReadSchemeFileTest, DevicesAndFoldersAreNotRead) {
  std::filesystem::create_directory(dir / "folder.wsc");
  struct Row {
    const char* name;
    std::filesystem::path path;
  };
  for (const Row& row : {Row{"folder", dir / "folder.wsc"}, Row{"NUL", "NUL"}, Row{"CON", "CON"},
                         Row{"nul_lower_case", "nul"}}) {
    const ReadResult result = readSchemeFile(row.path);
    EXPECT_EQ(result.error, ReadError::NotRegularFile) << row.name;
    EXPECT_FALSE(result.record) << row.name;
  }
}

// A read from a pipe waits for its server to write, which this one never does. Should the
// read hang, closing the server sets it free, so that the fault shows as a failure.
TEST_F(ReadSchemeFileTest, NamedPipeIsNotRead) {
  const std::wstring name = L"\\\\.\\pipe\\zarvel-test-" + std::to_wstring(GetCurrentProcessId());
  const HANDLE server =
      CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 512, 512, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE) << windowsErrorText(GetLastError());
  std::promise<ReadError> done;
  auto answer = done.get_future();
  std::thread reader([&] { done.set_value(readSchemeFile(name).error); });

  const bool returned = answer.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  CloseHandle(server);
  reader.join();
  EXPECT_TRUE(returned) << "reading a named pipe blocked";
  EXPECT_EQ(answer.get(), ReadError::NotRegularFile);
}

TEST_F(ReadSchemeFileTest, MissingFileSaysWhy) {
  const ReadResult file = readSchemeFile(dir / "nothing here.wsc");
  EXPECT_EQ(file.error, ReadError::NotRegularFile);
  EXPECT_EQ(file.detail, windowsErrorText(ERROR_FILE_NOT_FOUND));

  const ReadResult folder = readSchemeFile(dir / "no folder" / "a.wsc");
  EXPECT_EQ(folder.error, ReadError::NotRegularFile);
  EXPECT_EQ(folder.detail, windowsErrorText(ERROR_PATH_NOT_FOUND));
}

// Another program holds the file without sharing: it cannot even be opened.
TEST_F(ReadSchemeFileTest, HeldFileGivesTheSystemsWords) {
  writeRaw(dir / "held.wsc", image(297));
  const HANDLE held = holdOpen(dir / "held.wsc");
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  const ReadResult result = readSchemeFile(dir / "held.wsc");
  CloseHandle(held);

  EXPECT_EQ(result.error, ReadError::CannotRead);
  EXPECT_EQ(result.detail, windowsErrorText(ERROR_SHARING_VIOLATION));
}

// Another program has locked the bytes: the file opens but its read fails.
TEST_F(ReadSchemeFileTest, LockedFileGivesTheSystemsWords) {
  const auto path = dir / "locked.wsc";
  writeRaw(path, image(297));
  const auto open = [&] {
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  };
  const HANDLE locker = open();
  ASSERT_NE(locker, INVALID_HANDLE_VALUE);
  OVERLAPPED whole{};
  ASSERT_TRUE(
      LockFileEx(locker, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1000, 0, &whole));
  // Wine keeps locks between the programs that ask for them but lets every read through.
  const HANDLE other = open();
  char byte = 0;
  DWORD got = 0;
  const bool enforced = !ReadFile(other, &byte, 1, &got, nullptr);
  CloseHandle(other);
  if (!enforced) {
    CloseHandle(locker);
    GTEST_SKIP() << "this system does not stop reads of locked bytes";
  }

  const ReadResult result = readSchemeFile(path);
  CloseHandle(locker);

  EXPECT_EQ(result.error, ReadError::CannotRead);
  EXPECT_EQ(result.detail, windowsErrorText(ERROR_LOCK_VIOLATION));
}

TEST(WindowsErrorText, OneLineWithoutTheFullStop) {
  for (const DWORD code :
       {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION, ERROR_INVALID_NAME}) {
    const std::string text = windowsErrorText(code);
    ASSERT_FALSE(text.empty()) << code;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_NE(text.back(), '.') << text;
    EXPECT_NE(text.back(), ' ') << text;
  }
  EXPECT_NE(windowsErrorText(ERROR_FILE_NOT_FOUND), windowsErrorText(ERROR_ACCESS_DENIED));
  // A code of an application's own, which the system has no words for.
  EXPECT_NE(windowsErrorText(0x20001234).find(std::to_string(0x20001234)), std::string::npos);
}

#endif

class WriteSchemeFileTest : public testing::TestWithParam<Durability> {
 protected:
  testsupport::TempDir dir;
};

TEST_P(WriteSchemeFileTest, NewFileHasTheRecordAndNormalPermissions) {
#ifndef _WIN32
  const mode_t previous = ::umask(027);
#endif
  const WriteResult result = writeSchemeFile(dir / "new.wsc", patternRecord(), GetParam());
#ifndef _WIN32
  ::umask(previous);
#endif

  ASSERT_TRUE(result) << result.error;
  EXPECT_FALSE(result.replaced);
  EXPECT_EQ(readRaw(dir / "new.wsc"), image(kSchemeSize));
#ifdef _WIN32
  EXPECT_EQ(attributesOf(dir / "new.wsc") & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                             FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY),
            0u);
#else
  struct stat info {};
  ASSERT_EQ(::stat((dir / "new.wsc").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
  EXPECT_EQ(dir.names(), std::vector<std::string>{"new.wsc"});
}

// On Windows the hidden attribute stands for the mode.
TEST_P(WriteSchemeFileTest, ReplacingKeepsTheModeAndTruncates) {
  const auto path = dir / "old.wsc";
  writeRaw(path, Bytes(1000, 0xAB));
#ifdef _WIN32
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
#else
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
#endif

  const WriteResult result = writeSchemeFile(path, patternRecord(), GetParam());

  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.replaced);
  EXPECT_EQ(readRaw(path).size(), kSchemeSize);
  EXPECT_EQ(readSchemeFile(path).record, patternRecord());
#ifdef _WIN32
  EXPECT_NE(attributesOf(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
#else
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
#endif
  EXPECT_EQ(dir.names(), std::vector<std::string>{"old.wsc"});
}

#ifndef _WIN32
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

// The system follows a link as long as its text fits, while the full name of the file it
// leads to may not fit in a path: then the file cannot be replaced through the link, and
// a rename over the link would lose it.
TEST_P(WriteSchemeFileTest, LinkToAFileWithoutAFullNameIsKept) {
  constexpr std::size_t kLinkMax = PATH_MAX - 1;
  const std::string fileName = "real.wsc";
  const Bytes old = image(297, "SCHM", 1);
  // Folders inside each other, made relative to the one before, until the link's text is
  // as long as a link's may be; the test folder's own name then adds the excess.
  int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  std::string text;
  while (kLinkMax - text.size() - fileName.size() >= 2) {
    const std::size_t room = kLinkMax - text.size() - fileName.size() - 1;  // and a slash
    const std::string name(std::min<std::size_t>(200, room), 'd');
    ASSERT_EQ(::mkdirat(folder, name.c_str(), 0755), 0) << std::strerror(errno);
    const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(folder);
    folder = inner;
    ASSERT_GE(folder, 0) << std::strerror(errno);
    text += name + '/';
  }
  const int file =
      ::openat(folder, fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  ::close(folder);
  ASSERT_GE(file, 0) << std::strerror(errno);
  ASSERT_EQ(::write(file, old.data(), old.size()), static_cast<ssize_t>(old.size()));
  ::close(file);
  const auto link = dir / "link.wsc";
  ASSERT_EQ(::symlink((text + fileName).c_str(), link.c_str()), 0) << std::strerror(errno);
  ASSERT_EQ(readRaw(link), old) << "the system does not follow the link";
  char resolved[PATH_MAX];
  ASSERT_EQ(::realpath(link.c_str(), resolved), nullptr) << "the full name fits after all";
  const auto before = dir.names();

  const WriteResult result = writeSchemeFile(link, patternRecord(), GetParam());

  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, std::strerror(ENAMETOOLONG));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readRaw(link), old);
  EXPECT_EQ(dir.names(), before) << "a temporary file left behind";
}
#endif

INSTANTIATE_TEST_SUITE_P(Durabilities, WriteSchemeFileTest,
                         testing::Values(Durability::Flushed, Durability::Fast),
                         [](const auto& info) {
                           return std::string(info.param == Durability::Flushed ? "Flushed"
                                                                                : "Fast");
                         });

// A folder's listing, its reads, and the stamps that the removals compare.
TEST(SchemeFolder, ListsAndReadsAsThePlainReadDoes) {
  testsupport::TempDir dir;
  namespace fs = std::filesystem;
  writeRaw(dir / "v2.wsc", image(kSchemeSize));
  writeRaw(dir / "v1.wsc", image(kVersion1Size, "SCHM", 1));
  writeRaw(dir / "long.wsc", image(kSchemeSize + 1));
  writeRaw(dir / "other.wsc", image(kSchemeSize, "schm"));
  fs::last_write_time(dir / "v2.wsc", fs::file_time_type::clock::now() - std::chrono::hours(5));
  fs::create_directory(dir / "folder.wsc");
  std::map<std::string, bool> expected = {{"v2.wsc", true},
                                          {"v1.wsc", true},
                                          {"long.wsc", true},
                                          {"other.wsc", true},
                                          {"folder.wsc", false}};
#ifndef _WIN32
  fs::create_symlink(dir / "v2.wsc", dir / "link.wsc");
  expected["link.wsc"] = false;
#endif

  SchemeFolder folder(dir.path());
  std::error_code error;
  std::map<std::string, bool> listed;
  for (const auto& entry : folder.list(error)) {
    listed[fs::path(entry.name).string()] = entry.regularFile;
  }
  ASSERT_FALSE(error) << error.message();
  EXPECT_EQ(listed, expected);

  expected["missing"] = false;
  for (const auto& [name, regular] : expected) {
    // It answers as the plain read does; a link put where the listing saw a file is not
    // followed.
    const auto read = folder.read(fs::path(name).native());
    const auto plain = readSchemeFile(dir / name);
    EXPECT_EQ(read.read.error,
              regular || name == "missing" ? plain.error : ReadError::NotRegularFile)
        << name;
    EXPECT_EQ(read.read.record, regular ? plain.record : std::nullopt) << name;
    // A folder, a link or nothing has no stamp of its own to remove it by.
    EXPECT_EQ(folder.stamp(fs::path(name).native()).has_value(), regular) << name;
  }
  const auto v2 = folder.read(fs::path("v2.wsc").native());
  EXPECT_EQ(v2.stamp.written, fs::last_write_time(dir / "v2.wsc"));
  EXPECT_EQ(v2.stamp.size, kSchemeSize);
  // Reading leaves the stamp as it was.
  EXPECT_EQ(folder.stamp(fs::path("v2.wsc").native()), v2.stamp);

  SchemeFolder missing(dir / "missing");
  EXPECT_TRUE(missing.list(error).empty());
  EXPECT_TRUE(error);
}

// A removal takes the file that was read and nothing else: whatever took its place or
// changed it since stays.
TEST(SchemeFolder, RemovesOnlyTheFileThatWasRead) {
  namespace fs = std::filesystem;
  using Removal = SchemeFolder::Removal;
  struct Case {
    const char* meanwhile;
    std::function<void(const fs::path&)> change;
    Removal outcome;
  };
  const std::vector<Case> cases = {
      {"nothing", [](const fs::path&) {}, Removal::Removed},
      {"another file renamed over it",
       [](const fs::path& file) {
         writeRaw(file.parent_path() / "new", image(kSchemeSize));
         fs::rename(file.parent_path() / "new", file);
       },
       Removal::Changed},
      {"written again where it lies",
       [](const fs::path& file) { writeRaw(file, image(kVersion1Size, "SCHM", 1)); },
       Removal::Changed},
      {"its time set",
       [](const fs::path& file) {
         fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
       },
       Removal::Changed},
      {"removed", [](const fs::path& file) { fs::remove(file); }, Removal::Gone},
      {"a folder in its place",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
       },
       Removal::Changed},
#ifndef _WIN32
      {"a link to it in its place",
       [](const fs::path& file) {
         fs::rename(file, file.parent_path() / "moved");
         fs::create_symlink(file.parent_path() / "moved", file);
       },
       Removal::Changed},
#endif
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    writeRaw(dir / "scheme.wsc", image(kSchemeSize));
    SchemeFolder folder(dir.path());
    std::error_code error;
    ASSERT_EQ(folder.list(error).size(), 1u) << error.message();
    const auto name = fs::path("scheme.wsc").native();
    const auto read = folder.read(name);
    ASSERT_TRUE(read.read.record) << c.meanwhile;

    c.change(dir / "scheme.wsc");
    const auto before = dir.names();
    const auto removed = folder.remove(name, read.stamp);
    EXPECT_EQ(removed.outcome, c.outcome) << c.meanwhile << ": " << removed.detail;
    auto after = before;
    if (c.outcome == Removal::Removed) std::erase(after, "scheme.wsc");
    EXPECT_EQ(dir.names(), after) << c.meanwhile;
  }
}

// A write killed part-way leaves its temporary file behind. The next write into that folder
// removes those older than ten minutes, and nothing else: a younger one may belong to a
// write under way.
TEST(WriteSchemeFileLeftovers, TheNextWriteRemovesOldOnesOnly) {
  testsupport::TempDir dir;
  namespace fs = std::filesystem;
  const auto now = fs::file_time_type::clock::now();
  auto make = [&](const char* name, std::chrono::minutes age) {
    writeRaw(dir / name, image(100));
    fs::last_write_time(dir / name, now - age);
  };
  make(".zarvel-abc123.tmp", std::chrono::minutes(11));
  make(".zarvel-.tmp", std::chrono::minutes(60 * 24));
  make(".zarvel-young1.tmp", std::chrono::minutes(9));
  make(".zarvel-abc123.tmp.wsc", std::chrono::minutes(11));
  make("zarvel-abc123.tmp", std::chrono::minutes(11));
  make("mine.wsc", std::chrono::minutes(11));
  fs::create_directory(dir / ".zarvel-folder.tmp");
#ifndef _WIN32
  // Wine sets no folder's time.
  fs::last_write_time(dir / ".zarvel-folder.tmp", now - std::chrono::minutes(11));
  testsupport::TempDir elsewhere;
  make("target", std::chrono::minutes(11));
  fs::rename(dir / "target", elsewhere / "target");
  fs::create_symlink(elsewhere / "target", dir / ".zarvel-link.tmp");
#endif

  ASSERT_TRUE(writeSchemeFile(dir / "new.wsc", patternRecord(), Durability::Fast));

  std::vector<std::string> expected = {
      ".zarvel-abc123.tmp.wsc", ".zarvel-folder.tmp", ".zarvel-young1.tmp", "mine.wsc", "new.wsc",
      "zarvel-abc123.tmp"};
#ifndef _WIN32
  expected.insert(expected.begin() + 2, ".zarvel-link.tmp");
  EXPECT_TRUE(fs::exists(elsewhere / "target"));
#endif
  EXPECT_EQ(dir.names(), expected);
}

struct WriteFailureRow {
  const char* name;
  std::string target;  // relative to the test folder
  unsigned long code;  // whose platform text is expected, 0 for any
};

class WriteFailureTest : public testing::TestWithParam<WriteFailureRow> {
 protected:
  void TearDown() override {
#ifdef _WIN32
    SetFileAttributesW((dir / "readonly.wsc").c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
  }

  testsupport::TempDir dir;
};

TEST_P(WriteFailureTest, FailsWithoutLeavingAnything) {
  const auto& row = GetParam();
  std::filesystem::create_directory(dir / "folder.wsc");
  writeRaw(dir / "folder.wsc" / "inside.wsc", image(297));
  writeRaw(dir / "plain.wsc", image(297));
#ifdef _WIN32
  writeRaw(dir / "readonly.wsc", image(297));
  ASSERT_TRUE(SetFileAttributesW((dir / "readonly.wsc").c_str(), FILE_ATTRIBUTE_READONLY));
#else
  ASSERT_EQ(::mkfifo((dir / "pipe.wsc").c_str(), 0644), 0);
#endif
  const auto before = dir.names();

  const WriteResult result =
      writeSchemeFile(dir.path() / row.target, patternRecord(), Durability::Flushed);

  EXPECT_FALSE(result);
  EXPECT_FALSE(result.error.empty());
  if (row.code != 0) {
#ifdef _WIN32
    EXPECT_EQ(result.error, windowsErrorText(row.code));
#else
    EXPECT_EQ(result.error, std::strerror(static_cast<int>(row.code)));
#endif
  }
  EXPECT_EQ(dir.names(), before);
  EXPECT_EQ(readRaw(dir / "plain.wsc"), image(297));
  EXPECT_EQ(readRaw(dir / "folder.wsc" / "inside.wsc"), image(297));
  EXPECT_EQ(std::filesystem::directory_iterator(dir / "folder.wsc")->path().filename(),
            "inside.wsc");
#ifdef _WIN32
  EXPECT_EQ(readRaw(dir / "readonly.wsc"), image(297));
  EXPECT_NE(attributesOf(dir / "readonly.wsc") & FILE_ATTRIBUTE_READONLY, 0u);
#else
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.wsc"));
#endif
}

#ifdef _WIN32
// Windows 8 and later call it "not supported on a directory".
constexpr unsigned long kFolderError = 336;

INSTANTIATE_TEST_SUITE_P(
    Targets, WriteFailureTest,
    testing::Values(WriteFailureRow{"missing_parent", "no such folder\\a.wsc",
                                    ERROR_PATH_NOT_FOUND},
                    WriteFailureRow{"existing_folder", "folder.wsc", kFolderError},
                    WriteFailureRow{"trailing_separator", "new.wsc\\", kFolderError},
                    WriteFailureRow{"file_as_folder", "plain.wsc\\a.wsc", ERROR_PATH_NOT_FOUND},
                    // The user protected it: refused although the folder would allow a replace.
                    WriteFailureRow{"read_only", "readonly.wsc", ERROR_ACCESS_DENIED},
                    // Windows and Wine name this fault differently.
                    WriteFailureRow{"name_too_long", std::string(300, 'x') + ".wsc", 0}),
    [](const auto& info) { return std::string(info.param.name); });
#else
INSTANTIATE_TEST_SUITE_P(
    Targets, WriteFailureTest,
    testing::Values(WriteFailureRow{"missing_parent", "no such folder/a.wsc", ENOENT},
                    WriteFailureRow{"existing_folder", "folder.wsc", EISDIR},
                    WriteFailureRow{"trailing_separator", "new.wsc/", EISDIR},
                    WriteFailureRow{"file_as_folder", "plain.wsc/a.wsc", ENOTDIR},
                    WriteFailureRow{"named_pipe", "pipe.wsc", 0},
                    WriteFailureRow{"name_too_long", std::string(300, 'x') + ".wsc", ENAMETOOLONG}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

struct NameRow {
  const char* name;
  const char* fileName;  // UTF-8
  bool refusedOnWindows;
};

const std::vector<NameRow>& nameRows() {
  static const std::vector<NameRow> rows = {
      {"plain", "scheme.wsc", false},
      {"device_name_inside_a_word", "console.wsc", false},
      {"port_10", "com10.wsc", false},
      {"port_without_number", "lpt.wsc", false},
      {"superscript_4", "COM⁴.wsc", false},
      {"device_name_after_the_dot", "scheme.con", false},
      {"dot_first", ".nul", false},
      {"leading_space", " scheme.wsc", false},
      {"inner_dots", "a..b.wsc", false},
      {"cyrillic", "Схема.wsc", false},
      {"accented", "café.wsc", false},
      {"con", "con", true},
      {"con_upper_case_with_extension", "CON.wsc", true},
      {"nul_with_two_extensions", "nul.txt.wsc", true},
      {"aux_mixed_case", "aUx.wsc", true},
      {"prn", "prn.wsc", true},
      {"com1", "com1.wsc", true},
      {"com0", "COM0.wsc", true},
      {"lpt9", "LPT9.wsc", true},
      {"com_superscript_1", "COM¹.wsc", true},
      {"lpt_superscript_3", "lpt³", true},
      {"device_name_with_spaces_before_the_dot", "con  .wsc", true},
      {"trailing_dot", "scheme.wsc.", true},
      {"trailing_space", "scheme.wsc ", true},
      {"dot_dot", "..", true},
      {"less_than", "a<b.wsc", true},
      {"greater_than", "a>b.wsc", true},
      {"colon_stream", "a:b", true},
      {"double_quote", "a\"b.wsc", true},
      {"vertical_bar", "a|b.wsc", true},
      {"question_mark", "a?b.wsc", true},
      {"asterisk", "a*b.wsc", true},
      {"slash", "a/b.wsc", true},
      {"backslash", "a\\b.wsc", true},
      {"control_1", "a\001b.wsc", true},
      {"tab", "a\tb.wsc", true},
      {"control_31", "a\037b.wsc", true},
  };
  return rows;
}

// The rows that name one file in a folder on every system.
std::vector<NameRow> singleNameRows() {
  std::vector<NameRow> rows;
  for (const auto& row : nameRows()) {
    const std::string_view name = row.fileName;
    if (name.find_first_of("/\\") == std::string_view::npos && name != "..") rows.push_back(row);
  }
  return rows;
}

auto rowName = [](const auto& info) { return std::string(info.param.name); };

class WindowsNameRule : public testing::TestWithParam<NameRow> {};

TEST_P(WindowsNameRule, JudgesTheName) {
  const auto& row = GetParam();
  const auto problem = windowsNameProblem(wideName(row.fileName));
  EXPECT_EQ(problem.has_value(), row.refusedOnWindows);
  if (problem) {
    EXPECT_FALSE(problem->empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Names, WindowsNameRule, testing::ValuesIn(nameRows()), rowName);

TEST(WindowsNameProblem, EmptyNameIsRefused) {
  EXPECT_TRUE(windowsNameProblem(std::wstring_view()));
}

// Windows refuses, before anything is made, the names it cannot hold; elsewhere they are
// ordinary names.
class WriteNameTest : public testing::TestWithParam<NameRow> {
 protected:
  testsupport::TempDir dir;
};

TEST_P(WriteNameTest, WritesOrRefusesByTheSystemsRules) {
  const auto& row = GetParam();
  const auto target = inside(dir.path(), row.fileName);

  const WriteResult result = writeSchemeFile(target, patternRecord(), Durability::Fast);

#ifdef _WIN32
  const bool refused = row.refusedOnWindows;
#else
  const bool refused = false;
#endif
  if (refused) {
    EXPECT_FALSE(result);
#ifdef _WIN32
    EXPECT_EQ(result.error, windowsErrorText(ERROR_INVALID_NAME));
#endif
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    return;
  }
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(readSchemeFile(target).record, patternRecord());
  std::vector<std::filesystem::path> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename());
  }
  EXPECT_EQ(names, std::vector<std::filesystem::path>{fromUtf8(row.fileName)});
}

INSTANTIATE_TEST_SUITE_P(Names, WriteNameTest, testing::ValuesIn(singleNameRows()), rowName);

#ifdef _WIN32

class HeldTargetTest : public testing::Test {
 protected:
  void SetUp() override { writeRaw(target, old); }

  testsupport::TempDir dir;
  const std::filesystem::path target = dir / "old.wsc";
  const Bytes old = image(297, "SCHM", 1);
};

// A scanner or indexer lets go of a new file after a moment: here once the write has come as
// far as its temporary file, so that the old file is held while it tries to replace it.
TEST_F(HeldTargetTest, ReplacedOnceLetGo) {
  const HANDLE held = holdOpen(target);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::thread release([held, this] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dir.names().size() < 2 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    CloseHandle(held);
  });

  const WriteResult result = writeSchemeFile(target, patternRecord(), Durability::Fast);
  release.join();

  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(result.replaced);
  EXPECT_EQ(readSchemeFile(target).record, patternRecord());
  EXPECT_EQ(dir.names(), std::vector<std::string>{"old.wsc"});
}

TEST_F(HeldTargetTest, HeldThroughoutFailsAndKeepsTheOldFile) {
  const HANDLE held = holdOpen(target);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  const WriteResult result = writeSchemeFile(target, patternRecord(), Durability::Flushed);
  CloseHandle(held);

  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, windowsErrorText(ERROR_SHARING_VIOLATION));
  EXPECT_EQ(readRaw(target), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"old.wsc"});
}

// Past 260 characters Windows needs the \\?\ form, which takes only clean absolute paths:
// the relative path below has a "..", forward slashes, and a long absolute form.
TEST(WindowsLongPath, WrittenAndReadBack) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  const auto absolute = dir / (std::string(240, 'a') + ".wsc");
  const std::string relativeName = std::string(240, 'r') + ".wsc";
  ASSERT_GT(absolute.native().size(), 260u);

  const WriteResult first = writeSchemeFile(absolute, patternRecord(), Durability::Flushed);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const WriteResult second =
      writeSchemeFile("sub/../" + relativeName, patternRecord(), Durability::Fast);
  std::filesystem::current_path(previous);

  ASSERT_TRUE(first) << first.error;
  ASSERT_TRUE(second) << second.error;
  EXPECT_EQ(readSchemeFile(absolute).record, patternRecord());
  EXPECT_EQ(readSchemeFile(dir / relativeName).record, patternRecord());
  // Removed here: the folder's clean-up uses the short forms only.
  const std::wstring verbatim = L"\\\\?\\" + std::filesystem::absolute(dir.path()).native() + L"\\";
  EXPECT_TRUE(DeleteFileW((verbatim + absolute.filename().native()).c_str()));
  EXPECT_TRUE(DeleteFileW((verbatim + fromUtf8(relativeName.c_str()).native()).c_str()));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"sub"});
}

#else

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

// Who writes in the permission tests. Root may write anything, so a test run as root hands
// the write to a child process that has become nobody; anyone else writes as themselves.
struct Account {
  uid_t uid;
  gid_t gid;
};

bool runAsRoot() { return ::geteuid() == 0; }

Account unprivileged() {
  if (!runAsRoot()) return {::geteuid(), ::getegid()};
  const passwd* nobody = ::getpwnam("nobody");
  return nobody ? Account{nobody->pw_uid, nobody->pw_gid} : Account{65534, 65534};
}

// Writes as the unprivileged account, with file sizes limited to fileSizeLimit bytes
// (writes past it fail with EFBIG, as a real write can fail half-way).
WriteResult writeAsUser(const std::filesystem::path& path, rlim_t fileSizeLimit = RLIM_INFINITY,
                        Durability durability = Durability::Flushed) {
  const auto write = [&] {
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = fileSizeLimit;
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    WriteResult result = writeSchemeFile(path, patternRecord(), durability);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    return result;
  };
  if (!runAsRoot()) return write();

  int channel[2];
  if (::pipe(channel) != 0) return WriteResult{false, "test: no pipe"};
  const Account user = unprivileged();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string answer = "test: cannot become nobody";
    if (::setgroups(0, nullptr) == 0 && ::setresgid(user.gid, user.gid, user.gid) == 0 &&
        ::setresuid(user.uid, user.uid, user.uid) == 0) {
      const WriteResult result = write();
      answer = std::string(1, result.ok ? '1' : '0') + (result.replaced ? '1' : '0') + result.error;
    }
    [[maybe_unused]] const ssize_t put = ::write(channel[1], answer.data(), answer.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[256];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  if (answer.size() < 2 || answer.rfind("test:", 0) == 0) return WriteResult{false, answer};
  return WriteResult{answer[0] == '1', answer.substr(2), answer[1] == '1'};
}

// Another user's schemes are read like one's own, though the system will not leave their
// access time alone for this user: the listed read goes on without that.
TEST(SchemeFolder, ReadsAnotherUsersFiles) {
  if (!runAsRoot()) GTEST_SKIP() << "only root can give a file to another user";
  testsupport::TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  writeRaw(dir / "a.wsc", image(kSchemeSize));
  writeRaw(dir / "b.wsc", image(kSchemeSize));
  const Account user = unprivileged();
  const pid_t child = ::fork();
  if (child == 0) {
    int status = 2;  // could not become the user
    if (::setgroups(0, nullptr) == 0 && ::setresgid(user.gid, user.gid, user.gid) == 0 &&
        ::setresuid(user.uid, user.uid, user.uid) == 0) {
      SchemeFolder folder(dir.path());
      std::error_code error;
      status = folder.list(error).size() == 2 ? 0 : 3;
      for (const char* name : {"a.wsc", "b.wsc"}) {
        if (!folder.read(name).read.record) status = 1;
      }
    }
    ::_exit(status);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not read, 2: not the user, 3: not listed";
}

enum class Owner { User, Other };

struct PermissionRow {
  const char* name;
  mode_t folderMode;
  Owner folderOwner;
  mode_t fileMode;  // 0: no file of that name yet
  Owner fileOwner;
  std::size_t oldSize;
  bool replaced;  // else refused with EACCES
};

void PrintTo(const PermissionRow& row, std::ostream* os) { *os << row.name; }

// A scheme folder and one scheme in it, each with its owner and mode, written to by a user
// without privileges.
class WritePermissionTest : public testing::TestWithParam<PermissionRow> {
 protected:
  void SetUp() override {
    const PermissionRow& row = GetParam();
    // Without root the folder stays the user's own: its mode alone locks it.
    if (!runAsRoot() && row.fileOwner == Owner::Other) {
      GTEST_SKIP() << "only root can give a file to another user";
    }
    ::chmod(dir.path().c_str(), 0755);  // the user must reach the folder inside
    std::filesystem::create_directory(folder);
    if (row.fileMode != 0) {
      writeRaw(target, old());
      give(target, row.fileOwner, row.fileMode);
    }
    give(folder, row.folderOwner, row.folderMode);
  }
  // Without root the test's own folder must be writable again to be removed.
  void TearDown() override { ::chmod(folder.c_str(), 0755); }

  static void give(const std::filesystem::path& path, Owner owner, mode_t mode) {
    if (runAsRoot()) {
      const Account account = owner == Owner::User ? unprivileged() : Account{0, 0};
      ASSERT_EQ(::chown(path.c_str(), account.uid, account.gid), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
  }
  Bytes old() const { return image(GetParam().oldSize, "SCHM", 1); }
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      result.push_back(entry.path().filename().string());
    }
    return result;
  }

  testsupport::TempDir dir;
  std::filesystem::path folder = dir / "schemes";
  std::filesystem::path target = folder / "mine.wsc";
};

TEST_P(WritePermissionTest, TheFilesOwnPermissionDecides) {
  const PermissionRow& row = GetParam();
  struct stat before {};
  if (row.fileMode != 0) {
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
  }
  const auto namesBefore = names();

  const WriteResult result = writeAsUser(target);

  if (row.replaced) {
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(result.replaced);
    EXPECT_EQ(readRaw(target), image(kSchemeSize));
  } else {
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, std::strerror(EACCES));
    if (row.fileMode != 0) {
      EXPECT_EQ(readRaw(target), old());
    }
  }
  EXPECT_EQ(names(), namesBefore) << "a file left behind or gone";
  if (row.fileMode == 0) return;
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, row.fileMode);
  EXPECT_EQ(after.st_uid, before.st_uid) << "the file changed hands";
  EXPECT_EQ(after.st_gid, before.st_gid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WritePermissionTest,
    testing::Values(
        PermissionRow{"OwnReadOnlyFile", 0755, Owner::User, 0444, Owner::User, 297, false},
        PermissionRow{"OthersFileInSharedFolder", 0777, Owner::Other, 0644, Owner::Other, 297,
                      false},
        PermissionRow{"OwnWritableFileInLockedFolder", 0555, Owner::Other, 0666, Owner::User, 1000,
                      true},
        PermissionRow{"OwnShortFileInLockedFolder", 0555, Owner::Other, 0644, Owner::User, 10,
                      true},
        PermissionRow{"OthersWritableFileKeepsItsOwner", 0777, Owner::Other, 0666, Owner::Other,
                      297, true},
        PermissionRow{"OthersWritableFileInStickyFolder", 01777, Owner::Other, 0666, Owner::Other,
                      297, true},
        PermissionRow{"OwnFileInStickyFolder", 01777, Owner::Other, 0600, Owner::User, 297, true},
        PermissionRow{"OwnReadOnlyFileInLockedFolder", 0555, Owner::Other, 0444, Owner::User, 297,
                      false},
        PermissionRow{"NewFileInLockedFolder", 0555, Owner::Other, 0, Owner::User, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Rewritten where it lies, a file whose write fails half-way gets its old bytes back.
TEST(WriteInPlace, FailureHalfWayLeavesTheOldFile) {
  for (const std::size_t oldSize : {std::size_t{10}, std::size_t{1000}}) {
    testsupport::TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    const auto folder = dir / "locked";
    std::filesystem::create_directory(folder);
    const auto target = folder / "old.wsc";
    const Bytes old = image(oldSize, "SCHM", 1);
    writeRaw(target, old);
    if (runAsRoot()) {
      ASSERT_EQ(::chown(target.c_str(), unprivileged().uid, unprivileged().gid), 0);
    }
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    const WriteResult result = writeAsUser(target, 100);
    ::chmod(folder.c_str(), 0755);

    EXPECT_FALSE(result) << oldSize;
    EXPECT_EQ(result.error, std::strerror(EFBIG)) << oldSize;
    EXPECT_EQ(readRaw(target), old) << oldSize;
  }
}

// A folder the user may write into but not open cannot be flushed after the rename: a
// save that asked for a flush is told, with the file in place. A failing fsync of the
// folder, which takes a failing disk to show, goes the same way.
TEST(WriteFlushedFolder, FolderThatCannotBeFlushedFailsTheFlushedSaveOnly) {
  testsupport::TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const auto folder = dir / "dropbox";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::chmod(folder.c_str(), 0333), 0);

  const WriteResult flushed = writeAsUser(folder / "flushed.wsc");
  const WriteResult fast = writeAsUser(folder / "fast.wsc", RLIM_INFINITY, Durability::Fast);
  ::chmod(folder.c_str(), 0755);

  EXPECT_FALSE(flushed);
  EXPECT_EQ(flushed.error.rfind(std::strerror(EACCES), 0), 0u) << flushed.error;
  EXPECT_NE(flushed.error.find("in place"), std::string::npos) << flushed.error;
  EXPECT_TRUE(fast) << fast.error;
  EXPECT_EQ(readRaw(folder / "flushed.wsc"), image(kSchemeSize));
  EXPECT_EQ(readRaw(folder / "fast.wsc"), image(kSchemeSize));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"fast.wsc", "flushed.wsc"}));
}

#endif

}  // namespace
}  // namespace modSchemes

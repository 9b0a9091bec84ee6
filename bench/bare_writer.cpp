// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

// The floor for writing schemes: COUNT files of 297 bytes into DIR, each written to a
// temporary file and renamed over its name, without fsync, and nothing else.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIR COUNT\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const unsigned long count = std::strtoul(argv[2], nullptr, 10);
  std::array<std::uint8_t, 297> bytes{'S', 'C', 'H', 'M', 2};
  const std::string temp = dir + "/.bare-writer.tmp";
  char name[32];
  for (unsigned long i = 0; i < count; ++i) {
    bytes[41] = static_cast<std::uint8_t>(i);
    std::snprintf(name, sizeof name, "/~D_%08lX.wsc", i);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::close(fd) != 0 || ::rename(temp.c_str(), (dir + name).c_str()) != 0) {
      std::perror("bare writer");
      return 1;
    }
  }
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#pragma once

#include <array>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

namespace zarvelcli {

// The process's standard output as a stream that remembers why a write failed (a full
// disk, a closed pipe or descriptor), which std::cout forgets. Bytes gather in a buffer of
// its own and go to the C stream, which the caller leaves unbuffered, so the system's
// answer to each write is the one seen here. After the first failure every write fails,
// and the stream that uses it goes bad.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(std::FILE* file) : file_(file) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  bool failed() const { return failed_; }
  // The system's error number of the failed write; 0 when none failed or none was told.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  [[nodiscard]] bool drain();

  std::FILE* file_;
  std::array<char, 8192> buffer_{};
  bool failed_ = false;
  int error_ = 0;
};

// Flushes a command's results; when they could not all be written, says so on the error
// stream ("zarvel-cli: write error: No space left on device") and answers false.
[[nodiscard]] bool flushResults(std::ostream& out, std::ostream& err);

}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
#include "cli/Output.h"

#include <cerrno>
#include <system_error>

namespace zarvelcli {

// The size is taken before setp, which moves pptr back to the start. The buffer is emptied even
// after a failure, so pending bytes are dropped.
bool CheckedOutput::drain() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (failed_) return false;
  // Cleared so that a failure that sets no errno is kept as 0 and not as some older error.
  errno = 0;
  if ((size != 0 && std::fwrite(buffer_.data(), 1, size, file_) != size) ||
      std::fflush(file_) != 0) {
    failed_ = true;
    error_ = errno;
    return false;
  }
  return true;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type ch) {
  if (!drain()) return traits_type::eof();
  // A call with eof only asks for the drain; not_eof keeps its success from reading as failure.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int CheckedOutput::sync() { return drain() ? 0 : -1; }

bool flushResults(std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return true;
  err << "zarvel-cli: write error";
  // A stream with another kind of buffer gets the message without a reason.
  const auto* checked = dynamic_cast<const CheckedOutput*>(out.rdbuf());
  if (checked != nullptr && checked->error() != 0) {
    err << ": " << std::generic_category().message(checked->error());
  }
  err << '\n' << std::flush;
  return false;
}

}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team
// Any bytes as a hand-over message: a path comes out only for a message that its sender
// would have sent for that path.
#include <QByteArray>
#include <QDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/Handover.h"
#include "platform/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto path = platform::handoverPath(message);
  if (!path) return 0;
  const bool wellFormed = !message.contains('\0') && QDir::isAbsolutePath(*path) &&
                          platform::toPathBytes(*path) == message;
  if (!wellFormed) {
    std::fprintf(stderr, "broken: the path taken is not the one sent\n");
    std::abort();
  }
  return 0;
}

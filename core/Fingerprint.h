// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <string>

#include "core/SchemeRecord.h"

namespace modSchemes {

// Eight upper-case hexadecimal digits: CRC32 over the decimal text of all 297
// bytes in the fingerprint's own byte order.
std::string SchemeFingerprint(const SchemeRecord& record);

}  // namespace modSchemes

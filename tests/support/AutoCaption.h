// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>

namespace testsupport {

// The caption of "Randomize & Save": idle, or the count of schemes Auto saved.
inline const QString kIdleCaption = QStringLiteral("Randomize && Save");

// The count a caption shows; 0 when idle.
inline int generatedCount(const QString& caption) {
  const QString prefix = QStringLiteral("Generated: ");
  return caption.startsWith(prefix) ? caption.mid(prefix.size()).toInt() : 0;
}

}  // namespace testsupport

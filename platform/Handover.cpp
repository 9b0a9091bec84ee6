// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Handover.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/HandoverParts.h"
#include "platform/Paths.h"

namespace platform {

std::optional<QString> handoverPath(const QByteArray& message) {
  if (message.isEmpty() || message.size() > kHandoverLimit || message.contains('\0')) {
    return std::nullopt;
  }
  const std::optional<QString> path = fromPathBytes(message);
  // A ":" path names Qt's own resources, not a file.
  if (!path || !QDir::isAbsolutePath(*path) || path->startsWith(u':')) return std::nullopt;
  return path;
}

QString handoverName(const QString& lockPath) {
  const QFileInfo lock(lockPath);
  return lock.absolutePath() + u'/' + lock.completeBaseName() + QStringLiteral(".socket");
}

namespace handover {

int remainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

}  // namespace handover

bool handOver(const QString& name, const QString& path, int timeoutMs) {
  const QByteArray message = toPathBytes(path);
  if (!handoverPath(message)) return false;
  return handover::sendMessage(name, message, QDeadlineTimer(timeoutMs));
}

}  // namespace platform

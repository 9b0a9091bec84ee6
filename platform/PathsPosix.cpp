// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <system_error>

#include "core/ProgramFile.h"
#include "platform/Paths.h"
#include "platform/PathsParts.h"

namespace platform {

namespace {

// A name's bytes that are not UTF-8 stand in the text as U+DC80 + byte: no UTF-8 decoder
// makes these, so they cannot be mistaken for a character of a name.
constexpr char16_t kByteBase = 0xDC00;

bool isByteStandIn(QChar c) { return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF; }

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at`, or 0 (RFC 3629: no overlong forms,
// no surrogates, nothing beyond U+10FFFF).
qsizetype sequenceLength(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
  const unsigned char lead = byte(0);
  qsizetype length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (qsizetype i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

QString fromFsName(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype length = sequenceLength(bytes, at);
    if (length == 0) {
      text += QChar(kByteBase + static_cast<unsigned char>(bytes[at]));
      ++at;
    } else {
      text += QString::fromUtf8(bytes.constData() + at, length);
      at += length;
    }
  }
  return text;
}

QByteArray toFsName(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool standIn =
        i < text.size() && isByteStandIn(text[i]) && (i == 0 || !text[i - 1].isHighSurrogate());
    if (i < text.size() && !standIn) continue;
    bytes += QFile::encodeName(text.mid(start, i - start));
    if (standIn) bytes += static_cast<char>(text[i].unicode() - kByteBase);
    start = i + 1;
  }
  return bytes;
}

}  // namespace

bool isSeparator(QChar c) { return c == u'/'; }

std::filesystem::path toFsPath(const QString& path) {
  return std::filesystem::path(toFsName(path).toStdString());
}

QByteArray toPathBytes(const QString& path) { return toFsName(path); }

std::optional<QString> fromPathBytes(const QByteArray& bytes) { return fromFsName(bytes); }

QStringList programArguments(int argc, char** argv) {
  // Qt's own list turns each byte that is not UTF-8 into U+FFFD.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(fromFsName(QByteArray(argv[i])));
  return arguments;
}

QString absoluteFilePath(const QString& path) {
  // As Qt's own QFileSystemEngine::absoluteName, on the bytes of the current folder.
  QString result;
  if (!path.startsWith(u'/')) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return QFileInfo(path).absoluteFilePath();
    result = fromFsName(QByteArray::fromStdString(current.native()));
  }
  if (!path.isEmpty() && path != QStringLiteral(".")) {
    if (!result.isEmpty() && !result.endsWith(u'/')) result += u'/';
    result += path;
  }
  if (result == QStringLiteral("/")) return result;
  const bool isFolder = result.endsWith(u'/');
  QString clean = QDir::cleanPath(result);
  if (isFolder) clean += u'/';
  return clean;
}

QString programFolder() {
  const std::filesystem::path program = modSchemes::runningProgramFile();
  if (!program.empty())
    return fromFsName(QByteArray::fromStdString(program.parent_path().native()));
  return QCoreApplication::applicationDirPath();
}

std::optional<QString> localFileOf(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  // toLocalFile() would turn each byte that is not UTF-8 into U+FFFD, naming a file that
  // is not there.
  QString path =
      fromFsName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
  if (!url.host().isEmpty()) path.prepend(QStringLiteral("//") + url.host());
  return path;
}

}  // namespace platform

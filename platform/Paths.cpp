// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>
#include <system_error>

#include "core/ProgramFile.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace platform {

namespace {

bool isSeparator(QChar c) {
#ifdef Q_OS_WIN
  return c == u'/' || c == u'\\';
#else
  return c == u'/';
#endif
}

#ifndef Q_OS_WIN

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

#endif

}  // namespace

SchemePaths buildPaths(const QString& programFolder) {
  // A folder given with its separator (a drive's root) must not double it.
  QString folder = programFolder;
  while (!folder.isEmpty() && isSeparator(folder.back())) folder.chop(1);
  const auto under = [&folder](const char* tail) {
    return QDir::toNativeSeparators(folder + QLatin1String(tail));
  };
  SchemePaths paths;
  paths.duskwinPath = under("/_src_Duskwin/duskwin.exe");
  paths.mirkoltPath = under("/#Mirkolt.exe");
  paths.gamePath = under("/WA.exe");
  paths.schemesFolder = under("/User/Schemes/");
  return paths;
}

QString fileNamePart(const QString& path) {
  for (qsizetype i = path.size(); i > 0; --i) {
    if (isSeparator(path[i - 1])) return path.mid(i);
  }
  return path;
}

std::filesystem::path toFsPath(const QString& path) {
#ifdef Q_OS_WIN
  // Windows names are UTF-16: a narrow detour would lose whatever the code page lacks.
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(toFsName(path).toStdString());
#endif
}

QByteArray toPathBytes(const QString& path) {
#ifdef Q_OS_WIN
  return path.toUtf8();
#else
  return toFsName(path);
#endif
}

std::optional<QString> fromPathBytes(const QByteArray& bytes) {
#ifdef Q_OS_WIN
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString path = utf8(bytes);
  if (utf8.hasError()) return std::nullopt;
  return path;
#else
  return fromFsName(bytes);
#endif
}

QStringList programArguments(int argc, char** argv) {
#ifdef Q_OS_WIN
  // Windows hands the program its command line as UTF-16; argv holds a code page's copy.
  Q_UNUSED(argc);
  Q_UNUSED(argv);
  int count = 0;
  LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  QStringList arguments;
  for (int i = 1; words && i < count; ++i) {
    arguments.push_back(QString::fromWCharArray(words[i]));
  }
  ::LocalFree(words);
  return arguments;
#else
  // Qt's own list turns each byte that is not UTF-8 into U+FFFD.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(fromFsName(QByteArray(argv[i])));
  return arguments;
#endif
}

QString programFolder() {
#ifndef Q_OS_WIN
  const std::filesystem::path program = modSchemes::runningProgramFile();
  if (!program.empty())
    return fromFsName(QByteArray::fromStdString(program.parent_path().native()));
#endif
  return QCoreApplication::applicationDirPath();
}

QString absoluteFilePath(const QString& path) {
#ifdef Q_OS_WIN
  return QFileInfo(path).absoluteFilePath();
#else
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
#endif
}

std::optional<QString> localFileOf(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
#ifdef Q_OS_WIN
  return url.toLocalFile();
#else
  // toLocalFile() would turn each byte that is not UTF-8 into U+FFFD, naming a file that
  // is not there.
  QString path =
      fromFsName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
  if (!url.host().isEmpty()) path.prepend(QStringLiteral("//") + url.host());
  return path;
#endif
}

QString readableName(const QString& name) {
  QString readable = name;
  for (qsizetype i = 0; i < readable.size(); ++i) {
    const QChar c = readable[i];
    if (c.isHighSurrogate() && i + 1 < readable.size() && readable[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    if (c.isSurrogate() || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      readable[i] = QChar::ReplacementCharacter;
    }
  }
  return readable;
}

}  // namespace platform

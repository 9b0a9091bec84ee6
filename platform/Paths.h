// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

class QUrl;

namespace platform {

// Every path the program uses, built once at start from its own folder.
struct SchemePaths {
  QString schemesFolder;  // ends with the separator
  QString gamePath;
  QString mirkoltPath;
  QString duskwinPath;
};

// The texts "\User\Schemes\", "\WA.exe", "\#Mirkolt.exe" and
// "\_src_Duskwin\duskwin.exe" appended in the platform's own form.
SchemePaths buildPaths(const QString& programFolder);

// The name part of a path: everything after the last of the platform's separators ("/";
// on Windows "\" as well).
QString fileNamePart(const QString& path);

// A path held as text in the file system's own encoding of names. On Linux a name is
// bytes: those that are not UTF-8 travel in the text as the lone surrogates U+DC80 to
// U+DCFF, one a byte, and come back here as the same bytes.
std::filesystem::path toFsPath(const QString& path);

// A path as the bytes that carry it between programs, and back: on Linux the name's own
// bytes (as toFsPath), on Windows UTF-8, which must then be well formed.
QByteArray toPathBytes(const QString& path);
[[nodiscard]] std::optional<QString> fromPathBytes(const QByteArray& bytes);

// The program's arguments after its own name, and the folder it runs from, every byte of a
// name kept (see toFsPath). The arguments are there before the application object exists;
// the folder only once it does.
QStringList programArguments(int argc, char** argv);
QString programFolder();

// A name made absolute against the current folder, as QFileInfo::absoluteFilePath makes
// it ("." and ".." taken out, "/" between the parts), but with every byte of the current
// folder's name and of the name kept (see toFsPath). On Windows names are UTF-16 and Qt's
// own answer keeps them.
QString absoluteFilePath(const QString& path);

// The local file a dropped link names, as text that keeps every byte of its name (see
// toFsPath); nothing for a link that names no local file, such as a web page.
[[nodiscard]] std::optional<QString> localFileOf(const QUrl& url);

// A name as a person reads it on one line: bytes that are not text, line breaks and other
// control characters show as U+FFFD.
QString readableName(const QString& name);

}  // namespace platform

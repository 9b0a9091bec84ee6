// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

#include "core/SchemeRecord.h"

namespace commandstest {

// A game folder with its scheme folder, removed after the test. Its name is not ASCII
// (nor in any one code page): a player's folder can be called anything.
class SchemeFolder {
 public:
  SchemeFolder() {
    EXPECT_TRUE(root_.isValid());
    EXPECT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("User/Schemes")));
  }
  QString root() const { return root_.path() + QLatin1Char('/'); }
  QString path() const { return root() + QStringLiteral("User/Schemes/"); }
  QString missingPath() const { return root() + QStringLiteral("NoSuchFolder/"); }

  QStringList entries() const { return entriesOf(path()); }
  static QStringList entriesOf(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
  }

  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(path() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  QByteArray read(const QString& name) const {
    QFile file(path() + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }

 private:
  QTemporaryDir root_{QDir::tempPath() + QStringLiteral("/Игры café-XXXXXX")};
};

inline QByteArray bytesOf(const modSchemes::SchemeRecord& record) {
  return QByteArray(reinterpret_cast<const char*>(record.bytes.data()),
                    static_cast<qsizetype>(record.bytes.size()));
}

inline modSchemes::SchemeRecord recordOf(const QByteArray& bytes) {
  modSchemes::SchemeRecord record;
  EXPECT_EQ(bytes.size(), static_cast<qsizetype>(record.bytes.size()));
  std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), record.bytes.size()),
              record.bytes.begin());
  return record;
}

// Makes a write over `file` fail for the scope. Elsewhere than Windows every write past
// 100 bytes fails (EFBIG): a real failure in the middle of a file, without root or a full
// disk. Windows has no such limit; there the file is read-only, which the writer refuses.
class FailingWrites {
 public:
#ifdef _WIN32
  explicit FailingWrites(const QString& file) : file_(file), saved_(QFile::permissions(file)) {
    EXPECT_TRUE(QFile::setPermissions(file, saved_ & ~(QFile::WriteOwner | QFile::WriteUser |
                                                       QFile::WriteGroup | QFile::WriteOther)));
  }
  ~FailingWrites() { QFile::setPermissions(file_, saved_); }
#else
  explicit FailingWrites(const QString&) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FailingWrites() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
#endif
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
#ifdef _WIN32
  QString file_;
  QFile::Permissions saved_;
#else
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
#endif
};

}  // namespace commandstest

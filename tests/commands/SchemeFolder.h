#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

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

// Makes every write past `bytes` into a file fail (EFBIG) for the scope: a
// real failed write in the middle of a file, without root or a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

}  // namespace commandstest

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/SingleInstance.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// Checks the lock that lets one copy of a program run and turns others away. Tests build
// platform::SingleInstance objects on one path and compare acquired(), which says the lock is
// held, with anotherCopyRunning(), which says a rival holds it. An object keeps the lock until it
// is destroyed, so scopes and the order of declaration decide who holds it. The rival lives in
// this process or in a helper process.
class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString lockPath() const { return dir.filePath(QStringLiteral("zarvel.lock")); }
  QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, SecondCopyInTheSameProcessIsRefused) {
  const platform::SingleInstance first(lockPath());
  ASSERT_TRUE(first.acquired());
  EXPECT_FALSE(first.anotherCopyRunning());
  const platform::SingleInstance second(lockPath());
  EXPECT_FALSE(second.acquired());
  EXPECT_TRUE(second.anotherCopyRunning());
}

TEST_F(SingleInstanceTest, LockIsFreedWhenItsHolderEnds) {
  {
    // The inner scope destroys the holder before `next` tries the same path.
    const platform::SingleInstance first(lockPath());
    ASSERT_TRUE(first.acquired());
  }
  const platform::SingleInstance next(lockPath());
  EXPECT_TRUE(next.acquired());
}

TEST_F(SingleInstanceTest, LiveHolderInAnotherProcessBlocksAndAKilledOneIsTakenOver) {
  QProcess holder;
  holder.start(QStringLiteral(ZARVEL_LOCK_HOLDER), {lockPath()});
  ASSERT_TRUE(holder.waitForStarted(5000));
  // The helper's "locked" is awaited because a started process need not hold the lock yet; without
  // this `second` could get there first.
  ASSERT_TRUE(holder.waitForReadyRead(5000));
  ASSERT_EQ(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));

  {
    // The refused object is gone before the takeover is tried, so only the helper's lock is left
    // to deal with.
    const platform::SingleInstance second(lockPath());
    EXPECT_FALSE(second.acquired());
    EXPECT_TRUE(second.anotherCopyRunning());
  }

  // A killed process cannot release anything itself, so this leaves what a crash would. Its end is
  // waited for, or `after` could still meet a live holder.
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished(5000));
  const platform::SingleInstance after(lockPath());
  EXPECT_TRUE(after.acquired());
}

#ifndef Q_OS_WIN
// Windows names its lock without a file, so nothing there can fail to be made.
TEST_F(SingleInstanceTest, LockThatCannotBeMadeLetsTheProgramRun) {
  const platform::SingleInstance instance(
      dir.filePath(QStringLiteral("no/such/folder/zarvel.lock")));
  // Both answers are false: a caller that gives up only when another copy runs will go on without
  // a lock.
  EXPECT_FALSE(instance.acquired());
  EXPECT_FALSE(instance.anotherCopyRunning());
}
#endif

#ifndef Q_OS_WIN
// In a folder that others can write to (/tmp), anyone could hold the lock and stop every
// start, or plant a link in its place.
TEST(SingleInstanceDefault, LockLivesInAFolderOnlyTheUserCanWrite) {
  const QFileInfo lock(platform::SingleInstance::defaultLockPath());
  EXPECT_EQ(lock.fileName(), QStringLiteral("zarvel.lock"));
  const QFileInfo folder(lock.path());
  ASSERT_TRUE(folder.isDir()) << folder.filePath().toStdString();
  EXPECT_EQ(folder.ownerId(), ::getuid());
  // Ownership alone is not enough: mode 0755 passes, while 0775 fails for its group write bit.
  EXPECT_FALSE(folder.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))
      << folder.filePath().toStdString();
}
#endif

}  // namespace

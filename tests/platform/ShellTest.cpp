// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdio>
#include <vector>

#include "platform/desktop/DesktopShell.h"

namespace {

// Stands in for the desktop's handler of local files.
class UrlRecorder : public QObject {
  Q_OBJECT
 public slots:
  // QDesktopServices calls this slot by its name, which SetUp passes as the string "handle", so a
  // rename must be made in both places. URLs are kept in the order they arrive.
  void handle(const QUrl& url) { urls.push_back(url); }

 public:
  std::vector<QUrl> urls;
};

// False when the file cannot be opened, as in a folder that does not exist, or when fewer bytes
// went in than given. The file is closed on return, so a script written here can be run at once.
bool writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Gives each test its own temporary folder and turns file URLs to `recorder`, so that no real file
// manager opens and a test can tell what was handed to the desktop from what was started as a
// program.
class DesktopShellTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "handle");
  }
  // The handler is registered for the whole process and `recorder` dies with the fixture, so it
  // must be taken out here, before the members are destroyed.
  void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  QString path(const QString& name) const { return dir.filePath(name); }

  // A stand-in for Wine that writes its working folder and arguments, one a
  // line, to "wine.out" beside itself.
  QString fakeWine() {
    // The space in the name checks that the path of Wine itself is started whole.
    const QString script = path(QStringLiteral("fake wine"));
    const QByteArray out = path(QStringLiteral("wine.out")).toUtf8();
    // The record is written under another name and then moved into place, because wineRecord()
    // takes the file's existence to mean that it is complete. A single argument /t/WA.exe gives
    // three lines: the folder, 1 and /t/WA.exe.
    const QByteArray text =
        "#!/bin/sh\n"
        "{ pwd; printf '%s\\n' \"$#\" \"$@\"; } > '" +
        out +
        ".tmp'\n"
        "mv '" +
        out + ".tmp' '" + out + "'\n";
    if (!writeFile(script, text)) return {};
    // Without the execute permission the system would refuse to start the script.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
  }

  QStringList wineRecord() {
    QFile file(path(QStringLiteral("wine.out")));
    // The script may still be running when open() returns, so its record is waited for; none
    // within five seconds gives an empty list.
    if (!QTest::qWaitFor([&] { return file.exists(); }, 5000)) return {};
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The text ends in a line break, which would add an empty last entry. An empty argument is
    // dropped as well, but the count on the second line still shows it.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  QTemporaryDir dir;
  UrlRecorder recorder;
};

// Programs off Windows: they run under Wine; Windows starts them itself.
class WineShellTest : public DesktopShellTest {
 protected:
  void SetUp() override {
#ifdef Q_OS_WIN
    // The skip returns from here, so neither the base SetUp nor the test's body runs on Windows.
    GTEST_SKIP();
#endif
    DesktopShellTest::SetUp();
  }
};

TEST_F(DesktopShellTest, ExistenceCountsFilesAndFoldersAlike) {
  ASSERT_TRUE(writeFile(path(QStringLiteral("WA.exe")), "MZ"));
  // Makes a folder that bears a program's name, so the test covers both kinds under the same name.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder/WA.exe")));
  EXPECT_TRUE(platform::PathFileExists(path(QStringLiteral("WA.exe"))));
  EXPECT_TRUE(platform::PathFileExists(path(QStringLiteral("folder/WA.exe"))));
  EXPECT_TRUE(platform::PathFileExists(path(QStringLiteral("folder")) + u'/'));
  EXPECT_FALSE(platform::PathFileExists(path(QStringLiteral("missing.exe"))));
  EXPECT_FALSE(platform::PathFileExists(QString()));
}

#ifndef Q_OS_WIN
// A name's bytes that are not UTF-8 travel in the text as lone surrogates, one a byte: the
// existence test must look for those very bytes.
TEST_F(DesktopShellTest, ExistenceSeesNamesThatAreNotText) {
  // The byte E9 followed by a dot is not valid UTF-8. The file is made through fopen so that the
  // byte reaches the disk as it is.
  const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9.wsc";
  FILE* made = std::fopen(bytes.constData(), "w");
  ASSERT_NE(made, nullptr);
  std::fclose(made);
  // The surrogate is 0xDC00 plus the byte: 0xDC00 + 0xE9 = 0xDCE9.
  EXPECT_TRUE(platform::PathFileExists(path(QStringLiteral("caf")) + QChar(0xDCE9) + ".wsc"));
}
#endif

#ifndef Q_OS_WIN
TEST_F(DesktopShellTest, FoldersAndOtherFilesGoToTheDesktopHandler) {
  const QString folder = path(QStringLiteral("User/Schemes")) + u'/';
  // In a URL parsed from plain text, # starts the fragment and the path would end at "a b".
  // Getting the full name back shows that the path was turned into a URL as a local file.
  const QString scheme = path(QStringLiteral("a b#1.wsc"));
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(writeFile(scheme, "SCHM"));
  // The path of Wine is empty here: folders and schemes must open without it.
  platform::DesktopShell shell(QString{});

  EXPECT_TRUE(shell.open(folder, folder));
  EXPECT_TRUE(shell.open(scheme, QString()));

  ASSERT_EQ(recorder.urls.size(), 2u);
  // cleanPath drops the closing slash, so the URL may carry it or not.
  EXPECT_EQ(QDir::cleanPath(recorder.urls[0].toLocalFile()), QDir::cleanPath(folder));
  EXPECT_EQ(recorder.urls[1].toLocalFile(), scheme);
}
#endif

// A desktop without Wine has nothing that runs a Windows program: handing it on would
// start nothing and say nothing.
TEST_F(WineShellTest, ProgramWithoutWineSaysWhyItCannotStart) {
  const QString game = path(QStringLiteral("WA.exe"));
  ASSERT_TRUE(writeFile(game, "MZ"));
  platform::DesktopShell shell(QString{});
  const platform::OpenResult result = shell.open(game, QString());
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.failure, QStringLiteral("wine is not installed"));
  // An empty recorder shows that the program was not passed to the desktop instead.
  EXPECT_TRUE(recorder.urls.empty());
}

TEST_F(WineShellTest, ProgramRunsUnderWineAsOneArgumentInItsWorkingFolder) {
  // Quotes, a semicolon and $() would run commands if the path ever met a shell.
  const QString game = path(QStringLiteral("W'A; touch pwned $(touch pwned2).EXE"));
  ASSERT_TRUE(writeFile(game, "MZ"));
  const QString wine = fakeWine();
  ASSERT_FALSE(wine.isEmpty());
  platform::DesktopShell shell(wine);

  EXPECT_TRUE(shell.open(game, dir.path()));

  const QStringList record = wineRecord();
  // Splitting the path at its four spaces would give at least five arguments, and so a record of
  // seven lines or more instead of three.
  ASSERT_EQ(record.size(), 3) << record.join(u'|').toStdString();
  // Both sides are resolved because pwd may print the temporary folder with its links followed.
  EXPECT_EQ(QDir(record[0]).canonicalPath(), QDir(dir.path()).canonicalPath());
  EXPECT_EQ(record[1], QStringLiteral("1"));
  EXPECT_EQ(record[2], game);
  // The program's working folder is `dir`, so a touch run by a shell would have left its file
  // here.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("pwned"))));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("pwned2"))));
  EXPECT_TRUE(recorder.urls.empty());
}

#ifdef Q_OS_WIN
// Windows starts programs itself, through its shell, in the folder it is given.
TEST_F(DesktopShellTest, ProgramStartsInItsWorkingFolder) {
  const QString folder = path(QStringLiteral("Игры café"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString program = path(QStringLiteral("W A.cmd"));
  // The script writes to a relative name, and it lies outside `folder`: started.txt can turn up
  // there only if the working folder was honoured.
  ASSERT_TRUE(writeFile(program, "@echo started> started.txt\r\n"));
  platform::DesktopShell shell;

  EXPECT_TRUE(shell.open(program, folder));

  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return QFile::exists(folder + QStringLiteral("/started.txt")); }, 10000));
  EXPECT_TRUE(recorder.urls.empty());
}

TEST_F(DesktopShellTest, MissingProgramIsReportedNotHidden) {
  platform::DesktopShell shell;
  const platform::OpenResult result = shell.open(path(QStringLiteral("WA.exe")), dir.path());
  EXPECT_FALSE(result.started);
  EXPECT_FALSE(result.failure.isEmpty());
}
#else
TEST_F(DesktopShellTest, FolderNamedLikeAProgramOpensAsAFolder) {
  const QString folder = path(QStringLiteral("WA.exe"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString wine = fakeWine();
  platform::DesktopShell shell(wine);
  EXPECT_TRUE(shell.open(folder, QString()));
  ASSERT_EQ(recorder.urls.size(), 1u);
  EXPECT_EQ(recorder.urls[0].toLocalFile(), folder);
}
#endif

TEST_F(WineShellTest, MissingWineIsReportedNotHidden) {
  const QString game = path(QStringLiteral("WA.exe"));
  ASSERT_TRUE(writeFile(game, "MZ"));
  // Unlike an empty path, this one is set but leads to no file, so the failure comes from the
  // start itself and has to name the path that was tried.
  platform::DesktopShell shell(path(QStringLiteral("no-such-wine")));
  const platform::OpenResult result = shell.open(game, QString());
  EXPECT_FALSE(result.started);
  EXPECT_TRUE(result.failure.contains(QStringLiteral("no-such-wine")));
}

}  // namespace

#include "ShellTest.moc"

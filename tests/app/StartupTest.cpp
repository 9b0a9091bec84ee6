// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <cstring>
#endif

#include "app/Editor.h"
#include "app/Startup.h"
#include "app/ZarvelVersion.h"
#include "core/SchemeRecord.h"
#include "platform/Handover.h"
#include "platform/desktop/DialogPrompt.h"
#include "support/BoxOnScreen.h"
#include "support/EventLoop.h"
#include "support/HandoverFlood.h"
#include "support/ManualTimers.h"
#include "support/NotAScheme.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompt.h"
#include "support/ScriptedSource.h"
#include "window/frmMain.h"

namespace {

enum class Entry { Missing, File, Folder };

struct GameFolder {
  bool schemes;
  Entry game;
  bool mirkolt;
  bool duskwin;
};

struct StartCase {
  const char* name;
  GameFolder folder;
  std::map<const char*, bool> enabled;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const char* const kLaunchers[] = {"cmdSave",  "cmdSaveRnd", "chkAutoGen",
                                  "cmdStart", "cmdMirkolt", "cmdDuskwin"};

std::map<const char*, bool> enabledStates(bool save, bool game, bool mirkolt, bool duskwin) {
  return {{"cmdSave", save},  {"cmdSaveRnd", save},    {"chkAutoGen", save},
          {"cmdStart", game}, {"cmdMirkolt", mirkolt}, {"cmdDuskwin", duskwin}};
}

// Notes, at the moment of each message, whether the window was on screen.
class WatchingPrompt : public testsupport::ScriptedPrompt {
 public:
  platform::Answer message(const platform::Message& message) override {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (qobject_cast<frmMain*>(top) && top->isVisible()) windowShownAtMessage = true;
    }
    return ScriptedPrompt::message(message);
  }
  bool windowShownAtMessage = false;
};

// Holds each box open for a while, as a user does: its nested event loop lets
// every running timer fire.
class LingeringPrompt : public testsupport::ScriptedPrompt {
 public:
  platform::Answer message(const platform::Message& message) override {
    EXPECT_TRUE(testsupport::letTicksPass(20));
    return ScriptedPrompt::message(message);
  }
};

class Startup : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.isValid());
    ASSERT_TRUE(locks.isValid());
  }

  QString at(const QString& relative) const { return game.filePath(relative); }

  void lay(const GameFolder& folder) {
    QDir root(game.path());
    if (folder.schemes) {
      ASSERT_TRUE(root.mkpath(QStringLiteral("User/Schemes")));
    }
    if (folder.game == Entry::Folder) {
      ASSERT_TRUE(root.mkpath(QStringLiteral("WA.exe")));
    }
    if (folder.game == Entry::File) touch(QStringLiteral("WA.exe"));
    if (folder.mirkolt) touch(QStringLiteral("#Mirkolt.exe"));
    if (folder.duskwin) {
      ASSERT_TRUE(root.mkpath(QStringLiteral("_src_Duskwin")));
      touch(QStringLiteral("_src_Duskwin/duskwin.exe"));
    }
  }

  void touch(const QString& relative) {
    QFile file(at(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  std::unique_ptr<app::Zarvel> start(platform::Prompt& prompt, QStringList arguments = {},
                                     platform::Timers& timers = platform::systemTimers()) {
    return app::startZarvel({game.path(), lockPath(), prompt, shell, nullptr, arguments, timers})
        .zarvel;
  }
  QString lockPath() const { return locks.filePath(QStringLiteral("zarvel.lock")); }

  QString schemesFolder() const { return QDir::toNativeSeparators(game.path() + "/User/Schemes/"); }

  static bool isEnabled(const frmMain& window, const char* name) {
    QWidget* control = window.findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control && control->isEnabled();
  }

  QTemporaryDir game;
  QTemporaryDir locks;
  testsupport::RecordingShell shell;
};

class StartupInFolder : public Startup, public testing::WithParamInterface<StartCase> {};

TEST_P(StartupInFolder, DisablesWhatIsMissingAndWarnsOnlyOfTheSchemeFolder) {
  const StartCase& c = GetParam();
  lay(c.folder);
  WatchingPrompt prompt;

  const auto zarvel = start(prompt);
  ASSERT_NE(zarvel, nullptr);
  const frmMain& window = zarvel->editor().window;

  for (const char* name : kLaunchers) {
    EXPECT_EQ(isEnabled(window, name), c.enabled.at(name)) << name;
  }
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(shell.calls.empty());
  if (c.folder.schemes) {
    EXPECT_TRUE(prompt.messages.empty());
    return;
  }
  ASSERT_EQ(prompt.messages.size(), 1u);
  const platform::Message& warning = prompt.messages[0];
  EXPECT_EQ(warning.title, QStringLiteral("Zarvel"));
  EXPECT_EQ(warning.icon, platform::Icon::Warning);
  EXPECT_EQ(warning.buttons, platform::Buttons::Ok);
  EXPECT_EQ(warning.text,
            QStringLiteral("Warning: schemes folder not found. You will be unable to save any "
                           "scheme.\r\n\r\n") +
                schemesFolder() +
                QStringLiteral("\r\n\r\n- place zarvel.exe into W:A directory and try again"));
  EXPECT_FALSE(prompt.windowShownAtMessage);
}

INSTANTIATE_TEST_SUITE_P(Folders, StartupInFolder,
                         testing::Values(StartCase{"Complete",
                                                   {true, Entry::File, true, true},
                                                   enabledStates(true, true, true, true)},
                                         StartCase{"GameWithoutCompanions",
                                                   {true, Entry::File, false, false},
                                                   enabledStates(true, true, false, false)},
                                         StartCase{"GameIsAFolder",
                                                   {true, Entry::Folder, false, true},
                                                   enabledStates(true, true, false, true)},
                                         StartCase{"NoGame",
                                                   {true, Entry::Missing, true, false},
                                                   enabledStates(true, false, true, false)},
                                         StartCase{"NoSchemeFolder",
                                                   {false, Entry::File, true, true},
                                                   enabledStates(false, true, true, true)},
                                         StartCase{"EmptyFolder",
                                                   {false, Entry::Missing, false, false},
                                                   enabledStates(false, false, false, false)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, ShowsTheDefaultRecordUnderItsCaption) {
  lay({true, Entry::File, false, false});
  testsupport::ScriptedPrompt prompt;
  const auto zarvel = start(prompt);
  ASSERT_NE(zarvel, nullptr);
  frmMain& window = zarvel->editor().window;
  const commands::SchemeDocument& document = zarvel->editor().document;

  modSchemes::SchemeRecord expected{};
  expected[modSchemes::Field::Version] = 2;
  expected[modSchemes::Field::WormsHealth] = 1;
  expected[modSchemes::Field::LandscapeObjects] = 12;
  EXPECT_EQ(document.record(), expected);
  EXPECT_TRUE(document.fileName().isEmpty());
  const app::ProgramVersion v = app::kProgramVersion;
  EXPECT_TRUE(window.windowTitle().startsWith(
      QStringLiteral("Zarvel v%1.%2.%3 by ").arg(v.major).arg(v.minor).arg(v.revision)));
  EXPECT_FALSE(window.windowIcon().isNull());

  const QString tip = window.findChild<QWidget*>(QStringLiteral("cmdSave"))->toolTip();
  EXPECT_EQ(tip, schemesFolder());
  EXPECT_TRUE(tip.endsWith(QDir::separator()));
}

// What start-up found decides for the whole run: a click on what was missing then does
// nothing, even after everything has appeared and the window has been shown and used.
TEST_F(Startup, WhatWasMissingStaysDisabledWhenItAppearsLater) {
  testsupport::ScriptedPrompt prompt;
  const auto zarvel = start(prompt);
  ASSERT_NE(zarvel, nullptr);
  ASSERT_EQ(prompt.messages.size(), 1u);  // the missing scheme folder
  lay({true, Entry::File, true, true});
  frmMain& window = zarvel->editor().window;
  zarvel->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const char* page : {"bOption(1)", "bOption(0)"}) {
    auto* option = window.findChild<QWidget*>(QLatin1String(page));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(5, option->height() / 2));
  }
  for (const char* name : kLaunchers) {
    QWidget* control = window.findChild<QWidget*>(QLatin1String(name));
    ASSERT_NE(control, nullptr) << name;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
    EXPECT_FALSE(control->isEnabled()) << name;
  }
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_TRUE(prompt.inputs.empty());
  EXPECT_TRUE(QDir(game.filePath(QStringLiteral("User/Schemes"))).isEmpty());
}

TEST_F(Startup, SecondCopyEndsAtOnceWithoutWindowOrMessage) {
  testsupport::ScriptedPrompt firstPrompt;
  const auto first = start(firstPrompt);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(firstPrompt.messages.size(), 1u);  // no scheme folder here
  const auto windowsBefore = QApplication::topLevelWidgets().size();

  testsupport::ScriptedPrompt secondPrompt;
  const auto second = start(secondPrompt);

  EXPECT_EQ(second, nullptr);
  EXPECT_TRUE(secondPrompt.messages.empty());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
  EXPECT_TRUE(shell.calls.empty());
}

// A copy that holds the lock but takes no files: the file given to a second start would be
// lost without a word.
TEST_F(Startup, AFileThatReachesNoRunningCopyIsToldAndFailsTheStart) {
  platform::SingleInstance silentCopy(lockPath());
  ASSERT_TRUE(silentCopy.acquired());
  testsupport::ScriptedPrompt prompt;
  const QString file = game.filePath(QStringLiteral("given.wsc"));
  const auto windowsBefore = QApplication::topLevelWidgets().size();
  const app::Started started =
      app::startZarvel({game.path(), lockPath(), prompt, shell, nullptr, {file}});
  EXPECT_EQ(started.zarvel, nullptr);
  EXPECT_NE(started.exitCode, 0);
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  EXPECT_TRUE(prompt.messages[0].text.contains(QDir::toNativeSeparators(file)))
      << prompt.messages[0].text.toStdString();
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(Startup, NothingDrawsFromTheSourceBeforeStartUpHasEnded) {
  LingeringPrompt prompt;  // no scheme folder: the warning is open a while
  testsupport::ScriptedSource source({0.5f});
  const auto zarvel =
      app::startZarvel({game.path(), lockPath(), prompt, shell, &source, {}}).zarvel;
  ASSERT_NE(zarvel, nullptr);
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(source.taken(), 0u);
}

TEST_F(Startup, RunsWhenTheLockCannotBeMadeAtAll) {
  testsupport::ScriptedPrompt prompt;
  const auto zarvel = app::startZarvel({game.path(),
                                        locks.filePath(QStringLiteral("gone/zarvel.lock")),
                                        prompt,
                                        shell,
                                        nullptr,
                                        {}})
                          .zarvel;
  EXPECT_NE(zarvel, nullptr);
}

TEST_F(Startup, NextStartRunsOnceTheFirstCopyHasEnded) {
  testsupport::ScriptedPrompt prompt;
  start(prompt).reset();
  EXPECT_NE(start(prompt), nullptr);
}

// The program started with a file, and second starts handing one over.
class OpenByName : public Startup {
 protected:
  void SetUp() override {
    Startup::SetUp();
    ASSERT_TRUE(files.isValid());
    lay({true, Entry::File, false, false});  // no warning at start
  }
  void TearDown() override { QDir::setCurrent(currentFolder); }

  // A 297-byte scheme whose turn time tells it apart.
  QString writeScheme(const QString& name, std::uint8_t turnTime) const {
    modSchemes::SchemeRecord record = modSchemes::defaultRecord();
    modSchemes::stampHeader(record);
    record[modSchemes::Field::LandscapeObjects] = 12;
    record[modSchemes::Field::TurnTime] = turnTime;
    return writeBytes(name, QByteArray(reinterpret_cast<const char*>(record.bytes.data()), 297));
  }
  QString writeBytes(const QString& name, const QByteArray& bytes) const {
    const QString path = files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  static bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, 3000); }

  QTemporaryDir files;
  const QString currentFolder = QDir::currentPath();
};

struct FileCase {
  const char* name;
  std::function<QString(const QTemporaryDir&)> make;  // the argument given
  int turnTime;                                       // -1: refused with the message
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class StartedWithAFile : public OpenByName, public testing::WithParamInterface<FileCase> {};

TEST_P(StartedWithAFile, LoadsItAsADropOnceTheWindowShows) {
  const FileCase& c = GetParam();
  writeScheme(QStringLiteral("my scheme.wsc"), 77);
  writeBytes(QStringLiteral("short.wsc"), QByteArray(10, 'S'));
  const QString argument = c.make(files);
  WatchingPrompt prompt;

  const auto zarvel = start(prompt, {argument, QStringLiteral("ignored.wsc")});
  ASSERT_NE(zarvel, nullptr);
  frmMain& window = zarvel->editor().window;
  const commands::SchemeDocument& document = zarvel->editor().document;
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_TRUE(document.fileName().isEmpty()) << "nothing loads before the window shows";

  zarvel->show();
  ASSERT_TRUE(settles([&] { return !prompt.messages.empty() || !document.fileName().isEmpty(); }));

  if (c.turnTime < 0) {
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text,
              testsupport::notASchemeText({QFileInfo(argument).absoluteFilePath()}));
    EXPECT_TRUE(prompt.windowShownAtMessage);
    EXPECT_TRUE(document.fileName().isEmpty());
    EXPECT_EQ(document.record()[modSchemes::Field::TurnTime], 0);
    return;
  }
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(document.fileName(), QStringLiteral("my scheme.wsc"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
            QStringLiteral("my scheme.wsc"));
  EXPECT_EQ(document.record()[modSchemes::Field::TurnTime], c.turnTime);
}

const FileCase kFileCases[] = {
    {"Scheme", [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("my scheme.wsc")); },
     77},
    {"RelativeToTheCurrentFolder",
     [](const QTemporaryDir& d) {
       QDir::setCurrent(d.path());
       return QStringLiteral("my scheme.wsc");
     },
     77},
    {"NotAScheme", [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("short.wsc")); },
     -1},
    {"Missing", [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("gone.wsc")); }, -1},
    {"Folder", [](const QTemporaryDir& d) { return d.path(); }, -1},
#ifndef Q_OS_WIN
    {"NamedPipe",
     [](const QTemporaryDir& d) {
       const QString path = d.filePath(QStringLiteral("pipe.wsc"));
       EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
       return path;
     },
     -1},
#endif
};

INSTANTIATE_TEST_SUITE_P(Files, StartedWithAFile, testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef Q_OS_WIN

// The first copy as a user leaves it: shown, with another window in front.
class HandOver : public OpenByName {
 protected:
  void SetUp() override {
    OpenByName::SetUp();
    running = start(runningPrompt);
    ASSERT_NE(running, nullptr);
    running->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&running->editor().window));
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }

  // A second start, which must end at once.
  void startAgain(const QStringList& arguments) {
    testsupport::ScriptedPrompt secondPrompt;
    const auto topLevels = QApplication::topLevelWidgets().size();
    EXPECT_EQ(start(secondPrompt, arguments), nullptr);
    EXPECT_TRUE(secondPrompt.messages.empty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
  }

  testsupport::ScriptedPrompt runningPrompt;
  std::unique_ptr<app::Zarvel> running;
  QWidget other;
};

TEST_F(HandOver, TheRunningCopyLoadsTheFileAndComesToTheFront) {
  startAgain({writeScheme(QStringLiteral("handed.wsc"), 55)});
  frmMain& window = running->editor().window;
  const commands::SchemeDocument& document = running->editor().document;
  ASSERT_TRUE(settles([&] { return document.fileName() == QStringLiteral("handed.wsc"); }));
  EXPECT_EQ(document.record()[modSchemes::Field::TurnTime], 55);
  EXPECT_TRUE(settles([&] { return QApplication::activeWindow() == &window; }));
  EXPECT_TRUE(runningPrompt.messages.empty());
}

TEST_F(HandOver, AFileThatIsNoSchemeGetsTheDropMessageThere) {
  const QString path = writeBytes(QStringLiteral("short.wsc"), QByteArray(10, 'S'));
  startAgain({path});
  ASSERT_TRUE(settles([&] { return !runningPrompt.messages.empty(); }));
  EXPECT_EQ(runningPrompt.messages[0].text, testsupport::notASchemeText({path}));
  EXPECT_TRUE(running->editor().document.fileName().isEmpty());
}

TEST_F(HandOver, ASecondStartWithoutAFileLeavesTheRunningCopyAlone) {
  const commands::SchemeDocument& document = running->editor().document;
  QSignalSpy changes(&document, &commands::SchemeDocument::recordChanged);
  startAgain({});
  // A later start with a file shows what the empty one did meanwhile: nothing.
  startAgain({writeScheme(QStringLiteral("later.wsc"), 66)});
  ASSERT_TRUE(settles([&] { return document.fileName() == QStringLiteral("later.wsc"); }));
  EXPECT_EQ(changes.count(), 1) << "only the later file loaded";
  EXPECT_TRUE(runningPrompt.messages.empty());
}

TEST_F(HandOver, SendersOfGarbageOrNothingAreIgnored) {
  const QString name = platform::handoverName(lockPath());
  QLocalSocket silent;  // connects and never sends nor closes
  silent.connectToServer(name);
  ASSERT_TRUE(silent.waitForConnected(1000));
  for (const QByteArray& garbage : {QByteArray("\xff\xfe not text"), QByteArray("relative.wsc"),
                                    QByteArray(), QByteArray(platform::kHandoverLimit + 10, '/')}) {
    QLocalSocket sender;
    sender.connectToServer(name);
    ASSERT_TRUE(sender.waitForConnected(1000));
    sender.write(garbage);
    sender.waitForBytesWritten(1000);
    sender.disconnectFromServer();
  }
  // Senders are taken in the order they came: the file loads after they are done with.
  startAgain({writeScheme(QStringLiteral("after.wsc"), 33)});
  const commands::SchemeDocument& document = running->editor().document;
  ASSERT_TRUE(settles([&] { return document.fileName() == QStringLiteral("after.wsc"); }));
  EXPECT_EQ(document.record()[modSchemes::Field::TurnTime], 33);
  EXPECT_TRUE(runningPrompt.messages.empty());
}

TEST_F(HandOver, ABurstOfFilesThatAreNoSchemesIsToldInOneBoxThatNamesThem) {
  QStringList paths;
  for (int i = 0; i < 5; ++i) {
    paths << writeBytes(QStringLiteral("bad%1.wsc").arg(i), QByteArray(10, 'S'));
    startAgain({paths.back()});
  }
  ASSERT_TRUE(settles([&] { return !runningPrompt.messages.empty(); }));
  const QString last = writeScheme(QStringLiteral("good.wsc"), 12);
  startAgain({last});
  ASSERT_TRUE(settles([&] { return running->editor().document.fileName() == "good.wsc"; }));
  ASSERT_EQ(runningPrompt.messages.size(), 1u);
  EXPECT_EQ(runningPrompt.messages[0].text, testsupport::notASchemeText(paths));
}

// What a copy that was killed leaves: a socket file nobody listens on.
TEST_F(OpenByName, ASocketLeftByADeadCopyIsCleanedUp) {
  const QByteArray path = QFile::encodeName(platform::handoverName(lockPath()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));

  testsupport::ScriptedPrompt prompt;
  const auto zarvel = start(prompt);
  ASSERT_NE(zarvel, nullptr);
  zarvel->show();
  testsupport::ScriptedPrompt secondPrompt;
  EXPECT_EQ(start(secondPrompt, {writeScheme(QStringLiteral("late.wsc"), 44)}), nullptr);
  EXPECT_TRUE(settles([&] { return zarvel->editor().document.fileName() == "late.wsc"; }));
}

#endif

// Second starts by the hundred, as a file manager's "open with" or a script makes them, on
// a thread of their own: the running copy goes on meanwhile on this one.
class ManyStarts : public OpenByName {
 protected:
  // The end of a burst is the test's to say; the hand-over's other timers keep the clock.
  class BurstByHand : public platform::Timers {
   public:
    std::unique_ptr<platform::Timer> make(const QString& name, int intervalMs,
                                          bool singleShot) override {
      return name == QLatin1String("handoverBurst")
                 ? manual.make(name, intervalMs, singleShot)
                 : platform::systemTimers().make(name, intervalMs, singleShot);
    }
    testsupport::ManualTimers manual;
  };

  void SetUp() override {
    OpenByName::SetUp();
    running = start(runningPrompt, {}, timers);
    ASSERT_NE(running, nullptr);
    running->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&running->editor().window));
  }

  // Starts the program again with each of `files`, one after another; the exit codes.
  std::future<std::vector<int>> startAgainMeanwhile(const QStringList& files) {
    return std::async(std::launch::async, [this, files] {
      std::vector<int> codes;
      for (const QString& file : files) {
        const app::Started started =
            app::startZarvel({game.path(), lockPath(), secondPrompt, shell, nullptr, {file}});
        codes.push_back(started.zarvel ? -1 : started.exitCode);
      }
      return codes;
    });
  }

  // A name as long as the system takes a path, of a file that is not there.
  QString longestName(int i) const {
    const QString start = QDir::toNativeSeparators(files.filePath(QString::number(i) + u'-'));
    return start + QString(platform::kHandoverLimit - start.size(), u'n');
  }

  BurstByHand timers;
  testsupport::ScriptedPrompt runningPrompt;
  testsupport::ScriptedPrompt secondPrompt;  // only ever on the starts' thread
  std::unique_ptr<app::Zarvel> running;
};

// Every file that was no scheme in one box that names ten of them and counts the rest, and
// that box lies on the screen, each name on one line, OK in reach.
TEST_F(ManyStarts, FilesThatAreNoSchemesAreToldInOneBoxThatFitsTheScreen) {
  constexpr int kFiles = 40;
  QStringList names;
  for (int i = 0; i < kFiles; ++i) names << longestName(i);
  std::future<std::vector<int>> started = startAgainMeanwhile(names);
  // Each file that comes puts the burst's end off again: all have come once it was put off
  // as many times, however slowly they came.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const auto* quiet = timers.manual.timer(QStringLiteral("handoverBurst"));
        return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
               quiet != nullptr && quiet->starts() == kFiles;
      },
      30000));
  EXPECT_EQ(started.get(), std::vector<int>(kFiles, 0));
  EXPECT_TRUE(runningPrompt.messages.empty()) << "told before the burst ended";
  EXPECT_EQ(timers.manual.fire(QStringLiteral("handoverBurst")), 1);
  ASSERT_EQ(runningPrompt.messages.size(), 1u);
  const platform::Message& told = runningPrompt.messages.front();
  const QStringList lines = told.text.split(QStringLiteral("\r\n"));
  std::vector<int> nameLines;
  for (int i = 0; i < 10; ++i) nameLines.push_back(static_cast<int>(lines.indexOf(names.at(i))));
  ASSERT_TRUE(std::is_sorted(nameLines.begin(), nameLines.end()) && nameLines.front() > 0);
  EXPECT_EQ(told.nameLines, nameLines) << "the box knows which lines are names";
  EXPECT_TRUE(lines.contains(QStringLiteral("and %1 more").arg(kFiles - 10)));

  platform::DialogPrompt prompt(&running->editor().window);
  const auto box = prompt.messageBox(told);
  EXPECT_TRUE(testsupport::fitsItsScreen(*box, nameLines));
}

// Paths longer than any are not taken: they cost nothing, and the user's own file, started
// in the middle of them, loads.
TEST_F(ManyStarts, AFloodOfPathsLongerThanAnyLeavesMemoryAloneAndTheUsersFileLoads) {
  constexpr int kSenders = 300;
  constexpr qint64 kMiB = 1024 * 1024;
  const commands::SchemeDocument& document = running->editor().document;
  const QString mine = writeScheme(QStringLiteral("mine.wsc"), 88);
  const qint64 start = testsupport::residentBytes();
  qint64 peak = start;
  const auto measure = [&] { peak = std::max(peak, testsupport::residentBytes()); };
  {
    testsupport::Flood flood(platform::handoverName(lockPath()), kSenders,
                             "/" + QByteArray(64 * 1024 - 1, 'x'), false);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          measure();
          return flood.sent() >= kSenders / 2 || flood.done();
        },
        60000));
    std::future<std::vector<int>> started = startAgainMeanwhile({mine});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          measure();
          return document.fileName() == QStringLiteral("mine.wsc") && flood.done();
        },
        60000));
    EXPECT_EQ(started.get(), std::vector<int>{0});
    EXPECT_EQ(flood.sent(), kSenders);
  }
  EXPECT_EQ(document.record()[modSchemes::Field::TurnTime], 88);
  EXPECT_TRUE(runningPrompt.messages.empty());
  if (!testsupport::kResidentMemoryCounts) return;
  EXPECT_LE(peak - start, 16 * kMiB);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return testsupport::residentBytes() - start <= 4 * kMiB; }, 10000))
      << "resident memory stayed " << (testsupport::residentBytes() - start) / 1024
      << " KiB above the start";
}

}  // namespace

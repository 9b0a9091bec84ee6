#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <map>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QLocalSocket>
#include <cstring>
#endif

#include "support/RecordingShell.h"
#include "core/SchemeRecord.h"
#include "support/ScriptedPrompt.h"
#include "support/ScriptedSource.h"
#include "app/Startup.h"
#include "app/ZarvelVersion.h"
#include "platform/Handover.h"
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

const char* const kLaunchers[] = {"cmdSave", "cmdSaveRnd", "chkAutoGen",
                                  "cmdStart", "cmdMirkolt", "cmdDuskwin"};

std::map<const char*, bool> enabledStates(bool save, bool game, bool mirkolt, bool duskwin) {
  return {{"cmdSave", save},     {"cmdSaveRnd", save},     {"chkAutoGen", save},
          {"cmdStart", game},    {"cmdMirkolt", mirkolt}, {"cmdDuskwin", duskwin}};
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
    QEventLoop open;
    QTimer::singleShot(40, &open, &QEventLoop::quit);
    open.exec();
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

  std::unique_ptr<app::Zarvel> start(platform::Prompt& prompt, QStringList arguments = {}) {
    return app::startZarvel({game.path(), lockPath(), prompt, shell, nullptr, arguments});
  }
  QString lockPath() const { return locks.filePath(QStringLiteral("zarvel.lock")); }

  QString schemesFolder() const { return QDir::toNativeSeparators(game.path() + "/User/Schemes/"); }

  static bool isEnabled(const frmMain& window, const char* name) {
    QWidget* control = window.control(QLatin1String(name));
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
  const frmMain& window = zarvel->window();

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

INSTANTIATE_TEST_SUITE_P(
    Folders, StartupInFolder,
    testing::Values(
        StartCase{"Complete", {true, Entry::File, true, true},
                  enabledStates(true, true, true, true)},
        StartCase{"GameWithoutCompanions", {true, Entry::File, false, false},
                  enabledStates(true, true, false, false)},
        StartCase{"GameIsAFolder", {true, Entry::Folder, false, true},
                  enabledStates(true, true, false, true)},
        StartCase{"NoGame", {true, Entry::Missing, true, false},
                  enabledStates(true, false, true, false)},
        StartCase{"NoSchemeFolder", {false, Entry::File, true, true},
                  enabledStates(false, true, true, true)},
        StartCase{"EmptyFolder", {false, Entry::Missing, false, false},
                  enabledStates(false, false, false, false)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, ShowsTheDefaultRecordUnderItsCaption) {
  lay({true, Entry::File, false, false});
  testsupport::ScriptedPrompt prompt;
  const auto zarvel = start(prompt);
  ASSERT_NE(zarvel, nullptr);
  frmMain& window = zarvel->window();

  modSchemes::SchemeRecord expected{};
  expected[modSchemes::Field::Version] = 2;
  expected[modSchemes::Field::WormsHealth] = 1;
  expected[modSchemes::Field::LandscapeObjects] = 12;
  EXPECT_EQ(window.record(), expected);
  EXPECT_TRUE(window.currentFileName().isEmpty());
  const app::ProgramVersion v = app::kProgramVersion;
  EXPECT_TRUE(window.windowTitle().startsWith(
      QStringLiteral("Zarvel v%1.%2.%3 by ").arg(v.major).arg(v.minor).arg(v.revision)));
  EXPECT_FALSE(window.windowIcon().isNull());

  const QString tip = window.control(QStringLiteral("cmdSave"))->toolTip();
  EXPECT_EQ(tip, schemesFolder());
  EXPECT_TRUE(tip.endsWith(QDir::separator()));
}

TEST_F(Startup, WhatWasMissingStaysDisabledWhenItAppearsLater) {
  testsupport::ScriptedPrompt prompt;
  const auto zarvel = start(prompt);
  ASSERT_NE(zarvel, nullptr);
  lay({true, Entry::File, true, true});
  QTest::qWait(20);
  for (const char* name : kLaunchers) EXPECT_FALSE(isEnabled(zarvel->window(), name)) << name;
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

TEST_F(Startup, NothingDrawsFromTheSourceBeforeStartUpHasEnded) {
  LingeringPrompt prompt;  // no scheme folder: the warning is open a while
  testsupport::ScriptedSource source({0.5f});
  const auto zarvel = app::startZarvel({game.path(), lockPath(), prompt, shell, &source, {}});
  ASSERT_NE(zarvel, nullptr);
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(source.taken(), 0u);
}

TEST_F(Startup, RunsWhenTheLockCannotBeMadeAtAll) {
  testsupport::ScriptedPrompt prompt;
  const auto zarvel = app::startZarvel(
      {game.path(), locks.filePath(QStringLiteral("gone/zarvel.lock")), prompt, shell, nullptr, {}});
  EXPECT_NE(zarvel, nullptr);
}

TEST_F(Startup, NextStartRunsOnceTheFirstCopyHasEnded) {
  testsupport::ScriptedPrompt prompt;
  start(prompt).reset();
  EXPECT_NE(start(prompt), nullptr);
}

const QString kNotAScheme = QStringLiteral(
    "Cannot deal with this one:\r\n\r\n - not a scheme file\r\n - file size missmatch [<> "
    "297/221 bytes]\r\n - corrupted file header\r\n\r\nThis editor works OK with a 3.6.31.0 WA "
    "version and higher");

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
  int turnTime;                                        // -1: refused with the message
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
  frmMain& window = zarvel->window();
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_TRUE(window.currentFileName().isEmpty()) << "nothing loads before the window shows";

  QElapsedTimer clock;
  clock.start();
  zarvel->show();
  ASSERT_TRUE(settles([&] { return !prompt.messages.empty() || !window.currentFileName().isEmpty(); }));
  EXPECT_LT(clock.elapsed(), 1000);

  if (c.turnTime < 0) {
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, kNotAScheme);
    EXPECT_TRUE(prompt.windowShownAtMessage);
    EXPECT_TRUE(window.currentFileName().isEmpty());
    EXPECT_EQ(window.record()[modSchemes::Field::TurnTime], 0);
    return;
  }
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(window.currentFileName(), QStringLiteral("my scheme.wsc"));
  EXPECT_EQ(window.control<QLabel>(QStringLiteral("Label2"))->text(),
            QStringLiteral("my scheme.wsc"));
  EXPECT_EQ(window.record()[modSchemes::Field::TurnTime], c.turnTime);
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&running->window()));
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
  frmMain& window = running->window();
  ASSERT_TRUE(settles([&] { return window.currentFileName() == QStringLiteral("handed.wsc"); }));
  EXPECT_EQ(window.record()[modSchemes::Field::TurnTime], 55);
  EXPECT_TRUE(settles([&] { return QApplication::activeWindow() == &window; }));
  EXPECT_TRUE(runningPrompt.messages.empty());
}

TEST_F(HandOver, AFileThatIsNoSchemeGetsTheDropMessageThere) {
  startAgain({writeBytes(QStringLiteral("short.wsc"), QByteArray(10, 'S'))});
  ASSERT_TRUE(settles([&] { return !runningPrompt.messages.empty(); }));
  EXPECT_EQ(runningPrompt.messages[0].text, kNotAScheme);
  EXPECT_TRUE(running->window().currentFileName().isEmpty());
}

TEST_F(HandOver, ASecondStartWithoutAFileLeavesTheRunningCopyAlone) {
  const modSchemes::SchemeRecord shown = running->window().record();
  startAgain({});
  QTest::qWait(100);
  EXPECT_EQ(running->window().record(), shown);
  EXPECT_TRUE(runningPrompt.messages.empty());
  EXPECT_EQ(QApplication::activeWindow(), &other);
}

TEST_F(HandOver, SendersOfGarbageOrNothingAreIgnored) {
  const QString name = platform::handoverName(lockPath());
  QLocalSocket silent;  // connects and never sends nor closes
  silent.connectToServer(name);
  ASSERT_TRUE(silent.waitForConnected(1000));
  for (const QByteArray& garbage :
       {QByteArray("\xff\xfe not text"), QByteArray("relative.wsc"), QByteArray(),
        QByteArray(platform::kHandoverLimit + 10, '/')}) {
    QLocalSocket sender;
    sender.connectToServer(name);
    ASSERT_TRUE(sender.waitForConnected(1000));
    sender.write(garbage);
    sender.waitForBytesWritten(1000);
    sender.disconnectFromServer();
  }
  QTest::qWait(100);

  startAgain({writeScheme(QStringLiteral("after.wsc"), 33)});
  frmMain& window = running->window();
  ASSERT_TRUE(settles([&] { return window.currentFileName() == QStringLiteral("after.wsc"); }));
  EXPECT_EQ(window.record()[modSchemes::Field::TurnTime], 33);
  EXPECT_TRUE(runningPrompt.messages.empty());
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
  EXPECT_TRUE(settles([&] { return zarvel->window().currentFileName() == "late.wsc"; }));
}

#endif

}  // namespace

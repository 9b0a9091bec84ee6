#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <map>

#include "support/RecordingShell.h"
#include "core/SchemeRecord.h"
#include "support/ScriptedPrompt.h"
#include "support/ScriptedSource.h"
#include "app/Startup.h"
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

  std::unique_ptr<app::Zarvel> start(platform::Prompt& prompt) {
    return app::startZarvel(
        {game.path(), locks.filePath(QStringLiteral("zarvel.lock")), prompt, shell});
  }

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
  EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Zarvel v1.0.118 by ")));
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
  const auto zarvel = app::startZarvel(
      {game.path(), locks.filePath(QStringLiteral("zarvel.lock")), prompt, shell, &source});
  ASSERT_NE(zarvel, nullptr);
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(source.taken(), 0u);
}

TEST_F(Startup, RunsWhenTheLockCannotBeMadeAtAll) {
  testsupport::ScriptedPrompt prompt;
  const auto zarvel = app::startZarvel(
      {game.path(), locks.filePath(QStringLiteral("gone/zarvel.lock")), prompt, shell});
  EXPECT_NE(zarvel, nullptr);
}

TEST_F(Startup, NextStartRunsOnceTheFirstCopyHasEnded) {
  testsupport::ScriptedPrompt prompt;
  start(prompt).reset();
  EXPECT_NE(start(prompt), nullptr);
}

}  // namespace

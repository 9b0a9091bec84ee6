// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/AutoGeneration.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "SchemeFolder.h"
#include "support/AutoCaption.h"
#include "support/EventLoop.h"

namespace {

using commands::AutoGeneration;
using commands::ModeSwitches;
using commandstest::SchemeFolder;
using testsupport::ModalPrompt;
using testsupport::waitFor;

const QString& kIdle = testsupport::kIdleCaption;
const QString kStopping = QStringLiteral("Unknown error at automatic scheme generation. Stopping.");

class AutoGenerationTest : public ::testing::Test {
 protected:
  void make(const QString& schemesFolder) {
    generation = std::make_unique<AutoGeneration>(prompt, source, schemesFolder, [this] {
      ++switchReads;
      return switches;
    });
    QObject::connect(generation.get(), &AutoGeneration::untickAuto, [this] { ++untickRequests; });
    QObject::connect(generation.get(), &AutoGeneration::activeChanged,
                     [this](bool on) { activeChanges.push_back(on); });
    QObject::connect(generation.get(), &AutoGeneration::saveRandomCaptionChanged,
                     [this](const QString& caption) { captions << caption; });
  }

  // What the window shows: the last caption and the last change of state it was sent.
  QString caption() const { return captions.isEmpty() ? kIdle : captions.back(); }
  bool on() const { return !activeChanges.empty() && activeChanges.back(); }
  int generated() const { return testsupport::generatedCount(caption()); }

  SchemeFolder folder;
  ModalPrompt prompt;
  modSchemes::MersenneSource source{31};
  ModeSwitches switches;
  int switchReads = 0;
  int untickRequests = 0;
  std::vector<bool> activeChanges;
  QStringList captions;
  std::unique_ptr<AutoGeneration> generation;
};

TEST_F(AutoGenerationTest, TickingWithFolderMissingIsUndoneSilently) {
  make(folder.missingPath());

  generation->autoClicked(true);
  QTest::qWait(20);

  EXPECT_EQ(untickRequests, 1);
  EXPECT_FALSE(on());
  EXPECT_TRUE(activeChanges.empty());
  EXPECT_TRUE(captions.isEmpty());
  EXPECT_EQ(caption(), kIdle);
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(switchReads, 0);
}

TEST_F(AutoGenerationTest, CounterRestartsWithEveryRun) {
  make(folder.path());

  generation->autoClicked(true);
  EXPECT_EQ(caption(), kIdle);
  generation->tick();
  generation->tick();
  generation->autoClicked(false);
  generation->autoClicked(true);
  generation->tick();

  EXPECT_EQ(captions, (QStringList{"Generated: 1", "Generated: 2", kIdle, "Generated: 1"}));
  EXPECT_EQ(activeChanges, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(generated(), 1);
  EXPECT_EQ(folder.entries().size(), 3);
  EXPECT_EQ(untickRequests, 0);
  EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(AutoGenerationTest, EveryTickReadsTheSwitchesAfresh) {
  make(folder.path());
  generation->autoClicked(true);

  switches = {false, true, true};
  generation->tick();
  switches = {true, false, false};
  generation->tick();

  const QStringList files = folder.entries();
  ASSERT_EQ(files.size(), 2);
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("~N_"))) << files[0].toStdString();
  EXPECT_TRUE(files[1].startsWith(QStringLiteral("~WO_"))) << files[1].toStdString();
}

TEST_F(AutoGenerationTest, CounterCountsSavedSchemesUntilSwitchedOff) {
  make(folder.path());
  generation->autoClicked(true);
  generation->tick();
  generation->tick();
  EXPECT_EQ(generated(), 2);
  EXPECT_EQ(caption(), QStringLiteral("Generated: 2"));

  generation->autoClicked(false);
  EXPECT_EQ(caption(), kIdle);
  // A reset of an idle counter changes no caption.
  generation->autoClicked(false);
  EXPECT_EQ(captions, (QStringList{"Generated: 1", "Generated: 2", kIdle}));
}

TEST_F(AutoGenerationTest, FailedTickStopsWithOneMessage) {
  make(folder.path());
  generation->autoClicked(true);
  generation->tick();
  ASSERT_TRUE(QDir(folder.path()).removeRecursively());

  generation->tick();

  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text, kStopping);
  EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Zarvel"));
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  EXPECT_EQ(prompt.messages[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(untickRequests, 1);
  EXPECT_FALSE(on());
  EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(captions, (QStringList{"Generated: 1", kIdle}));
  EXPECT_EQ(SchemeFolder::entriesOf(folder.root() + QStringLiteral("User")), QStringList{});
}

TEST_F(AutoGenerationTest, TimerCountsEverySavedScheme) {
  make(folder.path());

  generation->autoClicked(true);
  ASSERT_TRUE(waitFor([this] { return switchReads >= 5; }));
  generation->autoClicked(false);
  const int reads = switchReads;
  const QStringList seen = captions;
  QTest::qWait(20);

  EXPECT_EQ(switchReads, reads);
  EXPECT_EQ(seen.size(), reads + 1);
  EXPECT_EQ(seen.at(reads - 1), QStringLiteral("Generated: %1").arg(reads));
  EXPECT_EQ(seen.last(), kIdle);
  EXPECT_EQ(folder.entries().size(), reads);
}

// The failure message runs a nested event loop: no tick may start inside it,
// and no second message may follow.
TEST_F(AutoGenerationTest, NoTickWhileFailureMessageIsOpen) {
  prompt.modalMs = 60;
  int readsAtMessage = -1;
  prompt.onMessage = [&] { readsAtMessage = switchReads; };
  make(folder.path());

  generation->autoClicked(true);
  ASSERT_TRUE(waitFor([this] { return switchReads >= 2; }));
  ASSERT_TRUE(QDir(folder.path()).removeRecursively());
  ASSERT_TRUE(waitFor([this] { return !prompt.messages.empty(); }));
  QTest::qWait(40);

  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(switchReads, readsAtMessage);
  EXPECT_FALSE(on());
  EXPECT_EQ(untickRequests, 1);
}

}  // namespace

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
#include "commands/RandomMode.h"
#include "support/AutoCaption.h"
#include "support/EventLoop.h"
#include "support/ManualTimers.h"

namespace {

using commands::AutoGeneration;
using commands::ModeBox;
using commandstest::SchemeFolder;
using testsupport::ModalPrompt;

const QString& kIdle = testsupport::kIdleCaption;
const QString kStopping = QStringLiteral("Unknown error at automatic scheme generation. Stopping.");

class AutoGenerationTest : public ::testing::Test {
 protected:
  // Called by the tests and not by SetUp, because they choose the folder. The signals are
  // connected before the first click, so the recorders miss nothing that follows it.
  void make(const QString& schemesFolder) {
    generation = std::make_unique<AutoGeneration>(prompt, source, schemesFolder, mode, timers);
    QObject::connect(generation.get(), &AutoGeneration::untickAuto, [this] { ++untickRequests; });
    QObject::connect(generation.get(), &AutoGeneration::activeChanged,
                     [this](bool on) { activeChanges.push_back(on); });
    QObject::connect(generation.get(), &AutoGeneration::saveRandomCaptionChanged,
                     [this](const QString& caption) { captions << caption; });
  }

  // What the window shows: the last caption and the last change of state it was sent.
  QString caption() const { return captions.isEmpty() ? kIdle : captions.back(); }
  // False until a first change arrives, so a run that never started counts as off.
  bool on() const { return !activeChanges.empty() && activeChanges.back(); }
  int generated() const { return testsupport::generatedCount(caption()); }
  // Ticks of the timer, as many as get through; how many did.
  int tick(int times = 1) { return timers.fire(QStringLiteral("tmrAutoGen"), times); }

  SchemeFolder folder;
  ModalPrompt prompt;
  // The fixed seed gives the same sequence of random numbers at every run of the tests.
  modSchemes::MersenneSource source{31};
  commands::RandomMode mode;
  testsupport::ManualTimers timers;
  // Only counts the requests. Nothing here answers with autoClicked(false), so the tests see what
  // the generation does by itself.
  int untickRequests = 0;
  // The full history, not just the last state, so a change sent twice is noticed.
  std::vector<bool> activeChanges;
  QStringList captions;
  // Declared last and so destroyed first, while the recorders its signals write to and the objects
  // it was built with still exist.
  std::unique_ptr<AutoGeneration> generation;
};

TEST_F(AutoGenerationTest, TickingWithFolderMissingIsUndoneSilently) {
  make(folder.missingPath());

  generation->autoClicked(true);

  // Zero ticks get through: with the folder missing, the timer was never started.
  EXPECT_EQ(tick(), 0);
  EXPECT_EQ(untickRequests, 1);
  EXPECT_FALSE(on());
  // Empty, not {true, false}: the refused click must not even flicker on.
  EXPECT_TRUE(activeChanges.empty());
  EXPECT_TRUE(captions.isEmpty());
  EXPECT_EQ(caption(), kIdle);
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_TRUE(folder.entries().isEmpty());
}

TEST_F(AutoGenerationTest, CounterRestartsWithEveryRun) {
  make(folder.path());

  generation->autoClicked(true);
  // Switching on sends no caption by itself; the first one comes with the first saved scheme.
  EXPECT_EQ(caption(), kIdle);
  tick();
  tick();
  generation->autoClicked(false);
  generation->autoClicked(true);
  tick();

  // Switching off sends the idle caption and the next run begins at 1 again. The files of both
  // runs stay, hence three of them below.
  EXPECT_EQ(captions, (QStringList{"Generated: 1", "Generated: 2", kIdle, "Generated: 1"}));
  EXPECT_EQ(activeChanges, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(generated(), 1);
  EXPECT_EQ(folder.entries().size(), 3);
  EXPECT_EQ(untickRequests, 0);
  EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(AutoGenerationTest, EveryTickReadsTheModeAfresh) {
  make(folder.path());
  generation->autoClicked(true);

  mode.click(ModeBox::WalkForWeapons);
  mode.setOverkill(true);
  tick();
  // A second click takes the tick off again, so the next scheme is made with NoWeapons alone.
  mode.click(ModeBox::WalkForWeapons);
  mode.setOverkill(false);
  mode.click(ModeBox::NoWeapons);
  tick();

  const QStringList files = folder.entries();
  ASSERT_EQ(files.size(), 2);
  // The entries come in order of name, not of creation: ~N_ is from the second tick and sorts
  // before ~WO_ from the first.
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("~N_"))) << files[0].toStdString();
  EXPECT_TRUE(files[1].startsWith(QStringLiteral("~WO_"))) << files[1].toStdString();
}

TEST_F(AutoGenerationTest, CounterCountsSavedSchemesUntilSwitchedOff) {
  make(folder.path());
  generation->autoClicked(true);
  tick();
  tick();
  EXPECT_EQ(generated(), 2);
  EXPECT_EQ(caption(), QStringLiteral("Generated: 2"));

  generation->autoClicked(false);
  EXPECT_EQ(caption(), kIdle);
  // A reset of an idle counter changes no caption.
  generation->autoClicked(false);
  // Three captions after two clicks off: the second click added none.
  EXPECT_EQ(captions, (QStringList{"Generated: 1", "Generated: 2", kIdle}));
}

TEST_F(AutoGenerationTest, FailedTickStopsWithOneMessage) {
  make(folder.path());
  generation->autoClicked(true);
  tick();
  // Taken away between two ticks, so that the start succeeds and only a later save fails.
  ASSERT_TRUE(QDir(folder.path()).removeRecursively());

  tick();

  // Stops the test when there is no message, as the first one is indexed below.
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text, kStopping);
  EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Zarvel"));
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  EXPECT_EQ(prompt.messages[0].buttons, platform::Buttons::Ok);
  // Nobody clicked the box off: the generation stops itself and asks for the tick to be removed.
  EXPECT_EQ(untickRequests, 1);
  EXPECT_FALSE(on());
  EXPECT_EQ(activeChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(captions, (QStringList{"Generated: 1", kIdle}));
  // Nothing may be left in User: the failed tick must not bring the removed folder back.
  EXPECT_EQ(SchemeFolder::entriesOf(folder.root() + QStringLiteral("User")), QStringList{});
}

TEST_F(AutoGenerationTest, TheTimerTicksEveryMillisecondWhileOnAndCountsEachScheme) {
  make(folder.path());

  generation->autoClicked(true);
  // Only the interval is read. The ticks are fired by hand, so the test doesn't wait for real
  // time.
  ASSERT_EQ(timers.timer(QStringLiteral("tmrAutoGen"))->interval(), 1);
  ASSERT_EQ(tick(5), 5);
  generation->autoClicked(false);

  EXPECT_EQ(tick(), 0);
  // Five counts and the idle caption make six; the fifth count is therefore at index 4.
  EXPECT_EQ(captions.size(), 6);
  EXPECT_EQ(captions.at(4), QStringLiteral("Generated: 5"));
  EXPECT_EQ(captions.last(), kIdle);
  EXPECT_EQ(folder.entries().size(), 5);
}

// The failure message runs a nested event loop: no tick may start inside it,
// and no second message may follow.
TEST_F(AutoGenerationTest, NoTickWhileFailureMessageIsOpen) {
  // Starts at -1, a value tick doesn't give here, so a callback that never ran can't pass for one
  // that let no tick through.
  int ticksInside = -1;
  // Runs while the message is open and tries three ticks, as a nested event loop would let a
  // running timer do. The timer must therefore be stopped before the message is shown.
  prompt.onMessage = [&] { ticksInside = tick(3); };
  make(folder.path());

  generation->autoClicked(true);
  ASSERT_EQ(tick(2), 2);
  ASSERT_TRUE(QDir(folder.path()).removeRecursively());
  tick();

  EXPECT_EQ(ticksInside, 0);
  // Closing the message must not start the timer again either.
  EXPECT_EQ(tick(), 0);
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_FALSE(on());
  EXPECT_EQ(untickRequests, 1);
}

}  // namespace

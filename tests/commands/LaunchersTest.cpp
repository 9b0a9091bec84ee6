// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/Launchers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <vector>

#include "SchemeFolder.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompt.h"

namespace {

using commandstest::SchemeFolder;

// Checks the commands that open a program or the scheme folder and the one that shows the about
// box. A RecordingShell takes the place of the desktop: it notes each path and working directory
// and can be told to fail with a reason. Missing targets never reach the shell, while a failed
// open must surface as one warning in the ScriptedPrompt. Opening the scheme folder also drives a
// callback that switches a label off before the attempt and on again afterwards, whatever the
// outcome.
struct LaunchCase {
  const char* name;
  const char* relativePath;  // under the game folder
  bool opened;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const LaunchCase& row, std::ostream* out) { *out << row.name; }

class Launch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launch, OpensOnlyWhatExists) {
  SchemeFolder game;
  QFile exe(game.root() + QStringLiteral("WA.exe"));
  // Opening for writing creates the empty file. It has to exist on disk because launch looks at
  // the real path before it calls the shell.
  ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
  exe.close();
  testsupport::RecordingShell shell;
  testsupport::ScriptedPrompt prompt;
  const QString path = game.root() + QString::fromLatin1(GetParam().relativePath);

  commands::launch(shell, prompt, path);

  // Holds for both outcomes: a missing target is skipped without any message.
  EXPECT_TRUE(prompt.messages.empty());
  if (!GetParam().opened) {
    EXPECT_TRUE(shell.calls.empty());
    return;
  }
  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].path, path);
  // launch passes no working directory, unlike openSchemesFolder below.
  EXPECT_EQ(shell.calls[0].workingDir, QString());
}

// The paths are appended to the game folder. User is a directory that SchemeFolder provides, so
// its row shows that existence alone counts and not being a regular file.
INSTANTIATE_TEST_SUITE_P(Paths, Launch,
                         ::testing::Values(LaunchCase{"ExistingFile", "WA.exe", true},
                                           LaunchCase{"FolderCountsAsPresent", "User", true},
                                           LaunchCase{"MissingFile", "#Mirkolt.exe", false},
                                           LaunchCase{"MissingNested", "_src_Duskwin/duskwin.exe",
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Launch, StartThatFailsSaysWhy) {
  SchemeFolder game;
  const QString path = game.root() + QStringLiteral("WA.exe");
  QFile exe(path);
  ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
  exe.close();
  testsupport::RecordingShell shell;
  // Setting a reason makes the recorded open report failure. The file itself exists, so the
  // command gets past its existence check and the failure comes from the shell.
  shell.failure = QStringLiteral("wine is not installed");
  testsupport::ScriptedPrompt prompt;

  commands::launch(shell, prompt, path);

  ASSERT_EQ(shell.calls.size(), 1u);
  ASSERT_EQ(prompt.messages.size(), 1u);
  const platform::Message& m = prompt.messages[0];
  EXPECT_EQ(m.title, QStringLiteral("Zarvel"));
  EXPECT_EQ(m.icon, platform::Icon::Warning);
  EXPECT_EQ(m.buttons, platform::Buttons::Ok);
  // The first line names only the file, and the full path follows after a blank line.
  EXPECT_EQ(m.text, QStringLiteral("Cannot start WA.exe: wine is not installed\r\n\r\n") + path);
}

// Records the label's state at the moment the shell is called.
struct LabelShell : testsupport::RecordingShell {
  // Borrowed pointer to the test's flag. It must be set before open() runs, and the flag must
  // outlive the call.
  const bool* labelEnabled = nullptr;
  std::vector<bool> enabledWhenOpened;
  platform::OpenResult open(const QString& path, const QString& workingDir) override {
    // Sampled before the call is passed on, so it holds the state that the command left at the
    // moment of opening.
    enabledWhenOpened.push_back(*labelEnabled);
    return RecordingShell::open(path, workingDir);
  }
};

TEST(OpenSchemesFolder, OpensFolderInItselfWithLabelDisabled) {
  SchemeFolder game;
  bool enabled = true;
  std::vector<bool> changes;
  LabelShell shell;
  shell.labelEnabled = &enabled;

  testsupport::ScriptedPrompt prompt;
  // The callback writes the same flag that the shell samples, and also logs the order of the
  // changes.
  commands::openSchemesFolder(shell, prompt, game.path(), [&](bool on) {
    enabled = on;
    changes.push_back(on);
  });

  ASSERT_EQ(shell.calls.size(), 1u);
  EXPECT_EQ(shell.calls[0].path, game.path());
  EXPECT_EQ(shell.calls[0].workingDir, game.path());
  // One entry, and it is false: the label was already off when the shell was called.
  EXPECT_EQ(shell.enabledWhenOpened, std::vector<bool>{false});
  // Off, then on, with no further calls. Together with the sampled value this places the open
  // between the two changes.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(prompt.messages.empty());
}

TEST(OpenSchemesFolder, AFolderThatCannotBeOpenedSaysWhy) {
  SchemeFolder game;
  testsupport::RecordingShell shell;
  shell.failure = QStringLiteral("no program on this system opens it");
  testsupport::ScriptedPrompt prompt;
  std::vector<bool> changes;

  commands::openSchemesFolder(shell, prompt, game.path(), [&](bool on) { changes.push_back(on); });

  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  EXPECT_EQ(prompt.messages[0].text,
            QStringLiteral("Cannot open the scheme folder: no program on this system opens it"
                           "\r\n\r\n") +
                game.path());
  // The label must come back after a failed open too, or it would stay disabled.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(OpenSchemesFolder, MissingFolderStillEnablesLabel) {
  SchemeFolder game;
  testsupport::RecordingShell shell;
  std::vector<bool> changes;

  testsupport::ScriptedPrompt prompt;
  commands::openSchemesFolder(shell, prompt, game.missingPath(),
                              [&](bool on) { changes.push_back(on); });

  // The shell is not called for a missing folder, yet the label still goes through the full off
  // and on sequence.
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(About, TwelveLinesUnderItsOwnTitle) {
  testsupport::ScriptedPrompt prompt;

  commands::showAbout(prompt);

  ASSERT_EQ(prompt.messages.size(), 1u);
  const platform::Message& m = prompt.messages[0];
  EXPECT_EQ(m.title, QStringLiteral("#About"));
  EXPECT_EQ(m.icon, platform::Icon::Information);
  EXPECT_EQ(m.buttons, platform::Buttons::AbortRetryIgnore);
  // With three buttons the default matters: Retry is the one preselected.
  EXPECT_EQ(m.defaultButton, platform::Answer::Retry);
  const QStringList expected{"#Author:",
                             "   The Zarvel developers",
                             "",
                             "#My nicks on Wormnet:",
                             "   zarvel",
                             "   zarvel_dev [Team Zarvel]",
                             "",
                             "#My web-site:",
                             "   https://zarvel.example",
                             "",
                             "",
                             "GL  HF  GG  SEE YOU ;)"};
  // The lines are joined with CR LF and none follows the last one. The two empty strings in a row
  // before the closing line make two blank lines, and they count towards the twelve.
  EXPECT_EQ(m.text, expected.join(QStringLiteral("\r\n")));
}

}  // namespace

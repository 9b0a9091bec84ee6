// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/GenerateAndSave.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "SchemeFolder.h"
#include "core/Fingerprint.h"
#include "support/ScriptedPrompt.h"
#include "support/ScriptedSource.h"

namespace {

using commands::ModeSwitches;
using commandstest::SchemeFolder;

// Generates random schemes from scripted or seeded sources, saves them into a temporary scheme
// folder and checks the files left there. A file's name joins a prefix chosen by the mode
// switches, the fingerprint of the stored record and the .wsc ending, so equal draws with equal
// switches lead to the same name. The failure tests use this: they save once to learn the name,
// put older content under it, and save again from the same seed while writes fail.
// GenerateAndSaveScheme reports through its result, while RandomizeAndSave stays silent on success
// and shows a warning on failure.
struct NameCase {
  const char* name;
  ModeSwitches switches;
  const char* prefix;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

class GenerateAndSave : public ::testing::TestWithParam<NameCase> {};

TEST_P(GenerateAndSave, WritesOneFileNamedByModeAndOwnFingerprint) {
  SchemeFolder folder;
  modSchemes::MersenneSource source(2024);

  ASSERT_TRUE(commands::GenerateAndSaveScheme(source, folder.path(), GetParam().switches));

  const QStringList files = folder.entries();
  // Stops the test before files[0] is read from an empty list.
  ASSERT_EQ(files.size(), 1);
  const QString name = files[0];
  // The prefix is escaped so that it matches literally, and the anchors rule out extra text around
  // the name. Group 1 captures the eight uppercase hex digits that are compared with the
  // fingerprint below.
  const QRegularExpression pattern(QStringLiteral("^") +
                                   QRegularExpression::escape(GetParam().prefix) +
                                   QStringLiteral("([0-9A-F]{8})\\.wsc$"));
  const QRegularExpressionMatch match = pattern.match(name);
  ASSERT_TRUE(match.hasMatch()) << name.toStdString();

  const QByteArray bytes = folder.read(name);
  ASSERT_EQ(bytes.size(), 297);
  const modSchemes::SchemeRecord stored = commandstest::recordOf(bytes);
  // The fingerprint is computed from the bytes read back, so the name has to describe what is
  // really in the file.
  EXPECT_EQ(match.captured(1).toStdString(), modSchemes::SchemeFingerprint(stored));
  modSchemes::MersenneSource again(2024);
  // A second source with the same seed repeats the draws, so the file must hold exactly the record
  // that Randomize returns for these switches.
  EXPECT_EQ(stored, commands::Randomize(again, GetParam().switches));
}

// The switches stand in the order no weapons, walk for weapons, overkill. D appears only when the
// first two are off, W comes before N when both are on, and O is added last: {true, true, true}
// gives ~WNO_.
INSTANTIATE_TEST_SUITE_P(
    Modes, GenerateAndSave,
    ::testing::Values(NameCase{"Default", {false, false, false}, "~D_"},
                      NameCase{"DefaultOverkill", {false, false, true}, "~DO_"},
                      NameCase{"NoWeapons", {true, false, false}, "~N_"},
                      NameCase{"NoWeaponsOverkill", {true, false, true}, "~NO_"},
                      NameCase{"WalkForWeapons", {false, true, false}, "~W_"},
                      NameCase{"WalkForWeaponsOverkill", {false, true, true}, "~WO_"},
                      NameCase{"BothModes", {true, true, false}, "~WN_"},
                      NameCase{"BothModesOverkill", {true, true, true}, "~WNO_"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateAndSaveFiles, SameSchemeTwiceLandsInOneFile) {
  SchemeFolder folder;
  // The one scripted value serves every draw, so both calls build the same record and thus the
  // same file name. The second save has to succeed although the file already exists.
  testsupport::ScriptedSource source({0.5f});

  EXPECT_TRUE(commands::GenerateAndSaveScheme(source, folder.path(), {}));
  EXPECT_TRUE(commands::GenerateAndSaveScheme(source, folder.path(), {}));

  EXPECT_EQ(folder.entries().size(), 1);
}

TEST(GenerateAndSaveFiles, FailedWriteKeepsSameNamedFile) {
  SchemeFolder folder;
  modSchemes::MersenneSource first(77);
  ASSERT_TRUE(commands::GenerateAndSaveScheme(first, folder.path(), {}));
  ASSERT_EQ(folder.entries().size(), 1);
  const QString name = folder.entries()[0];
  // 400 bytes of one letter cannot be mistaken for a 297-byte scheme, so even a partial overwrite
  // would show.
  const QByteArray older(400, 'o');
  folder.write(name, older);

  modSchemes::MersenneSource same(77);
  // Starts as true, so the check below passes only if the call really returned false.
  bool written = true;
  {
    // The guard lives only inside this block, and the folder is inspected after it is gone. The
    // name is appended directly, which relies on folder.path() ending in a separator.
    commandstest::FailingWrites failing(folder.path() + name);
    written = static_cast<bool>(commands::GenerateAndSaveScheme(same, folder.path(), {}));
  }

  EXPECT_FALSE(written);
  // Comparing the whole listing also rules out a leftover temporary file beside the old one.
  EXPECT_EQ(folder.entries(), QStringList{name});
  EXPECT_EQ(folder.read(name), older);
}

TEST(GenerateAndSaveFiles, MissingFolderFailsAndWritesNothing) {
  SchemeFolder folder;
  modSchemes::MersenneSource source(5);

  EXPECT_FALSE(commands::GenerateAndSaveScheme(source, folder.missingPath(), {}));

  // The root still holds nothing but User, so the failed save did not create a folder there.
  EXPECT_EQ(SchemeFolder::entriesOf(folder.root()), QStringList{QStringLiteral("User")});
  EXPECT_TRUE(folder.entries().isEmpty());
}

TEST(RandomizeAndSaveClick, MissingFolderShowsPathMessageAndDrawsNothing) {
  SchemeFolder folder;
  testsupport::ScriptedPrompt prompt;
  testsupport::ScriptedSource source({0.5f});

  commands::RandomizeAndSave(prompt, source, folder.missingPath(), {});

  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text,
            QStringLiteral("Can't save: path not found.\r\n\r\n") + folder.missingPath() +
                QStringLiteral("\r\n\r\n- place zarvel.exe into W:A directory"));
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  // No number was drawn, so the folder is checked before any scheme is generated.
  EXPECT_EQ(source.taken(), 0u);
  EXPECT_EQ(SchemeFolder::entriesOf(folder.root()), QStringList{QStringLiteral("User")});
}

TEST(RandomizeAndSaveClick, SavesOneFileSilently) {
  SchemeFolder folder;
  testsupport::ScriptedPrompt prompt;
  modSchemes::MersenneSource source(9);

  commands::RandomizeAndSave(prompt, source, folder.path(), {true, false, false});

  EXPECT_TRUE(prompt.messages.empty());
  ASSERT_EQ(folder.entries().size(), 1);
  // Only the first switch is on, which selects the ~N_ prefix.
  EXPECT_TRUE(folder.entries()[0].startsWith(QStringLiteral("~N_")));
}

// The player must not believe that a scheme was saved when none was.
TEST(RandomizeAndSaveClick, FailedWriteSaysWhyAndLeavesTheOlderFile) {
  SchemeFolder folder;
  modSchemes::MersenneSource first(9);
  ASSERT_TRUE(commands::GenerateAndSaveScheme(first, folder.path(), {}));
  // value(0) yields an empty string for an empty list, where operator[] would require an element.
  const QString name = folder.entries().value(0);
  const QByteArray older(400, 'o');
  folder.write(name, older);
  testsupport::ScriptedPrompt prompt;
  modSchemes::MersenneSource same(9);

  {
    commandstest::FailingWrites failing(folder.path() + name);
    commands::RandomizeAndSave(prompt, same, folder.path(), {});
  }

  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  EXPECT_EQ(prompt.messages[0].buttons, platform::Buttons::Ok);
  EXPECT_TRUE(prompt.messages[0].text.startsWith(QStringLiteral("Error: ")));
  // "Error: " is 7 characters long, so a longer text means that something follows it.
  EXPECT_GT(prompt.messages[0].text.size(), 7) << "the system's reason follows";
  EXPECT_EQ(folder.entries(), QStringList{name});
  EXPECT_EQ(folder.read(name), older);
}

}  // namespace

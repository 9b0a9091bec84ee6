// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "commands/SaveAs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <optional>
#include <vector>

#include "SchemeFolder.h"
#include "core/Fingerprint.h"
#include "support/ScriptedPrompt.h"

namespace {

using commandstest::bytesOf;
using commandstest::SchemeFolder;
using platform::Answer;

const QString kDefault = QStringLiteral("{default}");  // stands for the proposed name

// One row is one whole dialogue. The answer lists are also the expected numbers of boxes and
// questions, so an answer left unused fails the test. Rows are filled by position: a new field
// belongs at the end with a default value, as with error, or the values of the existing rows
// shift.
struct SaveCase {
  const char* name;
  QString currentFileName;
  std::vector<std::optional<QString>> answers;  // input boxes, in order
  std::vector<Answer> questionAnswers;          // overwrite questions, in order
  QStringList oldFiles;                         // present before, 400 bytes each
  QStringList folders;                          // folders present before
  QString asked;                                // name in the overwrite questions
  QString saved;                                // empty: nothing saved
  bool error = false;                           // an "Error: " message ends it
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const SaveCase& row, std::ostream* out) { *out << row.name; }

// The same record a new SchemeDocument starts with: the defaults with 12 as the landscape byte.
// Built anew on each call, so a test can compare the record it passed in with an untouched one.
modSchemes::SchemeRecord startRecord() {
  modSchemes::SchemeRecord record = modSchemes::defaultRecord();
  record[modSchemes::Field::LandscapeObjects] = 12;
  return record;
}

// Longer than the 297 bytes of a saved scheme, so a file overwritten without being cut to its new
// length would keep a tail of x and fail the comparison.
QByteArray oldContent() { return QByteArray(400, 'x'); }

class SaveAs : public ::testing::TestWithParam<SaveCase> {};

// Runs one row: sets up the folder, queues the answers, saves once, then checks the boxes, the
// messages, the returned path, the record and what lies on disk.
TEST_P(SaveAs, AsksWritesAndReports) {
  const SaveCase& c = GetParam();
  SchemeFolder folder;
  for (const QString& name : c.oldFiles) folder.write(name, oldContent());
  for (const QString& name : c.folders) ASSERT_TRUE(QDir(folder.path()).mkdir(name));

  modSchemes::SchemeRecord record = startRecord();
  // Worked out before the save, because the save may stamp the record it is given.
  const QString proposal = c.currentFileName.isEmpty()
                               ? QString::fromStdString(modSchemes::SchemeFingerprint(record))
                               : c.currentFileName;
  // Takes its text by value because replace edits in place. "{default}.wsc" becomes the proposal
  // with ".wsc" after it, and text without the placeholder, the empty one included, comes back as
  // it was.
  auto resolve = [&](QString text) { return text.replace(kDefault, proposal); };

  testsupport::ScriptedPrompt prompt;
  // No value stands for Cancel, which is not the same as an empty string, where the box is
  // confirmed with nothing in it. Both have a row of their own.
  for (const auto& answer : c.answers)
    prompt.inputAnswers.push_back(answer ? std::optional(resolve(*answer)) : std::nullopt);
  prompt.messageAnswers.assign(c.questionAnswers.begin(), c.questionAnswers.end());

  const std::optional<QString> result =
      commands::SaveSchemeAs(prompt, folder.path(), c.currentFileName, record);

  ASSERT_EQ(prompt.inputs.size(), c.answers.size());
  for (const auto& input : prompt.inputs) {
    EXPECT_EQ(input.title, QStringLiteral("Zarvel"));
    EXPECT_EQ(input.prompt, QStringLiteral("Enter name (w/o extension):\r\n"));
    // The proposal stays the same after a No: in NoAsksAgainWithSameDefault the second box offers
    // "first.wsc" again, not the "old" typed before.
    EXPECT_EQ(input.defaultText, proposal);
  }

  const std::size_t questions = c.questionAnswers.size();
  // Questions come first and an error, if there is one, comes last. FolderNameIsAnError expects
  // two messages, one question and one error. The assertion stops the test before the indexing
  // below could run past the end.
  ASSERT_EQ(prompt.messages.size(), questions + (c.error ? 1 : 0));
  for (std::size_t i = 0; i < questions; ++i) {
    const platform::Message& q = prompt.messages[i];
    EXPECT_EQ(q.text, QStringLiteral("\r\nFile already exists:  ") + resolve(c.asked) +
                          QStringLiteral("\r\n\r\n - Overwrite?"));
    EXPECT_EQ(q.title, QStringLiteral("Zarvel"));
    EXPECT_EQ(q.icon, platform::Icon::Information);
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
  }
  if (c.error) {
    const platform::Message& e = prompt.messages.back();
    EXPECT_TRUE(e.text.startsWith(QStringLiteral("Error: "))) << e.text.toStdString();
    // "Error: " is 7 characters long, so a reason has to follow it.
    EXPECT_GT(e.text.size(), 7);
    EXPECT_EQ(e.icon, platform::Icon::Warning);
    EXPECT_EQ(e.buttons, platform::Buttons::Ok);
  }

  const QString saved = resolve(c.saved);
  const bool wrote = !saved.isEmpty();
  // The result is the full path of the file written. Cancel, an empty answer and an error all give
  // no value.
  EXPECT_EQ(result, wrote ? std::optional(folder.path() + saved) : std::nullopt);

  // Stamped as soon as a write is attempted, and only then.
  modSchemes::SchemeRecord expected = startRecord();
  if (wrote || c.error) modSchemes::stampHeader(expected);
  EXPECT_EQ(record, expected);

  // The folder must hold what was there before plus the saved file and nothing else, so a
  // temporary file left behind fails here. Hidden entries are listed too.
  QStringList entries = c.oldFiles + c.folders;
  // A replaced file is already in the list and must not be counted twice.
  if (wrote && !entries.contains(saved)) entries << saved;
  entries.sort();
  EXPECT_EQ(folder.entries(), entries);
  // Nothing may land beside the scheme folder, whatever path the typed name contains.
  EXPECT_EQ(SchemeFolder::entriesOf(folder.root()), QStringList{QStringLiteral("User")});
  // Old files other than the saved one keep their content. With an error, saved is empty and so
  // each old file is checked.
  for (const QString& name : c.oldFiles) {
    if (name == saved) continue;
    EXPECT_EQ(folder.read(name), oldContent()) << name.toStdString();
  }
  if (wrote) {
    EXPECT_EQ(folder.read(saved), bytesOf(expected));
  }
}

// Above the 255 units that common file systems allow for one name, so the write itself has to
// fail.
const QString kLongName(300, QLatin1Char('a'));
// Its row puts a file "ab" in the folder: a name cut off at the NUL would hit that file instead of
// failing.
const QString kNulName = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("c");

// The row names become test names, so they have to be unique and made of letters, digits and
// underscores. The extension rows pin down when ".wsc" is added: "abc" and "wsc" get it, while
// "abc.WSC" and ".wsc" already end in it, whatever the case.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveAs,
    ::testing::Values(
        SaveCase{
            "FreshStartProposesFingerprint", {}, {kDefault}, {}, {}, {}, {}, kDefault + ".wsc"},
        SaveCase{"ExtensionAppended", {}, {"abc"}, {}, {}, {}, {}, "abc.wsc"},
        SaveCase{"UpperCaseExtensionKept", {}, {"abc.WSC"}, {}, {}, {}, {}, "abc.WSC"},
        SaveCase{"ShortNameComparedWhole", {}, {"wsc"}, {}, {}, {}, {}, "wsc.wsc"},
        SaveCase{"ExtensionAloneIsTheName", {}, {".wsc"}, {}, {}, {}, {}, ".wsc"},
        SaveCase{"LoadedFileProposedAndReplaced",
                 "my scheme.wsc",
                 {kDefault},
                 {Answer::Yes},
                 {"my scheme.wsc"},
                 {},
                 "my scheme.wsc",
                 "my scheme.wsc"},
        SaveCase{"NoAsksAgainWithSameDefault",
                 "first.wsc",
                 {"old", "old"},
                 {Answer::No, Answer::Yes},
                 {"old.wsc"},
                 {},
                 "old.wsc",
                 "old.wsc"},
        SaveCase{"NoThenCancelKeepsOldFile",
                 {},
                 {"old", std::nullopt},
                 {Answer::No},
                 {"old.wsc"},
                 {},
                 "old.wsc",
                 {}},
        SaveCase{"CancelWritesNothing", {}, {std::nullopt}, {}, {}, {}, {}, {}},
        SaveCase{"EmptyAnswerWritesNothing", {}, {""}, {}, {}, {}, {}, {}},
        SaveCase{
            "MissingSubfolderIsAnError", {}, {"missing/keep"}, {}, {"keep.wsc"}, {}, {}, {}, true},
        SaveCase{"FolderNameIsAnError",
                 {},
                 {"dir"},
                 {Answer::Yes},
                 {},
                 {"dir.wsc"},
                 "dir.wsc",
                 {},
                 true},
        SaveCase{"OverlongNameIsAnError", {}, {kLongName}, {}, {}, {}, {}, {}, true},
        SaveCase{"NulInNameIsAnError", {}, {kNulName}, {}, {"ab"}, {}, {}, {}, true},
        SaveCase{
            "NameBeyondAnyCodePage", {}, {"Схема café ☺"}, {}, {}, {}, {}, "Схема café ☺.wsc"}),
    [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32
// Refused before any question: "con.wsc" exists as a device, "a:b.wsc" would be a hidden
// stream of the file "a".
INSTANTIATE_TEST_SUITE_P(
    NamesWindowsCannotHold, SaveAs,
    ::testing::Values(SaveCase{"Device", {}, {"con"}, {}, {}, {}, {}, {}, true},
                      SaveCase{"DeviceBeforeDots", {}, {"nul.txt"}, {}, {}, {}, {}, {}, true},
                      SaveCase{"StreamOfAnotherFile", {}, {"a:b"}, {}, {"a"}, {}, {}, {}, true},
                      SaveCase{"Wildcard", {}, {"x?"}, {}, {}, {}, {}, {}, true},
                      SaveCase{"Pipe", {}, {"x|y"}, {}, {}, {}, {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

// The folder is tested before the name is asked for: the queued "abc" stays unused, and the record
// is not stamped because no write was attempted.
TEST(SaveAsFailure, MissingFolderShowsPathMessageOnly) {
  SchemeFolder folder;
  testsupport::ScriptedPrompt prompt;
  prompt.inputAnswers.push_back(QStringLiteral("abc"));
  modSchemes::SchemeRecord record = startRecord();

  EXPECT_EQ(commands::SaveSchemeAs(prompt, folder.missingPath(), {}, record), std::nullopt);

  EXPECT_TRUE(prompt.inputs.empty());
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text,
            QStringLiteral("Can't save: path not found.\r\n\r\n") + folder.missingPath() +
                QStringLiteral("\r\n\r\n- place zarvel.exe into W:A directory"));
  EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Zarvel"));
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  EXPECT_EQ(prompt.messages[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(record, startRecord());
  EXPECT_EQ(SchemeFolder::entriesOf(folder.root()), QStringList{QStringLiteral("User")});
}

// The answer No goes back to the folder test, not just to the input box.
TEST(SaveAsFailure, FolderRemovedDuringQuestionGivesPathMessage) {
  // Runs the hook while the question is open, before the base class answers it, so the folder is
  // gone by the time No returns. Messages with other buttons do not run the hook.
  struct RemovingPrompt : testsupport::ScriptedPrompt {
    std::function<void()> onQuestion;
    Answer message(const platform::Message& m) override {
      if (m.buttons == platform::Buttons::YesNo) onQuestion();
      return ScriptedPrompt::message(m);
    }
  } prompt;
  SchemeFolder folder;
  folder.write(QStringLiteral("old.wsc"), oldContent());
  // Has to be set before the save, since calling an empty std::function throws.
  prompt.onQuestion = [&] { QDir(folder.path()).removeRecursively(); };
  // The second answer is there for a box that must not appear; the count of one input below proves
  // that the folder test came first.
  prompt.inputAnswers = {QStringLiteral("old"), QStringLiteral("old")};
  prompt.messageAnswers = {Answer::No};
  modSchemes::SchemeRecord record = startRecord();

  EXPECT_EQ(commands::SaveSchemeAs(prompt, folder.path(), {}, record), std::nullopt);

  EXPECT_EQ(prompt.inputs.size(), 1u);
  ASSERT_EQ(prompt.messages.size(), 2u);
  EXPECT_TRUE(prompt.messages[1].text.startsWith(QStringLiteral("Can't save: path not found.")));
  EXPECT_FALSE(QDir(folder.path()).exists());
}

TEST(SaveAsFailure, FailedWriteLeavesExistingFileAsItWas) {
  SchemeFolder folder;
  folder.write(QStringLiteral("keep.wsc"), oldContent());
  testsupport::ScriptedPrompt prompt;
  prompt.inputAnswers.push_back(QStringLiteral("keep"));
  prompt.messageAnswers = {Answer::Yes};
  modSchemes::SchemeRecord record = startRecord();

  // Declared outside the block so that the result outlives the write limit. The limit holds for
  // the whole process and has to be lifted before the checks run.
  std::optional<QString> result;
  {
    // Comes after the setup, whose 400 bytes would break the limit of 100 as well. The 297 bytes
    // of a scheme break it partway through.
    commandstest::FailingWrites failing(folder.path() + QStringLiteral("keep.wsc"));
    result = commands::SaveSchemeAs(prompt, folder.path(), {}, record);
  }

  EXPECT_EQ(result, std::nullopt);
  ASSERT_EQ(prompt.messages.size(), 2u);
  EXPECT_TRUE(prompt.messages[1].text.startsWith(QStringLiteral("Error: ")));
  EXPECT_EQ(folder.read(QStringLiteral("keep.wsc")), oldContent());
  // The failed attempt leaves no partial or temporary file beside the old one.
  EXPECT_EQ(folder.entries(), QStringList{QStringLiteral("keep.wsc")});
}

TEST(SaveAsVersion, Version1RecordIsSavedAsVersion2) {
  SchemeFolder folder;
  modSchemes::SchemeRecord record;  // as loaded from a 221-byte file
  // Steps of 7 modulo 256 repeat no value within 256 bytes (3, 10, 17 and so on), so a byte that
  // moved or got lost shows up.
  for (std::size_t i = 0; i < modSchemes::kVersion1Size; ++i)
    record[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // The order matters: the stamp overwrites the header bytes the pattern filled, and the version
  // is set back to 1 last so that the stamp cannot replace it.
  modSchemes::stampHeader(record);
  record[modSchemes::Field::Version] = 1;
  testsupport::ScriptedPrompt prompt;
  prompt.inputAnswers.push_back(QStringLiteral("old one"));

  ASSERT_TRUE(commands::SaveSchemeAs(prompt, folder.path(), QStringLiteral("old one.wsc"), record));

  // The caller's own record is raised to version 2, not just the bytes in the file.
  EXPECT_EQ(record[modSchemes::Field::Version], 2);
  const QByteArray saved = folder.read(QStringLiteral("old one.wsc"));
  ASSERT_EQ(saved.size(), 297);
  EXPECT_EQ(saved.left(5), QByteArray("SCHM\x02", 5));
  EXPECT_EQ(saved, bytesOf(record));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <vector>

#include "WindowFixture.h"
#include "commands/AutoGeneration.h"
#include "commands/LuckyWatcher.h"
#include "commands/ModeSwitches.h"
#include "core/Fingerprint.h"
#include "support/AutoCaption.h"
#include "support/EventLoop.h"

namespace {

using commands::ModeSwitches;
using testsupport::waitFor;

// Bound by reference, so the idle caption these tests compare with is the same string the shared
// test support holds.
const QString& kIdle = testsupport::kIdleCaption;
const QString kStopping = QStringLiteral("Unknown error at automatic scheme generation. Stopping.");

// The window in a game folder of its own, with its scheme folder.
class WindowCommands : public WindowFixture {
 protected:
  // The member game is built before this body runs, so its path is ready here. The check is an
  // EXPECT because the fatal ASSERT macros return from the function, which a constructor does not
  // permit.
  WindowCommands() { EXPECT_TRUE(QDir(game.path()).mkpath(QStringLiteral("User/Schemes"))); }
  // Points the window at the temporary folder, so programs and schemes are looked up there. The
  // base constructor cannot reach this override, since virtual calls made during base construction
  // stay in the base.
  QString programFolder() const override { return game.path(); }
  QStringList schemeFiles() const {
    // Hidden files are listed too, so a leftover dot file would fail the counts and the exact
    // lists. Sorting by name keeps comparisons independent of the file system's order, and a
    // folder that is gone gives an empty list.
    return QDir(schemesFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  // Keys as the platform delivers them, to the window and not to a control.
  void key(QEvent::Type type, Qt::Key which, Qt::KeyboardModifiers modifiers = {},
           bool autoRepeat = false) const {
    // Letter keys have the code of their capital, so Key_R becomes "R" and then the text "r". The
    // text stays lower case even when Shift is among the modifiers.
    qt_handleKeyEvent(window->windowHandle(), type, which, modifiers,
                      QString(QChar(which)).toLower(), autoRepeat);
    // Lets work queued by this key run before the next key is sent.
    QCoreApplication::processEvents();
  }

  // Ticks a mode switch or Auto by its mark, as a user does.
  void click(const char* name) const { clickMark(get(QLatin1String(name))); }
  // Clicks in the order given. A name listed twice is clicked twice, which is how the tables tick
  // a switch and take it off again.
  void click(const std::vector<const char*>& names) const {
    for (const char* name : names) click(name);
  }

  // Whether the record is what the generator makes in that mode from the
  // shared source, as it stood at `before` or a few draws later (the
  // watcher draws in between).
  bool rolledFrom(const StepSource& before, const ModeSwitches& switches) const {
    // Works on a copy, so the search leaves the shared source and the caller's snapshot where they
    // were.
    StepSource probe = before;
    // Tries each position the roll can have started from, both ends included. With 10 draws taken
    // before and 40 by now, that is 31 starting points.
    for (std::uint64_t draws = before.taken(); draws <= source.taken(); ++draws) {
      // The generator uses up draws of its own, so it gets a second copy; probe itself moves on by
      // a single draw per round.
      StepSource attempt = probe;
      if (commands::Randomize(attempt, switches) == document().record()) return true;
      probe.RandomUnit();
    }
    // No starting point in the range gives this record in this mode. Callers also use this answer
    // to show that a different mode was not the one rolled.
    return false;
  }

  // As a member of the derived class this is destroyed before the base fixture's members, and the
  // folder is deleted from disk with it.
  QTemporaryDir game;
};

// One press of a key, perhaps with its release, and how often the record must change because of
// it.
struct HotKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focus;  // control holding the focus, nullptr for the window
  // False leaves the key down at the end of the row.
  bool release;
  // Marks the release as a repeat; the press before it is sent unmarked in every row.
  bool autoRepeat;
  // Expected number of recordChanged signals, not of key events.
  int runs;
};

// GoogleTest finds this by argument lookup and prints the row's name in failures; without it the
// row would be shown as raw bytes.
void PrintTo(const HotKeyCase& row, std::ostream* out) { *out << row.name; }

class WindowHotKey : public WindowCommands, public ::testing::WithParamInterface<HotKeyCase> {};

// Sends the row's key to the window and counts the rolls. The row decides whether a digit box
// holds the focus at that moment, which must make no difference.
TEST_P(WindowHotKey, ReleasingRRandomizesOncePerRelease) {
  const HotKeyCase& c = GetParam();
  if (c.focus) {
    const QString box = QLatin1String(c.focus);
    // Turns the box name into the name of its label: "txt(12)" without its first four characters
    // is "12)", giving "lbl(12)". Pointing at the label makes that row active before the click.
    pointAt(QStringLiteral("lbl(") + box.mid(4));
    QTest::mouseClick(get(box), Qt::LeftButton);
    // Fatal, because without the focus in the box the row would only repeat the plain window case.
    ASSERT_TRUE(get(box)->hasFocus());
  }
  // Created after the focus click, so a change caused by that click is not counted.
  QSignalSpy runs(&document(), &commands::SchemeDocument::recordChanged);
  const modSchemes::SchemeRecord shown = document().record();
  // A copy taken before the key, as rolledFrom needs the earliest position the roll can start
  // from.
  const StepSource before = source;

  key(QEvent::KeyPress, c.key, c.modifiers);
  if (c.release) key(QEvent::KeyRelease, c.key, c.modifiers, c.autoRepeat);
  // A release takes effect only once it is clear that no repeat press follows, so the count is not
  // final right after the key.
  letRSettle();

  EXPECT_EQ(runs.count(), c.runs);
  // Without a run the record must be the same as before, which the signal count alone does not
  // prove.
  if (c.runs == 0) {
    EXPECT_EQ(document().record(), shown);
    return;
  }
  // Empty switches stand for the default mode, since no switch was clicked in this test.
  EXPECT_TRUE(rolledFrom(before, {}));
  // The roll must reach the window and not just the document. In the row that focuses txt(12) this
  // also shows that the letter was not left in the box.
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(12)"))->text(),
            QString::number(document().record()[modSchemes::Field::TurnTime]));
}

// Modifiers and focus do not alter the result for R. A press alone, a release marked as repeat and
// another key give no roll. GoogleTest needs the row names to be unique and made of letters and
// digits, as they become test names.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowHotKey,
    ::testing::Values(HotKeyCase{"Plain", Qt::Key_R, {}, nullptr, true, false, 1},
                      HotKeyCase{"Shift", Qt::Key_R, Qt::ShiftModifier, nullptr, true, false, 1},
                      HotKeyCase{"Ctrl", Qt::Key_R, Qt::ControlModifier, nullptr, true, false, 1},
                      HotKeyCase{"Alt", Qt::Key_R, Qt::AltModifier, nullptr, true, false, 1},
                      HotKeyCase{"InDigitBox", Qt::Key_R, {}, "txt(12)", true, false, 1},
                      HotKeyCase{"ShiftInDigitBox", Qt::Key_R, Qt::ShiftModifier, "txt(3)", true,
                                 false, 1},
                      HotKeyCase{"PressAlone", Qt::Key_R, {}, nullptr, false, false, 0},
                      HotKeyCase{"AutoRepeat", Qt::Key_R, {}, nullptr, true, true, 0},
                      HotKeyCase{"OtherKey", Qt::Key_T, {}, nullptr, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Three marked release and press pairs come before one unmarked release, so four releases arrive
// and a single roll is expected.
TEST_F(WindowCommands, AHeldKeyRandomizesOnlyOnItsLastRelease) {
  QSignalSpy runs(&document(), &commands::SchemeDocument::recordChanged);
  key(QEvent::KeyPress, Qt::Key_R);
  for (int i = 0; i < 3; ++i) {
    // A repeat arrives as a release followed by a press, so the key counts as down again after
    // each round.
    key(QEvent::KeyRelease, Qt::Key_R, {}, true);
    key(QEvent::KeyPress, Qt::Key_R, {}, true);
  }
  key(QEvent::KeyRelease, Qt::Key_R);
  letRSettle();
  EXPECT_EQ(runs.count(), 1);
}

// A key event at a given moment of the system's clock, in milliseconds.
struct TimedKey {
  QEvent::Type type;
  ulong time;
  // False on a repeated pair as well when the platform gives no mark; then the times alone can
  // tell a repeat from a tap.
  bool autoRepeat = false;
};

// A sequence of R events with explicit times, and the number of rolls it must cause.
struct HeldKeyCase {
  const char* name;
  std::vector<TimedKey> keys;
  int runs;
};

void PrintTo(const HeldKeyCase& row, std::ostream* out) { *out << row.name; }

// Builds the events of a held key whose repeats carry no mark. For 1000, 12 and 2000 it gives a
// press at 1000, twelve pairs at 1500, 1540 and so on to 1940, and the release at 2000: 26 events.
// The caller must choose an up time after the last pair.
std::vector<TimedKey> heldOnX11(ulong down, ulong repeats, ulong up) {
  std::vector<TimedKey> keys{{QEvent::KeyPress, down}};
  // X11 tells an auto-repeated pair by its press arriving in time; here none does.
  for (ulong at = down + 500; at < down + 500 + 40 * repeats; at += 40) {
    // Both halves of a pair get the same time, which is what sets them apart from a real release
    // and a later press.
    keys.push_back({QEvent::KeyRelease, at});
    keys.push_back({QEvent::KeyPress, at});
  }
  // No press follows this release, so it is the one that counts.
  keys.push_back({QEvent::KeyRelease, up});
  return keys;
}

class WindowHeldKey : public WindowCommands, public ::testing::WithParamInterface<HeldKeyCase> {};

// Replays a row's events with its own clock values, so the outcome depends on the written times
// and not on how fast the test runs.
TEST_P(WindowHeldKey, OnlyARealReleaseRandomizes) {
  QSignalSpy runs(&document(), &commands::SchemeDocument::recordChanged);
  const StepSource before = source;
  for (const TimedKey& key : GetParam().keys) {
    // Built by hand because the key helper takes no time. sendEvent does not take ownership, so an
    // event on the stack is enough.
    QKeyEvent event(key.type, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"), key.autoRepeat);
    // Must come before sending, as delivery is immediate and the receiver compares these times.
    event.setTimestamp(key.time);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    // Gives queued work a chance to run between a release and the press after it, as it would have
    // with real keys.
    QCoreApplication::processEvents();
  }
  letRSettle();
  EXPECT_EQ(runs.count(), GetParam().runs);
  if (GetParam().runs == 1) {
    EXPECT_TRUE(rolledFrom(before, {}));
  }
}

// A press 0 or 1 ms after a release still belongs to the held key, while 30 ms, from 80 to 110,
// makes it a second tap with a roll of its own. StillHeld ends on a press at the time of its
// release, so it must not roll at all.
INSTANTIATE_TEST_SUITE_P(Timing, WindowHeldKey,
                         ::testing::Values(HeldKeyCase{"HeldWithUnmarkedRepeats",
                                                       heldOnX11(1000, 12, 2000), 1},
                                           HeldKeyCase{"RepeatPressOneTickLater",
                                                       {{QEvent::KeyPress, 10},
                                                        {QEvent::KeyRelease, 600},
                                                        {QEvent::KeyPress, 601},
                                                        {QEvent::KeyRelease, 700}},
                                                       1},
                                           HeldKeyCase{"MarkedRepeats",
                                                       {{QEvent::KeyPress, 10},
                                                        {QEvent::KeyRelease, 600, true},
                                                        {QEvent::KeyPress, 600, true},
                                                        {QEvent::KeyRelease, 700}},
                                                       1},
                                           HeldKeyCase{"TwoQuickTaps",
                                                       {{QEvent::KeyPress, 10},
                                                        {QEvent::KeyRelease, 80},
                                                        {QEvent::KeyPress, 110},
                                                        {QEvent::KeyRelease, 170}},
                                                       2},
                                           HeldKeyCase{"StillHeld",
                                                       {{QEvent::KeyPress, 10},
                                                        {QEvent::KeyRelease, 600},
                                                        {QEvent::KeyPress, 600}},
                                                       0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Clicks that lead to a mode from the start state, the switches they must amount to, and the file
// name prefix of that mode.
struct ModeCase {
  const char* name;
  std::vector<const char*> clicks;
  // Filled by position: no weapons, walk, overkill.
  ModeSwitches switches;
  // A tilde, the letter of the mode, an O when overkill is on, then an underscore: walk with
  // overkill gives "~WO_".
  const char* prefix;
};

void PrintTo(const ModeCase& row, std::ostream* out) { *out << row.name; }

// Both WindowMode tests run on these rows, so six rows make twelve tests. The last row clicks no
// weapons on and off first, because the walk switch is disabled while it is ticked.
const auto kModeCases = ::testing::Values(
    ModeCase{"Default", {}, {false, false, false}, "~D_"},
    ModeCase{"DefaultOverkill", {"chkRndUnsafe"}, {false, false, true}, "~DO_"},
    ModeCase{"NoWeapons", {"chkNoweapon"}, {true, false, false}, "~N_"},
    ModeCase{"NoWeaponsOverkill", {"chkNoweapon", "chkRndUnsafe"}, {true, false, true}, "~NO_"},
    ModeCase{"WalkOverkill", {"chkRndWFW", "chkRndUnsafe"}, {false, true, true}, "~WO_"},
    ModeCase{"WalkAfterNoWeaponsOff",
             {"chkNoweapon", "chkNoweapon", "chkRndWFW"},
             {false, true, false},
             "~W_"});

class WindowMode : public WindowCommands, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WindowMode, RandomizeRollsInTheSwitchesMode) {
  click(GetParam().clicks);
  // Copied after the switch clicks, so the search covers only draws from the roll and the moments
  // around it.
  const StepSource before = source;

  QTest::mouseClick(get(QStringLiteral("cmdRandom")), Qt::LeftButton);

  EXPECT_TRUE(rolledFrom(before, GetParam().switches));
  // Guards the check above: if the default mode could give the same record from these positions, a
  // window that ignored its switches would pass. The default rows are left out, as both calls
  // would be the same there.
  if (GetParam().switches != ModeSwitches{}) {
    EXPECT_FALSE(rolledFrom(before, {}));
  }
  // Rolling into the editor must not write a scheme to disk.
  EXPECT_TRUE(schemeFiles().isEmpty());
}

// The saved scheme goes to disk only. The name must match the bytes in the file, and the record in
// the editor must survive.
TEST_P(WindowMode, RandomizeAndSaveWritesOneNamedFileAndLeavesTheEditor) {
  click(GetParam().clicks);
  modSchemes::SchemeRecord record = document().record();
  // An edit that makes the editor's scheme recognisable; if the roll were loaded into the window,
  // the comparison with edited would catch it.
  record[modSchemes::Field::TurnTime] = 77;
  const modSchemes::SchemeRecord edited = showScheme(record);

  QTest::mouseClick(get(QStringLiteral("cmdSaveRnd")), Qt::LeftButton);

  const QStringList files = schemeFiles();
  // Fatal, because the lines below read the first entry.
  ASSERT_EQ(files.size(), 1);
  const QString prefix = QLatin1String(GetParam().prefix);
  ASSERT_TRUE(files[0].startsWith(prefix)) << files[0].toStdString();
  QFile file(schemesFolder() + files[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Must hold before the copy below, which writes as many bytes as were read into a fixed record
  // and does no range check.
  ASSERT_EQ(bytes.size(), 297);
  modSchemes::SchemeRecord saved;
  std::copy(bytes.begin(), bytes.end(), saved.bytes.begin());
  // The fingerprint is worked out from the bytes read back, so a name made from another record,
  // such as the one in the editor, would not match.
  EXPECT_EQ(files[0], prefix + QString::fromStdString(modSchemes::SchemeFingerprint(saved)) +
                          QStringLiteral(".wsc"));
  EXPECT_EQ(document().record(), edited);
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(12)"))->text(), "77");
  EXPECT_EQ(get<QPushButton>(QStringLiteral("cmdSaveRnd"))->text(), kIdle);
  // A success is told through the accessible description; the caption stays idle and no message
  // box appears.
  EXPECT_EQ(get(QStringLiteral("cmdSaveRnd"))->accessibleDescription(),
            QStringLiteral("Saved ") + files[0]);
  EXPECT_TRUE(prompt.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Switches, WindowMode, kModeCases,
                         [](const auto& info) { return std::string(info.param.name); });

// A click sequence from the start state with the ticks and enabled states it must end in.
struct SwitchCase {
  const char* name;
  std::vector<const char*> clicks;
  // D, N, W, O ticked; N and W enabled
  std::vector<bool> ticked;
  std::vector<bool> enabled;
};

void PrintTo(const SwitchCase& row, std::ostream* out) { *out << row.name; }

class WindowSwitches : public WindowCommands, public ::testing::WithParamInterface<SwitchCase> {};

// Here D is ticked exactly when neither N nor W is, and a ticked N or W disables the other. O can
// be combined with each of them.
TEST_P(WindowSwitches, ClicksKeepNAndWApartAndDAnIndicator) {
  click(GetParam().clicks);
  std::vector<bool> ticked;
  // This order must stay the same as that of the ticked lists in the table, as they are compared
  // by position.
  for (const char* name : {"chkFooDef", "chkNoweapon", "chkRndWFW", "chkRndUnsafe"}) {
    ticked.push_back(get<QCheckBox>(QLatin1String(name))->isChecked());
  }
  EXPECT_EQ(ticked, GetParam().ticked);
  // The extra parentheses are needed: the preprocessor would take the comma inside the braces as
  // one between macro arguments.
  EXPECT_EQ((std::vector<bool>{get(QStringLiteral("chkNoweapon"))->isEnabled(),
                               get(QStringLiteral("chkRndWFW"))->isEnabled()}),
            GetParam().enabled);
  // D stays enabled although a click on it changes nothing, so its fixed state does not come from
  // being disabled.
  EXPECT_TRUE(get(QStringLiteral("chkFooDef"))->isEnabled());
}

// In the blocked rows the second click lands on a disabled switch and has no effect. Clicking D
// twice leaves it ticked, and clicking it while W is on leaves it unticked, so it only follows the
// others.
INSTANTIATE_TEST_SUITE_P(
    Clicks, WindowSwitches,
    ::testing::Values(
        SwitchCase{"AtStart", {}, {true, false, false, false}, {true, true}},
        SwitchCase{"TickN", {"chkNoweapon"}, {false, true, false, false}, {true, false}},
        SwitchCase{
            "UntickN", {"chkNoweapon", "chkNoweapon"}, {true, false, false, false}, {true, true}},
        SwitchCase{"TickW", {"chkRndWFW"}, {false, false, true, false}, {false, true}},
        SwitchCase{
            "UntickW", {"chkRndWFW", "chkRndWFW"}, {true, false, false, false}, {true, true}},
        SwitchCase{"WBlockedByN",
                   {"chkNoweapon", "chkRndWFW"},
                   {false, true, false, false},
                   {true, false}},
        SwitchCase{"NBlockedByW",
                   {"chkRndWFW", "chkNoweapon"},
                   {false, false, true, false},
                   {false, true}},
        SwitchCase{
            "DStaysTicked", {"chkFooDef", "chkFooDef"}, {true, false, false, false}, {true, true}},
        SwitchCase{"DStaysUnticked",
                   {"chkRndWFW", "chkFooDef"},
                   {false, false, true, false},
                   {false, true}},
        SwitchCase{"OWithD", {"chkRndUnsafe"}, {true, false, false, true}, {true, true}},
        SwitchCase{
            "OWithN", {"chkRndUnsafe", "chkNoweapon"}, {false, true, false, true}, {true, false}},
        SwitchCase{"OOffAgainWithW",
                   {"chkRndWFW", "chkRndUnsafe", "chkRndUnsafe"},
                   {false, false, true, false},
                   {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowCommands, SaveAsProposesANameAsksBeforeReplacingAndNamesTheLabels) {
  // With no file name yet, the first proposal is the fingerprint of the scheme shown.
  const QString fingerprint =
      QString::fromStdString(modSchemes::SchemeFingerprint(document().record()));
  auto* save = get<QPushButton>(QStringLiteral("cmdSave"));
  // The scripted reply has no extension; the saved name must have gained ".wsc".
  prompt.inputAnswers = {QStringLiteral("abc")};
  QTest::mouseClick(save, Qt::LeftButton);

  ASSERT_EQ(prompt.inputs.size(), 1u);
  EXPECT_EQ(prompt.inputs[0].defaultText, fingerprint);
  EXPECT_EQ(schemeFiles(), QStringList{"abc.wsc"});
  EXPECT_EQ(document().fileName(), "abc.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), "abc.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label2"))->text(), "abc.wsc");
  EXPECT_EQ(document().record()[0], 'S');
  EXPECT_EQ(document().record()[4], 2);
  EXPECT_TRUE(prompt.messages.empty());

  // No to the question asks for the name again, with the same proposal; Yes
  // replaces the file.
  typeIntoOption(14, "7");
  // Makes sure that the editor now differs from the file on disk, or the final byte check could
  // not tell a replaced file from the old one.
  ASSERT_EQ(document().record()[modSchemes::Field::RoundsToVictory], 7);
  // The first name meets No and the second meets Yes, so a single click uses up both answers of
  // each list.
  prompt.inputAnswers = {QStringLiteral("abc"), QStringLiteral("abc")};
  prompt.messageAnswers = {platform::Answer::No, platform::Answer::Yes};
  QTest::mouseClick(save, Qt::LeftButton);

  // The prompt keeps earlier questions, so this is one from the first save plus two from the
  // second.
  ASSERT_EQ(prompt.inputs.size(), 3u);
  // The proposal is now the name of the current file, and refusing to replace it does not fall
  // back to the fingerprint.
  EXPECT_EQ(prompt.inputs[1].defaultText, "abc.wsc");
  EXPECT_EQ(prompt.inputs[2].defaultText, "abc.wsc");
  ASSERT_EQ(prompt.messages.size(), 2u);
  EXPECT_EQ(prompt.messages[1].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(schemeFiles(), QStringList{"abc.wsc"});
  QFile saved(schemesFolder() + QStringLiteral("abc.wsc"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  ASSERT_EQ(bytes.size(), 297);
  // Byte 29 is the one txt(14) edits, read straight from the file to show that Yes wrote the new
  // value.
  EXPECT_EQ(bytes.at(29), 7);
}

// Two values are out of order, the version and a turn time of 200, and the fixer must repair and
// count just those two.
TEST_F(WindowCommands, HiddenFixerFixesTheSchemeInTheEditor) {
  modSchemes::SchemeRecord record = document().record();
  record[modSchemes::Field::Version] = 1;
  record[modSchemes::Field::TurnTime] = 200;
  showScheme(record);
  auto* fixer = get<QPushButton>(QStringLiteral("cmdFixer"));

  // Clicked through its method, which works on a button that is not visible; there is no place on
  // screen to aim a mouse at.
  fixer->click();

  EXPECT_EQ(document().record()[modSchemes::Field::Version], 2);
  EXPECT_EQ(document().record()[modSchemes::Field::TurnTime], 127);
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(12)"))->text(), "127");
  ASSERT_EQ(prompt.messages.size(), 1u);
  // The count covers version 1 raised to 2 and turn time 200 cut to 127.
  EXPECT_EQ(prompt.messages[0].text, "2 error/s fixed");
  EXPECT_FALSE(fixer->isVisible());
}

TEST_F(WindowCommands, RandomizeAndSaveWithTheFolderGoneOnlyTellsSo) {
  // Fatal, since with the folder still there the save would succeed and test something else.
  ASSERT_TRUE(QDir(schemesFolder()).removeRecursively());
  QTest::mouseClick(get(QStringLiteral("cmdSaveRnd")), Qt::LeftButton);
  ASSERT_EQ(prompt.messages.size(), 1u);
  // Only the beginning is compared; the text after the folder is left open.
  EXPECT_TRUE(prompt.messages[0].text.startsWith(
      QStringLiteral("Can't save: path not found.\r\n\r\n") + schemesFolder()));
  // A failed save must not create the folder again.
  EXPECT_FALSE(QDir(schemesFolder()).exists());
}

// The timer is fired by hand, so the number of saved files is exact. Two rounds show that the
// counter starts over while the files add up.
TEST_F(WindowCommands, AutoSavesWhileTickedAndCountsOnTheButton) {
  auto* autoBox = get<QCheckBox>(QStringLiteral("chkAutoGen"));
  auto* saveRandom = get<QPushButton>(QStringLiteral("cmdSaveRnd"));
  // The resting colour of the mark, kept for comparison after the red of a running Auto is gone.
  const QColor buttonText = autoBox->palette().color(QPalette::ButtonText);
  const QString autoTimer = QStringLiteral("tmrAutoGen");

  for (int run = 0; run < 2; ++run) {
    clickMark(autoBox);
    EXPECT_TRUE(autoBox->isChecked());
    EXPECT_EQ(autoBox->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Ticking alone saves nothing yet, so the caption changes only with the first tick.
    EXPECT_EQ(saveRandom->text(), kIdle);
    ASSERT_EQ(timers.timer(autoTimer)->interval(), 1);
    ASSERT_EQ(timers.fire(autoTimer), 1);
    EXPECT_EQ(saveRandom->text(), "Generated: 1") << "a new run counts from 1";
    // fire returns how many ticks really ran. Four more after the first bring the caption to 5.
    ASSERT_EQ(timers.fire(autoTimer, 4), 4);
    EXPECT_EQ(saveRandom->text(), "Generated: 5");

    clickMark(autoBox);
    EXPECT_FALSE(autoBox->isChecked());
    EXPECT_EQ(autoBox->palette().color(QPalette::WindowText), buttonText);
    EXPECT_EQ(saveRandom->text(), kIdle);
    // Files from the first round must still be there: 5 after the first and 10 after the second,
    // so no generated name replaced an earlier file.
    EXPECT_EQ(schemeFiles().size(), 5 * (run + 1));
    EXPECT_EQ(timers.fire(autoTimer), 0) << "nothing ticks once unticked";
  }
  EXPECT_TRUE(prompt.messages.empty());
}

// Passing the pointer over Auto with any mix of these three buttons held must leave the running
// caption as it is.
TEST_F(WindowCommands, MovesOverAutoNeverTouchTheCounter) {
  auto* autoBox = get<QCheckBox>(QStringLiteral("chkAutoGen"));
  auto* saveRandom = get<QPushButton>(QStringLiteral("cmdSaveRnd"));
  clickMark(autoBox);
  ASSERT_EQ(timers.fire(QStringLiteral("tmrAutoGen"), 2), 2);

  const QString caption = saveRandom->text();
  const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
  // Each bit of held stands for one button, so 0 to 7 covers the eight combinations; 5, with bits
  // 0 and 2, is left and middle together.
  for (int held = 0; held < 8; ++held) {
    Qt::MouseButtons state;
    for (int b = 0; b < 3; ++b) {
      if (held & (1 << b)) state |= buttons[b];
    }
    const QPointF at(3, 3);
    // A move is caused by no button, so the held ones go into the state argument instead.
    QMouseEvent move(QEvent::MouseMove, at, autoBox->mapToGlobal(at), Qt::NoButton, state, {});
    QCoreApplication::sendEvent(autoBox, &move);
  }
  EXPECT_EQ(saveRandom->text(), caption);
  // Unticks Auto, so that it is not left running at the end of the test.
  clickMark(autoBox);
}

// Losing the folder during a run must end it with one message, reset the box and caption, and
// leave the disk alone.
TEST_F(WindowCommands, AutoStopsOnceWithAMessageWhenTheFolderGoes) {
  auto* autoBox = get<QCheckBox>(QStringLiteral("chkAutoGen"));
  const QString autoTimer = QStringLiteral("tmrAutoGen");
  clickMark(autoBox);
  ASSERT_EQ(timers.fire(autoTimer, 2), 2);
  ASSERT_TRUE(QDir(schemesFolder()).removeRecursively());

  // The failing tick still counts as fired; it is the one after it that must not come.
  ASSERT_EQ(timers.fire(autoTimer), 1);
  EXPECT_EQ(timers.fire(autoTimer), 0) << "stopped";

  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].text, kStopping);
  EXPECT_FALSE(autoBox->isChecked());
  EXPECT_EQ(autoBox->palette().color(QPalette::WindowText),
            autoBox->palette().color(QPalette::ButtonText));
  EXPECT_EQ(get<QPushButton>(QStringLiteral("cmdSaveRnd"))->text(), kIdle);
  EXPECT_FALSE(QDir(schemesFolder()).exists()) << "no file, no folder left behind";

  // Ticking it again while the folder is missing is undone without a word.
  clickMark(autoBox);
  EXPECT_FALSE(autoBox->isChecked());
  // Still the message from the first stop.
  EXPECT_EQ(prompt.messages.size(), 1u);
}

// The watcher shares its source with the generator and runs from the start, which is why
// rolledFrom has to search a range of positions.
TEST_F(WindowCommands, WatcherDrawsPairsFromTheSharedSourceFromTheStart) {
  const QString watcher = QStringLiteral("tmrRandomFoo");
  ASSERT_TRUE(timers.isActive(watcher));
  ASSERT_EQ(timers.timer(watcher)->interval(), 1);
  const std::uint64_t before = source.taken();
  ASSERT_EQ(timers.fire(watcher, 10), 10);
  // Ten ticks at two draws each.
  EXPECT_EQ(source.taken() - before, 20u);
  EXPECT_TRUE(prompt.messages.empty());
}

// A control to click, what to lay on disk before the window is made, and what the shell must be
// asked to open.
struct LaunchCase {
  const char* name;
  const char* control;
  const char* file;    // laid into the game folder first; nullptr: nothing
  const char* opened;  // relative to the game folder; nullptr: nothing opens
  bool inFolder;       // started with the scheme folder as working folder
};

void PrintTo(const LaunchCase& row, std::ostream* out) { *out << row.name; }

// Notes whether the clicked label was greyed while the shell ran.
struct WatchingShell : testsupport::RecordingShell {
  // May be left empty; when set, it is called before the request is recorded.
  std::function<void()> during;
  platform::OpenResult open(const QString& path, const QString& workingDir) override {
    // Calling an empty std::function throws, so a shell without a hook must skip it.
    if (during) during();
    return RecordingShell::open(path, workingDir);
  }
};

class WindowLaunch : public WindowCommands, public ::testing::WithParamInterface<LaunchCase> {};

// Sets up the folder, makes a window on it, clicks, and compares the shell request with the row.
TEST_P(WindowLaunch, ClicksOpenWhatIsThere) {
  const LaunchCase& c = GetParam();
  if (c.file) {
    const QString path = game.filePath(QLatin1String(c.file));
    // Some programs sit in a subfolder, which must exist before the file can be created.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    // Opening for writing creates the file; an empty one is enough to be found.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // The buttons know what start-up found.
  open(shell);
  QWidget* target = get(QLatin1String(c.control));
  // A control on the weapons page has to be on screen before the mouse can reach it.
  if (target->parentWidget()->objectName() == "frMain2") showWeaponsPage();

  // A program missing at start-up leaves its button disabled.
  EXPECT_EQ(target->isEnabled(), c.opened != nullptr);

  QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));

  EXPECT_TRUE(prompt.messages.empty());
  // The click on a disabled button must not reach the shell, and it brings no message either.
  if (!c.opened) {
    EXPECT_TRUE(shell.calls.empty());
    return;
  }
  ASSERT_EQ(shell.calls.size(), 1u);
  // Both sides are cleaned, so a trailing or doubled slash makes no difference.
  EXPECT_EQ(QDir::cleanPath(shell.calls[0].path),
            QDir::cleanPath(game.filePath(QLatin1String(c.opened))));
  EXPECT_EQ(shell.calls[0].workingDir, c.inFolder ? schemesFolder() : QString());
}

// DuskwinGone has the program in the game folder instead of its subfolder, where it must not be
// found. The label rows lay down no file, as the fixture has already made the scheme folder.
INSTANTIATE_TEST_SUITE_P(
    Controls, WindowLaunch,
    ::testing::Values(LaunchCase{"Game", "cmdStart", "WA.exe", "WA.exe", false},
                      LaunchCase{"GameGone", "cmdStart", nullptr, nullptr, false},
                      LaunchCase{"Mirkolt", "cmdMirkolt", "#Mirkolt.exe", "#Mirkolt.exe", false},
                      LaunchCase{"Duskwin", "cmdDuskwin", "_src_Duskwin/duskwin.exe",
                                 "_src_Duskwin/duskwin.exe", false},
                      LaunchCase{"DuskwinGone", "cmdDuskwin", "duskwin.exe", nullptr, false},
                      LaunchCase{"MainPageLabel", "Label1", nullptr, "User/Schemes", true},
                      LaunchCase{"WeaponsPageLabel", "Label2", nullptr, "User/Schemes", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The program has to exist, or its button would be disabled and the failing shell would never be
// asked.
TEST_F(WindowCommands, StartThatFailsSaysWhy) {
  QFile exe(game.filePath(QStringLiteral("WA.exe")));
  ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
  exe.close();
  shell.failure = QStringLiteral("wine is not installed");
  open(shell);

  QTest::mouseClick(get(QStringLiteral("cmdStart")), Qt::LeftButton);

  // The request did reach the shell, so the message comes from its failure and not from a missing
  // file.
  ASSERT_EQ(shell.calls.size(), 1u);
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_TRUE(prompt.messages[0].text.startsWith(
      QStringLiteral("Cannot start WA.exe: wine is not installed")));
}

TEST_F(WindowCommands, LabelIsGreyedWhileTheFolderOpensAndQuietWithoutIt) {
  WatchingShell watching;
  // The window keeps the shell it was made with: make one that watches.
  open(watching);
  auto* label = get<QLabel>(QStringLiteral("Label1"));
  std::vector<bool> enabledDuring;
  // Captures locals by reference, which holds because the hook is called only by clicks inside
  // this test.
  watching.during = [&] { enabledDuring.push_back(label->isEnabled()); };

  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
  // The second click finds no folder, so it must neither open nor complain.
  ASSERT_TRUE(QDir(schemesFolder()).removeRecursively());
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));

  // One entry, and false: the hook ran for the first click only, with the label disabled during
  // it.
  EXPECT_EQ(enabledDuring, std::vector<bool>{false});
  EXPECT_EQ(watching.calls.size(), 1u);
  // The label must be usable again after the opening and after the quiet click.
  EXPECT_TRUE(label->isEnabled());
  EXPECT_TRUE(prompt.messages.empty());
  editor.reset();  // before the shell it holds goes
}

// Checks the box through the recorded message, so buttons, icon and preselected answer are
// compared without a dialog on screen.
TEST_F(WindowCommands, AboutShowsItsBoxWithRetryPreselected) {
  QTest::mouseClick(get(QStringLiteral("cmdAbout")), Qt::LeftButton);
  ASSERT_EQ(prompt.messages.size(), 1u);
  const platform::Message& about = prompt.messages[0];
  EXPECT_EQ(about.title, "#About");
  EXPECT_EQ(about.icon, platform::Icon::Information);
  EXPECT_EQ(about.buttons, platform::Buttons::AbortRetryIgnore);
  EXPECT_EQ(about.defaultButton, platform::Answer::Retry);
  // The lines are parted by carriage return and line feed together; splitting at the line feed
  // alone would leave a stray character on them.
  const QStringList lines = about.text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines.first(), "#Author:");
  EXPECT_EQ(lines.last(), "GL  HF  GG  SEE YOU ;)");
  EXPECT_TRUE(shell.calls.empty());
}

}  // namespace

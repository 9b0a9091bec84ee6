// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "core/SchemeCode.h"
#include "core/SchemeJson.h"
#include "support/NotAScheme.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A scheme image: "SCHM", the version, and a recognisable pattern after it.
Bytes schemeImage(std::size_t size, std::uint8_t version) {
  // Every size works, zero included, because each fixed byte is written behind a length check.
  // Since 7 is odd, the pattern comes down to the index's parity: even positions hold 0 and odd
  // ones 1. Byte 20 is 0 and byte 21 is 1, while 0 to 4 and 22 are then overwritten.
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7) % 2);
  const std::uint8_t head[] = {'S', 'C', 'H', 'M'};
  for (std::size_t i = 0; i < 4 && i < size; ++i) bytes[i] = head[i];
  if (size > 4) bytes[4] = version;
  if (size > 22) bytes[22] = 100;  // a landscape byte that needs no clamping
  return bytes;
}

// Shared base of the file tests here: it adds a scratch folder and a file writer to the window
// fixture. GoogleTest builds a new fixture object for each test, so no file left by one test can
// be seen by another.
class WindowDrop : public WindowFixture {
 protected:
  // Writes the bytes under the given name in the scratch folder and returns the full path, ready
  // to be dropped. The QFile closes on return, so the data is flushed before the window reads it.
  // The open is checked with EXPECT because the ASSERT macros cannot be used in a function that
  // returns a value.
  QString write(const QString& name, const Bytes& bytes) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }

  // The directory and its contents are removed when the fixture is destroyed, so paths from
  // write() must not outlive the test.
  QTemporaryDir folder;
};

// One file to drop. The content is a function, so the image is built when its test runs, and loads
// selects which half of the test body applies.
struct FileCase {
  const char* name;
  std::function<Bytes()> content;
  bool loads;
};

// The parameter comes in through WithParamInterface, not TestWithParam, because the window fixture
// already brings the GoogleTest base class and a second copy would be ambiguous.
class WindowDropFile : public WindowDrop, public ::testing::WithParamInterface<FileCase> {};

// A file that loads must end up in the record, the document name and both labels without a
// message. A refused one must give exactly one warning and leave the state as it was.
TEST_P(WindowDropFile, LoadsSchemesAndRefusesTheRest) {
  const FileCase& c = GetParam();
  const Bytes bytes = c.content();
  const QString path = write(QStringLiteral("dropped.wsc"), bytes);
  // The snapshot has to be taken before the drop, as the refusal branch compares the whole state
  // with it.
  const Seen before = seen();

  // A refused file still counts as a handled drop: this must be true in both branches, and only
  // the messages and the state tell them apart.
  ASSERT_TRUE(dropFiles({path}, QStringLiteral("frMain1")));

  if (c.loads) {
    EXPECT_TRUE(prompt.messages.empty());
    // The record is compared at full length even for a short file. With 221 bytes, positions 0 to
    // 220 must match the file and 221 to 296 must be zero. The copy fits because no loading case
    // is longer than 297.
    Bytes expected(297, 0);
    std::copy(bytes.begin(), bytes.end(), expected.begin());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), document().record().bytes.begin()));
    EXPECT_EQ(document().fileName(), "dropped.wsc");
    EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), "dropped.wsc");
    EXPECT_EQ(get<QLabel>(QStringLiteral("Label2"))->text(), "dropped.wsc");
  } else {
    ASSERT_EQ(prompt.messages.size(), 1u);
    const platform::Message& message = prompt.messages.front();
    EXPECT_EQ(message.title, "Zarvel");
    EXPECT_EQ(message.text, testsupport::notASchemeText({path}));
    EXPECT_EQ(message.icon, platform::Icon::Warning);
    EXPECT_EQ(message.buttons, platform::Buttons::Ok);
    EXPECT_TRUE(seen() == before);
  }
}

// Takes the image by value, so the caller's copy stays as it was. The index is not checked and
// must lie inside the image.
Bytes withByte(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

// Accepted images are 221 or 297 bytes long with version 1 or 2, in any pairing: length and
// version need not agree. The refused lengths sit one byte either side of each valid one, and
// versions 0 and 3 lie just outside the valid range.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowDropFile,
    ::testing::Values(FileCase{"Version2", [] { return schemeImage(297, 2); }, true},
                      FileCase{"Version1", [] { return schemeImage(221, 1); }, true},
                      FileCase{"ShortWithVersion2", [] { return schemeImage(221, 2); }, true},
                      FileCase{"LongWithVersion1", [] { return schemeImage(297, 1); }, true},
                      FileCase{"Empty", [] { return Bytes{}; }, false},
                      FileCase{"Length220", [] { return schemeImage(220, 1); }, false},
                      FileCase{"Length222", [] { return schemeImage(222, 1); }, false},
                      FileCase{"Length296", [] { return schemeImage(296, 2); }, false},
                      FileCase{"Length298", [] { return schemeImage(298, 2); }, false},
                      FileCase{"LowerCaseSignature",
                               [] {
                                 // The image is valid apart from its four signature bytes, so a
                                 // refusal can only come from comparing them with case taken into
                                 // account.
                                 Bytes b = schemeImage(297, 2);
                                 const std::uint8_t lower[] = {'s', 'c', 'h', 'm'};
                                 std::copy(std::begin(lower), std::end(lower), b.begin());
                                 return b;
                               },
                               false},
                      FileCase{"FourthLetterWrong",
                               [] { return withByte(schemeImage(297, 2), 3, 78); }, false},
                      FileCase{"Version0", [] { return schemeImage(297, 0); }, false},
                      FileCase{"Version3", [] { return schemeImage(297, 3); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A 221-byte file has nothing for positions 221 to 296, and those must become zero instead of
// keeping what the window showed before.
TEST_F(WindowDrop, Version1LeavesTheNewSlotsAtZero) {
  Bytes bytes = schemeImage(221, 1);
  // The value 5 fills everything from byte 41 to the end of the short file, so boxes fed by the
  // file can be told from boxes fed by the zeroed tail.
  for (std::size_t i = 41; i < 221; ++i) bytes[i] = 5;
  modSchemes::SchemeRecord shown = document().record();
  // Position 250 lies beyond the short file. Without a non-zero value there beforehand, a load
  // that forgot to clear the tail could pass unnoticed.
  shown[250] = 9;
  showScheme(shown);
  ASSERT_TRUE(dropFiles({write(QStringLiteral("old.wsc"), bytes)}, QStringLiteral("frMain1")));
  EXPECT_EQ(document().record()[4], 1);
  for (std::size_t i = 221; i < 297; ++i) EXPECT_EQ(document().record()[i], 0) << i;
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txtB1(44)"))->text(), "5");
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txtB1(46)"))->text(), "0");
}

// Loading and showing are not the same as copying: out-of-range values are corrected in the record
// itself. Here byte 22 goes from 3 up to 12, and the flag in byte 30 goes from 5 down to 1 with
// its box ticked.
TEST_F(WindowDrop, ShowingTheLoadedSchemeClampsLandscapeAndFlags) {
  Bytes bytes = schemeImage(297, 2);
  bytes[30] = 5;  // Blood, box unticked before
  bytes[22] = 3;
  ASSERT_TRUE(dropFiles({write(QStringLiteral("odd.txt"), bytes)}, QStringLiteral("frMain1")));
  EXPECT_TRUE(prompt.messages.empty()) << "the extension plays no part";
  EXPECT_EQ(document().record()[22], 12);
  EXPECT_EQ(document().record()[30], 1);
  EXPECT_TRUE(get<QCheckBox>(QStringLiteral("chk(14)"))->isChecked());
}

// A path that is no ordinary file. It is made by a function of the folder because the cases are
// set up before any test, when no scratch folder exists yet.
struct OddPathCase {
  const char* name;
  std::function<QString(const QTemporaryDir&)> make;
};

class WindowDropOddPath : public WindowDrop, public ::testing::WithParamInterface<OddPathCase> {};

// The usual single warning must come back for each kind of path. Opening a named pipe for reading
// normally waits for a writer, so code that opens first and checks later would hang here instead
// of failing.
TEST_P(WindowDropOddPath, IsRefusedWithoutBlocking) {
  const QString path = GetParam().make(folder);
  const Seen before = seen();
  ASSERT_TRUE(dropFiles({path}, QStringLiteral("frMain1")));
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages.front().text, testsupport::notASchemeText({path}));
  EXPECT_TRUE(seen() == before);
}

const OddPathCase kOddPaths[] = {
    {"Folder",
     [](const QTemporaryDir& dir) {
       QDir(dir.path()).mkdir(QStringLiteral("sub.wsc"));
       return dir.filePath(QStringLiteral("sub.wsc"));
     }},
#ifdef _WIN32
    {"Device", [](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("nul")); }},
#else
    {"NamedPipe",
     [](const QTemporaryDir& dir) {
       const QString path = dir.filePath(QStringLiteral("pipe.wsc"));
       // Mode 0600 gives the owner read and write access, so a refusal cannot be put down to
       // missing permission. The name is encoded the way Qt encodes file names, so the drop
       // reaches this same pipe.
       EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
       return path;
     }},
#endif
    {"Missing", [](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("gone.wsc")); }},
};

INSTANTIATE_TEST_SUITE_P(Paths, WindowDropOddPath, ::testing::ValuesIn(kOddPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Every control loads a dropped file, whether it takes drops or lets them
// through: disabled boxes, the disabled label and the random-mode boxes too.
class WindowDropTarget : public WindowDrop, public ::testing::WithParamInterface<const char*> {};

// The file is dropped on one control at a time, and the result must be the same as for a drop on
// the window itself.
TEST_P(WindowDropTarget, AnyPlaceLoads) {
  const QString target = QString::fromLatin1(GetParam());
  // Some targets are on the weapons page, and a hidden control cannot be dropped on. The page is
  // switched only when needed, and the assert after it stops the test if the target still cannot
  // be seen.
  if (!get(target)->isVisible()) showWeaponsPage();
  ASSERT_TRUE(get(target)->isVisible());
  Bytes bytes = schemeImage(297, 2);
  // The pattern has 0 at position 20, so reading 77 back shows that this very image was loaded.
  bytes[20] = 77;
  ASSERT_TRUE(dropFiles({write(QStringLiteral("my scheme.wsc"), bytes)}, target));
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(document().record()[20], 77);
  EXPECT_EQ(document().fileName(), "my scheme.wsc");
}

INSTANTIATE_TEST_SUITE_P(
    Controls, WindowDropTarget,
    ::testing::Values("bOption(0)", "cmdAbout", "cmdStart", "Frame(0)", "Frame(1)", "txt(3)",
                      "lbl(3)", "chk(0)", "cmdLandmines", "Label1", "cmdRandom", "cmdSaveRnd",
                      "chkRndWFW", "chkFooDef", "chkRndUnsafe", "chkNoweapon", "lbl(17)",
                      "chkAutoGen", "cmdSave", "weapon(1)", "txtB2(1)", "txtBall(1)",
                      "cmdResetWeapons", "Label2"),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the brackets
      // are taken out: "bOption(0)" becomes "bOption0".
      return QString::fromLatin1(info.param).remove('(').remove(')').toStdString();
    });

// An enabled QLineEdit accepts text drops by itself and would insert the path. The box is
// therefore asserted to be enabled first, and afterwards it must show the loaded value.
TEST_F(WindowDrop, EnabledBoxesGiveTheDropToTheWindow) {
  pointAt(QStringLiteral("lbl(3)"));
  ASSERT_TRUE(get(QStringLiteral("txt(3)"))->isEnabled());
  ASSERT_TRUE(
      dropFiles({write(QStringLiteral("a.wsc"), schemeImage(297, 2))}, QStringLiteral("txt(3)")));
  EXPECT_EQ(document().fileName(), "a.wsc");
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(3)"))->text(), "1") << "no path typed into the box";
}

// The order in the list decides. With the bad file first there is one warning and nothing loads,
// although a good file follows. With the good file first it loads, and the bad one is never
// reported.
TEST_F(WindowDrop, OnlyTheFirstFileCounts) {
  const QString bad = write(QStringLiteral("bad.wsc"), schemeImage(10, 2));
  const QString good = write(QStringLiteral("good.wsc"), schemeImage(297, 2));

  const Seen before = seen();
  ASSERT_TRUE(dropFiles({bad, good}, QStringLiteral("frMain1")));
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_TRUE(seen() == before);

  ASSERT_TRUE(dropFiles({good, bad}, QStringLiteral("frMain1")));
  // The recorded messages add up over the test, so a count that is still 1 means the second drop
  // was silent.
  EXPECT_EQ(prompt.messages.size(), 1u) << "no second message";
  EXPECT_EQ(document().fileName(), "good.wsc");
}

// The second image differs from the first only in its version byte, 3 in place of 2. The refusal
// must leave the first file's name and data in place.
TEST_F(WindowDrop, RejectionKeepsThePreviousFile) {
  ASSERT_TRUE(dropFiles({write(QStringLiteral("first.wsc"), schemeImage(297, 2))},
                        QStringLiteral("frMain1")));
  const Seen before = seen();
  ASSERT_TRUE(dropFiles({write(QStringLiteral("second.wsc"), schemeImage(297, 3))},
                        QStringLiteral("frMain1")));
  EXPECT_TRUE(seen() == before);
  EXPECT_EQ(document().fileName(), "first.wsc");
}

// A path given as plain text carries no link, so it is not taken for a file. Unlike a bad file, it
// must not raise a warning either.
TEST_F(WindowDrop, TextWithoutFilesDoesNothing) {
  QMimeData data;
  data.setText(folder.filePath(QStringLiteral("x.wsc")));
  const Seen before = seen();
  dropAt(QPoint(100, 100), &data);
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_TRUE(seen() == before);
}

// Saving may alter the record only as stampHeader does, so the expected record is the old one with
// that single change applied. The document takes the typed name with ".wsc" added.
TEST_F(WindowDrop, ASavedNameShowsAsItIsAndChangesNothingElse) {
  const modSchemes::SchemeRecord before = document().record();
  // Text that rich text would read as markup; every system can hold it in a name.
  prompt.inputAnswers = {QStringLiteral("saved &amp; more")};
  QTest::mouseClick(get(QStringLiteral("cmdSave")), Qt::LeftButton);
  EXPECT_TRUE(prompt.messages.empty());
  modSchemes::SchemeRecord stamped = before;
  modSchemes::stampHeader(stamped);
  EXPECT_EQ(document().record(), stamped);
  EXPECT_EQ(document().fileName(), "saved &amp; more.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), "saved &amp; more.wsc");
  // QLabel's default format guesses from the content whether text is markup. Plain text has to be
  // set explicitly for any file name to appear literally.
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->textFormat(), Qt::PlainText);
}

struct LinkListCase {
  const char* name;
  QStringList links;  // "{file}" stands for a valid scheme file's link
  bool loads;
};

// GoogleTest finds this overload through the parameter's namespace. Without it the case would be
// printed as raw bytes of the object, pointers included, which differ from run to run.
void PrintTo(const LinkListCase& c, std::ostream* os) { *os << c.name; }

class WindowDropLinks : public WindowDrop, public ::testing::WithParamInterface<LinkListCase> {};

// A link to a web page is not a file: such a drop does nothing, and says nothing.
TEST_P(WindowDropLinks, OnlyLocalFilesCount) {
  const LinkListCase& c = GetParam();
  const QUrl file = QUrl::fromLocalFile(write(QStringLiteral("local.wsc"), schemeImage(297, 2)));
  QList<QUrl> urls;
  for (const QString& link : c.links) {
    // The placeholder is swapped for the real link here because the path is known only once the
    // test has written its file.
    urls.push_back(link == QLatin1String("{file}") ? file : QUrl(link));
  }
  QMimeData data;
  data.setUrls(urls);
  const Seen before = seen();

  dropAt(QPoint(100, 100), &data);

  EXPECT_TRUE(prompt.messages.empty());
  if (c.loads) {
    EXPECT_EQ(document().fileName(), "local.wsc");
  } else {
    EXPECT_TRUE(seen() == before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, WindowDropLinks,
    ::testing::Values(
        LinkListCase{"WebPage", {QStringLiteral("https://example.com/scheme.wsc")}, false},
        LinkListCase{"FtpFile", {QStringLiteral("ftp://example.com/pub/scheme.wsc")}, false},
        LinkListCase{
            "TwoWebPages",
            {QStringLiteral("http://a.example/x.wsc"), QStringLiteral("http://b.example/")},
            false},
        LinkListCase{"WebPageBeforeAFile",
                     {QStringLiteral("https://example.com/"), QStringLiteral("{file}")},
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// The name mixes Greek, Cyrillic and Chinese with a character that takes two UTF-16 units, so any
// step through a narrower encoding would damage it.
TEST_F(WindowDrop, NameBeyondAnyCodePageLoads) {
  const QString name = QStringLiteral("\u03A9 \u0436 \u4E2D \U0001F600.wsc");
  ASSERT_TRUE(dropFiles({write(name, schemeImage(297, 2))}, QStringLiteral("frMain1")));
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(document().fileName(), name);
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), name);
}

// However long or odd the name, the label keeps to one line inside the page, above the
// first frame; the whole name is in its tooltip.
TEST_F(WindowDrop, LabelShowsAnyNameOnOneLineInsideThePage) {
  // This name is 208 characters long: too wide for the label, yet within the usual 255-byte limit
  // for a file name.
  std::vector<QString> names{QString(200, u'x') + QStringLiteral("-end.wsc")};
#ifndef _WIN32
  // Windows names cannot hold a line break.
  names.push_back(QStringLiteral("two\nlines.wsc"));
#endif
  // This frame is the yardstick for both labels: they may not reach past its right edge and must
  // end above its top.
  const QWidget* heading = get(QStringLiteral("Frame(0)"));
  for (const QString& name : names) {
    ASSERT_TRUE(dropFiles({write(name, schemeImage(297, 2))}, QStringLiteral("frMain1")));
    EXPECT_EQ(document().fileName(), name);
    for (const char* which : {"Label1", "Label2"}) {
      const auto* label = get<QLabel>(QLatin1String(which));
      EXPECT_FALSE(label->text().contains(u'\n')) << which;
      EXPECT_LE(label->geometry().right(), heading->geometry().right()) << which;
      EXPECT_LT(label->geometry().bottom(), heading->geometry().top()) << which;
      // A line break shows as a replacement character, as on the label.
      EXPECT_TRUE(label->toolTip().contains(QString(name).replace(u'\n', QChar(0xFFFD)))) << which;
    }
  }
  // The label still shows the last name of the loop. Where the name with a line break is tested it
  // must stay last in the list, or the two checks that follow would look at another name.
  const auto* label = get<QLabel>(QStringLiteral("Label1"));
#ifndef _WIN32
  EXPECT_TRUE(label->text().startsWith(QStringLiteral("two"))) << label->text().toStdString();
  EXPECT_TRUE(label->text().endsWith(QStringLiteral("lines.wsc")));
#endif

  // A name that fits must bring the ordinary tooltips back, so the long name may not linger from
  // the drop before.
  ASSERT_TRUE(dropFiles({write(QStringLiteral("short.wsc"), schemeImage(297, 2))},
                        QStringLiteral("frMain1")));
  EXPECT_EQ(label->text(), "short.wsc");
  EXPECT_EQ(label->toolTip(), "Click to open schemes folder");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label2"))->toolTip(), "Set up your weapons");
}

// Both ends of the 214-character name must survive, the extension among them, with an ellipsis
// (U+2026) where the middle was.
TEST_F(WindowDrop, LongNameIsCutInTheMiddle) {
  const QString name = QStringLiteral("start-") + QString(200, u'x') + QStringLiteral("-end.wsc");
  ASSERT_TRUE(dropFiles({write(name, schemeImage(297, 2))}, QStringLiteral("frMain1")));
  const QString shown = get<QLabel>(QStringLiteral("Label1"))->text();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("start-"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("-end.wsc"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
}

#ifndef Q_OS_WIN
// The window in a game folder whose scheme folder holds the dropped files: "Save as..."
// then proposes the dropped file's own name, and Enter replaces that very file.
class WindowDropFromSchemes : public WindowDrop {
 protected:
  // The scratch folder belongs to the base class, so it already exists when this body runs and the
  // subfolders can be made in it.
  WindowDropFromSchemes() {
    EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("User/Schemes")));
  }
  QString programFolder() const override { return folder.path(); }
  // The path is built from the folder's encoded bytes, so a name appended to it is handed to the
  // system byte for byte.
  std::filesystem::path schemes() const {
    return std::filesystem::path(QFile::encodeName(folder.path()).toStdString()) / "User" /
           "Schemes";
  }
  // Directory iteration has no defined order. Sorting makes the result comparable with a fixed
  // list, which also exposes any extra file a save might leave.
  std::vector<std::string> schemeNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(schemes())) {
      names.push_back(entry.path().filename().native());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Takes a filesystem path because a QString cannot carry every byte sequence a name may have
  // here. The stream closes on return, before the file is dropped.
  static void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Stream buffer iterators read raw bytes, so whitespace values are not skipped. A file that
  // cannot be opened gives an empty result.
  static Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Save as, taking the proposed name as it stands, Yes to any question.
  void saveAsProposed() {
    // Both answers must be in place before the click, because the dialogs ask for them while the
    // click is being handled.
    prompt.inputAnswers = {document().fileName()};
    prompt.messageAnswers = {platform::Answer::Yes};
    QTest::mouseClick(get(QStringLiteral("cmdSave")), Qt::LeftButton);
  }
  // What the file should hold after a save: the current record in full, read after saving so that
  // changes made by the save are included.
  Bytes savedImage() const {
    return Bytes(document().record().bytes.begin(), document().record().bytes.end());
  }
};

// As a GTK file manager sends it: the name's own bytes, percent-encoded. Old archives
// unpacked on Linux give Latin-1 names.
TEST_F(WindowDropFromSchemes, NameThatIsNotUtf8LoadsAndSavesUnderItsOwnBytes) {
  // In UTF-8 the byte E9 must be followed by continuation bytes, and a full stop is not one, so
  // this name has no valid decoding.
  const std::string name = "caf\xE9.wsc";
  writeBytes(schemes() / name, schemeImage(297, 2));
  QMimeData data;
  // The list is written as raw data because a link built from a QString could not carry the byte
  // E9. It travels as %E9, slashes stay unescaped, and each entry of this format ends with CR LF.
  data.setData(QStringLiteral("text/uri-list"),
               "file://" +
                   QByteArray::fromStdString((schemes() / name).native()).toPercentEncoding("/") +
                   "\r\n");

  dropAt(QPoint(100, 100), &data);

  ASSERT_TRUE(prompt.messages.empty());
  EXPECT_EQ(document().record()[22], 100);
  const QString readable = QStringLiteral("caf\uFFFD.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), readable);
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label2"))->text(), readable);

  // The edit makes the record differ from the file on disk, so the final comparison can tell a
  // rewritten file from an untouched one.
  typeIntoOption(14, "7");
  saveAsProposed();

  ASSERT_EQ(prompt.inputs.size(), 1u);
  EXPECT_EQ(prompt.inputs[0].defaultText, document().fileName());
  ASSERT_EQ(prompt.messages.size(), 1u) << "no question before replacing the file";
  EXPECT_EQ(prompt.messages[0].text, QStringLiteral("\r\nFile already exists:  ") + readable +
                                         QStringLiteral("\r\n\r\n - Overwrite?"));
  // Saving under the readable form would leave a second file here. One entry with the original
  // bytes shows that the dropped file itself was replaced.
  EXPECT_EQ(schemeNames(), std::vector<std::string>{name});
  EXPECT_EQ(readBytes(schemes() / name), savedImage());
}

// A backslash is a character of a name here: the name is neither cut nor written
// under another name.
TEST_F(WindowDropFromSchemes, BackslashStaysInTheName) {
  writeBytes(schemes() / "x\\y.wsc", schemeImage(297, 2));
  ASSERT_TRUE(dropFiles({QString::fromStdString((schemes() / "x\\y.wsc").native())},
                        QStringLiteral("frMain1")));
  EXPECT_EQ(document().fileName(), "x\\y.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), "x\\y.wsc");

  saveAsProposed();
  ASSERT_EQ(prompt.inputs.size(), 1u);
  EXPECT_EQ(prompt.inputs[0].defaultText, "x\\y.wsc");
  EXPECT_EQ(prompt.messages.size(), 1u) << "the file exists: a question first";
  EXPECT_EQ(schemeNames(), std::vector<std::string>{"x\\y.wsc"});
  EXPECT_EQ(readBytes(schemes() / "x\\y.wsc"), savedImage());

  prompt.inputAnswers = {QStringLiteral("p\\q")};
  QTest::mouseClick(get(QStringLiteral("cmdSave")), Qt::LeftButton);
  EXPECT_EQ(document().fileName(), "p\\q.wsc");
  saveAsProposed();
  ASSERT_EQ(prompt.inputs.size(), 3u);
  EXPECT_EQ(prompt.inputs[2].defaultText, "p\\q.wsc");
  EXPECT_EQ(prompt.messages.size(), 2u) << "the file exists: a question first";
  EXPECT_EQ(schemeNames(), (std::vector<std::string>{"p\\q.wsc", "x\\y.wsc"}));
}
#endif

// Ctrl+O: the system's file dialog, and the chosen file loads as a dropped one does.
class WindowOpen : public WindowDrop {
 protected:
  // Ctrl+O, wherever the keyboard is: in an option box here.
  void pressOpen() {
    // The empty text only puts the keyboard into the box. It must not change the scheme, since
    // callers compare with a snapshot taken before this call.
    typeIntoOption(12, "");
    pressKey(Qt::Key_O, Qt::ControlModifier);
  }
};

TEST_F(WindowOpen, TheChosenSchemeLoadsAsOneStep) {
  const QString path = write(QStringLiteral("chosen.wsc"), schemeImage(297, 2));
  const Seen before = seen();
  prompt.openAnswers = {path};

  pressOpen();

  ASSERT_EQ(prompt.opens.size(), 1u);
  // Comparing QDir objects instead of strings ignores differences in spelling such as a trailing
  // slash.
  EXPECT_EQ(QDir(prompt.opens[0].folder), QDir(schemesFolder()))
      << "it starts in the scheme folder";
  EXPECT_EQ(prompt.opens[0].filters,
            (QStringList{QStringLiteral("Scheme files (*.wsc)"), QStringLiteral("All files (*)")}));
  EXPECT_EQ(document().fileName(), "chosen.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), "chosen.wsc");
  EXPECT_EQ(document().record().weapon(1, modSchemes::WeaponField::Amount), 1);
  EXPECT_TRUE(prompt.messages.empty());

  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(seen() == before) << "one undo takes the whole load back";

  // The next dialog starts where the last file came from.
  prompt.openAnswers = {std::nullopt};
  pressOpen();
  ASSERT_EQ(prompt.opens.size(), 2u);
  EXPECT_EQ(QDir(prompt.opens[1].folder), QDir(folder.path()));
}

TEST_F(WindowOpen, CancelChangesNothing) {
  const Seen before = seen();
  prompt.openAnswers = {std::nullopt};
  pressOpen();
  ASSERT_EQ(prompt.opens.size(), 1u);
  EXPECT_TRUE(seen() == before);
  EXPECT_TRUE(prompt.messages.empty());
}

// At 100 bytes the file has neither valid length. Choosing it in the dialog must give the same
// single message as dropping it.
TEST_F(WindowOpen, AFileThatIsNoSchemeIsToldAsForADrop) {
  const QString path = write(QStringLiteral("short.wsc"), schemeImage(100, 2));
  const Seen before = seen();
  prompt.openAnswers = {path};
  pressOpen();
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages.front().text, testsupport::notASchemeText({path}));
  EXPECT_TRUE(seen() == before);
}

// A right click where no control has a menu of its own offers what the window can do, with
// its keys.
TEST_F(WindowOpen, TheContextMenuOffersOpenWithItsKey) {
  QStringList offered;
  // The timer is set before the click because the menu runs its own event loop and holds up
  // sendEvent until it closes. The callback fires inside that loop, collects the entries and
  // closes the menu, and only then does the test go on.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) {
        // The portable form spells a shortcut the same way on every platform, so the entry can be
        // compared with fixed text such as "Open...", a tab and "Ctrl+O".
        offered << action->text() + u'\t' + action->shortcut().toString(QKeySequence::PortableText);
      }
    }
    menu->close();
  });
  QWidget* label = get(QStringLiteral("lbl(3)"));
  QContextMenuEvent click(QContextMenuEvent::Mouse, label->rect().center(),
                          label->mapToGlobal(label->rect().center()));
  QCoreApplication::sendEvent(label, &click);
  EXPECT_TRUE(offered.contains(QStringLiteral("Open...\tCtrl+O")))
      << offered.join(u' ').toStdString();
  EXPECT_TRUE(offered.contains(QStringLiteral("Save as...\tCtrl+S")));

  // The landscape objects keep their right button for the amount.
  QCoreApplication::sendEvent(get(QStringLiteral("cmdLandmines")), &click);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Ctrl+Shift+C and Ctrl+Shift+V: the scheme as text on the clipboard, and back.
class WindowPaste : public WindowDrop {
 protected:
  void copy() { pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }
  void paste() { pressKey(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }
  // The clipboard is shared by the whole application and keeps its content between tests, so each
  // test has to put its own content there before pasting.
  static void clip(const QString& text) { QApplication::clipboard()->setText(text); }
};

// Copy, edit, paste and undo in turn: the paste must bring back the copied record, not the edited
// one, and must drop the file name.
TEST_F(WindowPaste, ACopiedSchemePastesBackWholeAsOneStepOfNoFile) {
  ASSERT_TRUE(dropFiles({write(QStringLiteral("mine.wsc"), schemeImage(297, 2))},
                        QStringLiteral("frMain1")));
  const Seen loaded = seen();
  typeIntoOption(12, "");  // Ctrl+Shift+C and V are the window's in a value box too
  copy();
  const QString code = QApplication::clipboard()->text();
  EXPECT_EQ(code.toStdString(), modSchemes::encodeSchemeCode(document().record()));

  // Without an edit between copy and paste, a paste that did nothing would look like a success.
  typeKeys("9");
  ASSERT_NE(document().record(), loaded.record);
  paste();
  EXPECT_EQ(document().record(), loaded.record);
  EXPECT_TRUE(document().fileName().isEmpty()) << "a pasted scheme is of no file";
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(12)"))->text(),
            QString::number(loaded.record[modSchemes::Field::TurnTime]));
  EXPECT_TRUE(prompt.messages.empty());

  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(document().fileName(), "mine.wsc") << "one undo takes the paste back";
  // The undo returns to the state just before the paste, with the typed 9, and not to the loaded
  // file, so typing and pasting are separate steps.
  EXPECT_EQ(document().record()[modSchemes::Field::TurnTime], 9);
}

// Two further forms are accepted besides the code: JSON text, and files copied as links. The two
// changed values make the pasted record differ from the one shown.
TEST_F(WindowPaste, TheJsonOfShowAndACopiedFilePasteToo) {
  modSchemes::SchemeRecord other = document().record();
  other[modSchemes::Field::RoundTime] = 33;
  other.weapon(5, modSchemes::WeaponField::Delay) = 4;
  clip(QString::fromStdString(modSchemes::schemeJson(other, "other.wsc")));
  paste();
  EXPECT_EQ(document().record(), other);

  // A file copied in a file manager arrives as a list of links, and loads as a drop does.
  const QString path = write(QStringLiteral("copied.wsc"), schemeImage(297, 2));
  // The clipboard takes ownership of this object, so it is created on the heap and not deleted
  // here, unlike the stack objects used for drops.
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(path)});
  // The path is offered as text as well. The links must be preferred, because a path on its own is
  // neither a code nor JSON.
  data->setText(path);
  QApplication::clipboard()->setMimeData(data);
  paste();
  EXPECT_EQ(document().fileName(), "copied.wsc");
  EXPECT_TRUE(prompt.messages.empty());
}

struct RefusedPasteCase {
  const char* name;
  QString text;
  const char* reason;  // found in the message
};

void PrintTo(const RefusedPasteCase& c, std::ostream* os) { *os << c.name; }

class WindowPasteRefused : public WindowPaste,
                           public ::testing::WithParamInterface<RefusedPasteCase> {};

// Refusal is all or nothing: the state stays equal to the snapshot and one warning appears. Only a
// fragment of its text is checked, so the rest of the wording may change freely.
TEST_P(WindowPasteRefused, ChangesNothingAndSaysWhyOnce) {
  const Seen before = seen();
  clip(GetParam().text);
  paste();
  EXPECT_TRUE(seen() == before);
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0].icon, platform::Icon::Warning);
  EXPECT_TRUE(prompt.messages[0].text.contains(QLatin1String(GetParam().reason)))
      << prompt.messages[0].text.toStdString();
}

// Drops the last 40 characters and leaves the beginning intact. It starts from the default record
// because the cases are built before any window exists.
QString cutCode() {
  return QString::fromStdString(modSchemes::encodeSchemeCode(modSchemes::defaultRecord()))
      .chopped(40);
}

// Changes exactly one character and keeps the length, so the code does not look cut short. An A
// becomes B and anything else becomes A, which guarantees a real change whatever stood there. The
// code must be longer than 100 characters.
QString mistypedCode() {
  QString code = QString::fromStdString(modSchemes::encodeSchemeCode(modSchemes::defaultRecord()));
  code[100] = code[100] == u'A' ? u'B' : u'A';
  return code;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WindowPasteRefused,
    ::testing::Values(RefusedPasteCase{"Nothing", QString(), "empty"},
                      RefusedPasteCase{"Chat", QStringLiteral("gg wp"), "neither a scheme code"},
                      RefusedPasteCase{"CutShort", cutCode(), "cut short"},
                      RefusedPasteCase{"Mistyped", mistypedCode(), "check"},
                      RefusedPasteCase{"BadJson", QStringLiteral("{\"TurnTime\": 300}"), "line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <sys/stat.h>

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <functional>
#include <vector>

#include "WindowFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A scheme image: "SCHM", the version, and a recognisable pattern after it.
Bytes schemeImage(std::size_t size, std::uint8_t version) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 7) % 2);
  const std::uint8_t head[] = {'S', 'C', 'H', 'M'};
  for (std::size_t i = 0; i < 4 && i < size; ++i) bytes[i] = head[i];
  if (size > 4) bytes[4] = version;
  if (size > 22) bytes[22] = 100;  // a landscape byte that needs no clamping
  return bytes;
}

const QString kRejection = QStringLiteral(
    "Cannot deal with this one:\r\n\r\n - not a scheme file\r\n - file size missmatch [<> "
    "297/221 bytes]\r\n - corrupted file header\r\n\r\nThis editor works OK with a 3.6.31.0 WA "
    "version and higher");

class WindowDrop : public WindowFixture {
 protected:
  QString write(const QString& name, const Bytes& bytes) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return path;
  }

  // A drop as the platform delivers it, at a point of the window; false when
  // the window refused the drag.
  bool dropAt(QPoint at, QMimeData* data) const {
    QWindow* handle = window->windowHandle();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    return true;
  }
  bool dropFiles(const QStringList& paths, const QString& over) const {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls.push_back(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    data.setText(paths.join(u'\n'));  // file managers offer the paths as text too
    const QWidget* target = get(over);
    return dropAt(target->mapTo(window.get(), target->rect().center()), &data);
  }

  // Everything a drop may change, to compare before and after.
  struct Seen {
    modSchemes::SchemeRecord record;
    QString fileName, label1, label2;
    bool operator==(const Seen&) const = default;
  };
  Seen seen() const {
    return {window->record(), window->currentFileName(),
            get<QLabel>(QStringLiteral("Label1"))->text(),
            get<QLabel>(QStringLiteral("Label2"))->text()};
  }

  QTemporaryDir folder;
};

struct FileCase {
  const char* name;
  std::function<Bytes()> content;
  bool loads;
};

class WindowDropFile : public WindowDrop, public ::testing::WithParamInterface<FileCase> {};

TEST_P(WindowDropFile, LoadsSchemesAndRefusesTheRest) {
  const FileCase& c = GetParam();
  const Bytes bytes = c.content();
  const QString path = write(QStringLiteral("dropped.wsc"), bytes);
  const Seen before = seen();

  ASSERT_TRUE(dropFiles({path}, QStringLiteral("frMain1")));

  if (c.loads) {
    EXPECT_TRUE(prompt.messages.empty());
    Bytes expected(297, 0);
    std::copy(bytes.begin(), bytes.end(), expected.begin());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), window->record().bytes.begin()));
    EXPECT_EQ(window->currentFileName(), "dropped.wsc");
    EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), "dropped.wsc");
    EXPECT_EQ(get<QLabel>(QStringLiteral("Label2"))->text(), "dropped.wsc");
  } else {
    ASSERT_EQ(prompt.messages.size(), 1u);
    const platform::Message& message = prompt.messages.front();
    EXPECT_EQ(message.title, "Zarvel");
    EXPECT_EQ(message.text, kRejection);
    EXPECT_EQ(message.icon, platform::Icon::Warning);
    EXPECT_EQ(message.buttons, platform::Buttons::Ok);
    EXPECT_TRUE(seen() == before);
  }
}

Bytes withByte(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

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

TEST_F(WindowDrop, Version1LeavesTheNewSlotsAtZero) {
  Bytes bytes = schemeImage(221, 1);
  for (std::size_t i = 41; i < 221; ++i) bytes[i] = 5;
  window->record()[250] = 9;
  ASSERT_TRUE(dropFiles({write(QStringLiteral("old.wsc"), bytes)}, QStringLiteral("frMain1")));
  EXPECT_EQ(window->record()[4], 1);
  for (std::size_t i = 221; i < 297; ++i) EXPECT_EQ(window->record()[i], 0) << i;
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txtB1(44)"))->text(), "5");
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txtB1(46)"))->text(), "0");
}

TEST_F(WindowDrop, ShowingTheLoadedSchemeClampsLandscapeAndFlags) {
  Bytes bytes = schemeImage(297, 2);
  bytes[30] = 5;  // Blood, box unticked before
  bytes[22] = 3;
  ASSERT_TRUE(dropFiles({write(QStringLiteral("odd.txt"), bytes)}, QStringLiteral("frMain1")));
  EXPECT_TRUE(prompt.messages.empty()) << "the extension plays no part";
  EXPECT_EQ(window->record()[22], 12);
  EXPECT_EQ(window->record()[30], 1);
  EXPECT_TRUE(get<QCheckBox>(QStringLiteral("chk(14)"))->isChecked());
}

struct OddPathCase {
  const char* name;
  std::function<QString(const QTemporaryDir&)> make;
};

class WindowDropOddPath : public WindowDrop, public ::testing::WithParamInterface<OddPathCase> {};

TEST_P(WindowDropOddPath, IsRefusedWithoutBlocking) {
  const QString path = GetParam().make(folder);
  const Seen before = seen();
  ASSERT_TRUE(dropFiles({path}, QStringLiteral("frMain1")));
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages.front().text, kRejection);
  EXPECT_TRUE(seen() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WindowDropOddPath,
    ::testing::Values(OddPathCase{"Folder",
                                  [](const QTemporaryDir& dir) {
                                    QDir(dir.path()).mkdir(QStringLiteral("sub.wsc"));
                                    return dir.filePath(QStringLiteral("sub.wsc"));
                                  }},
                      OddPathCase{"NamedPipe",
                                  [](const QTemporaryDir& dir) {
                                    const QString path = dir.filePath(QStringLiteral("pipe.wsc"));
                                    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600),
                                              0);
                                    return path;
                                  }},
                      OddPathCase{"Missing",
                                  [](const QTemporaryDir& dir) {
                                    return dir.filePath(QStringLiteral("gone.wsc"));
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every control loads a dropped file, whether it takes drops or lets them
// through: disabled boxes, the disabled label and the random-mode boxes too.
class WindowDropTarget : public WindowDrop, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowDropTarget, AnyPlaceLoads) {
  const QString target = QString::fromLatin1(GetParam());
  if (!get(target)->isVisible()) showWeaponsPage();
  ASSERT_TRUE(get(target)->isVisible());
  Bytes bytes = schemeImage(297, 2);
  bytes[20] = 77;
  ASSERT_TRUE(dropFiles({write(QStringLiteral("my scheme.wsc"), bytes)}, target));
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(window->record()[20], 77);
  EXPECT_EQ(window->currentFileName(), "my scheme.wsc");
}

INSTANTIATE_TEST_SUITE_P(
    Controls, WindowDropTarget,
    ::testing::Values("bOption(0)", "cmdAbout", "cmdStart", "Frame(0)", "Frame(1)", "txt(3)",
                      "lbl(3)", "chk(0)", "cmdLandmines", "Label1", "cmdRandom", "cmdSaveRnd",
                      "chkRndWFW", "chkFooDef", "chkRndUnsafe", "chkNoweapon", "lbl(17)",
                      "chkAutoGen", "cmdSave", "weapon(1)", "txtB2(1)", "txtBall(1)",
                      "cmdResetWeapons", "Label2"),
    [](const auto& info) {
      return QString::fromLatin1(info.param).remove('(').remove(')').toStdString();
    });

TEST_F(WindowDrop, EnabledBoxesGiveTheDropToTheWindow) {
  pointAt(QStringLiteral("lbl(3)"));
  ASSERT_TRUE(get(QStringLiteral("txt(3)"))->isEnabled());
  ASSERT_TRUE(
      dropFiles({write(QStringLiteral("a.wsc"), schemeImage(297, 2))}, QStringLiteral("txt(3)")));
  EXPECT_EQ(window->currentFileName(), "a.wsc");
  EXPECT_EQ(get<QLineEdit>(QStringLiteral("txt(3)"))->text(), "1") << "no path typed into the box";
}

TEST_F(WindowDrop, OnlyTheFirstFileCounts) {
  const QString bad = write(QStringLiteral("bad.wsc"), schemeImage(10, 2));
  const QString good = write(QStringLiteral("good.wsc"), schemeImage(297, 2));

  const Seen before = seen();
  ASSERT_TRUE(dropFiles({bad, good}, QStringLiteral("frMain1")));
  EXPECT_EQ(prompt.messages.size(), 1u);
  EXPECT_TRUE(seen() == before);

  ASSERT_TRUE(dropFiles({good, bad}, QStringLiteral("frMain1")));
  EXPECT_EQ(prompt.messages.size(), 1u) << "no second message";
  EXPECT_EQ(window->currentFileName(), "good.wsc");
}

TEST_F(WindowDrop, RejectionKeepsThePreviousFile) {
  ASSERT_TRUE(dropFiles({write(QStringLiteral("first.wsc"), schemeImage(297, 2))},
                        QStringLiteral("frMain1")));
  const Seen before = seen();
  ASSERT_TRUE(dropFiles({write(QStringLiteral("second.wsc"), schemeImage(297, 3))},
                        QStringLiteral("frMain1")));
  EXPECT_TRUE(seen() == before);
  EXPECT_EQ(window->currentFileName(), "first.wsc");
}

TEST_F(WindowDrop, TextWithoutFilesDoesNothing) {
  QMimeData data;
  data.setText(folder.filePath(QStringLiteral("x.wsc")));
  const Seen before = seen();
  dropAt(QPoint(100, 100), &data);
  window->HandleDroppedData(&data);
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_TRUE(seen() == before);
}

TEST_F(WindowDrop, NameOnlyReadsNothing) {
  const modSchemes::SchemeRecord before = window->record();
  window->LoadSchemeFile(QStringLiteral("/nowhere/saved <i>&.wsc"), true);
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_EQ(window->record(), before);
  EXPECT_EQ(window->currentFileName(), "saved <i>&.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->text(), "saved <i>&.wsc");
  EXPECT_EQ(get<QLabel>(QStringLiteral("Label1"))->textFormat(), Qt::PlainText);

  window->LoadSchemeFile(QStringLiteral("C:\\Games\\WA\\User\\Schemes\\x.wsc"), true);
  EXPECT_EQ(window->currentFileName(), "x.wsc");
}

}  // namespace

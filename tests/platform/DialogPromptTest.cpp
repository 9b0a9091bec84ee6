// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "platform/desktop/DialogPrompt.h"
#include "support/BoxOnScreen.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Runs the Qt message and input prompts through their boxes: some tests build a box and inspect
// it, others call the blocking prompt and act on the modal box from inside its event loop. For the
// blocking ones the action must be queued with whenModal before the call, since the call returns
// only once the box has closed. What is held fixed is what the user sees, which answer each way of
// closing gives, and that text passes through input unchanged.
struct BoxCase {
  const char* name;
  platform::Message message;
  QMessageBox::Icon icon;
  const char* buttons;  // as they stand, left to right
  const char* defaultButton;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// The text mixes "\r\n" breaks, an empty line and markup, so one message shows both that breaks
// become "\n" and that tags stay plain characters. Callers that need nameLines fill it in
// afterwards.
platform::Message make(Icon icon, Buttons buttons, std::optional<Answer> defaultButton) {
  return {QStringLiteral("Zarvel"), QStringLiteral("first\r\n\r\n<b>C:\\x</b>\r\nlast"), icon,
          buttons, defaultButton};
}

// The button captions as the shown box puts them, left to right.
std::string buttonsLeftToRight(QMessageBox& box) {
  // Positions mean something only once the box has been shown and laid out, so this comes before
  // the sort.
  box.show();
  // EXPECT and not ASSERT, since a failed ASSERT returns without a value and this function returns
  // a string.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  QList<QAbstractButton*> buttons = box.buttons();
  // Sorting by screen position gives the order a user sees, whatever order buttons() lists them
  // in.
  std::sort(buttons.begin(), buttons.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
    return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
  });
  QStringList captions;
  // An ampersand in a caption marks its mnemonic and is not text the user reads, so it is dropped
  // before comparing.
  for (const QAbstractButton* button : buttons) captions << button->text().remove(u'&');
  box.hide();
  return captions.join(QStringLiteral(", ")).toStdString();
}

class DialogPromptBox : public testing::TestWithParam<BoxCase> {};

TEST_P(DialogPromptBox, ShowsTitleLinesIconButtonsAndDefault) {
  const BoxCase& c = GetParam();
  platform::DialogPrompt prompt;
  const auto box = prompt.messageBox(c.message);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Zarvel"));
  EXPECT_EQ(box->text(), QStringLiteral("first\n\n<b>C:\\x</b>\nlast"));
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->icon(), c.icon);
  ASSERT_NE(box->defaultButton(), nullptr);
  EXPECT_EQ(box->defaultButton()->text().remove(u'&'), QLatin1String(c.defaultButton));
  EXPECT_EQ(buttonsLeftToRight(*box), c.buttons);
}

// With no default asked for, the first button is it: Yes on a Yes/No box. An answer the box does
// not have, Retry on an OK box, falls back the same way.
INSTANTIATE_TEST_SUITE_P(
    Messages, DialogPromptBox,
    testing::Values(BoxCase{"WarningOk", make(Icon::Warning, Buttons::Ok, std::nullopt),
                            QMessageBox::Warning, "OK", "OK"},
                    BoxCase{"InformationYesNo",
                            make(Icon::Information, Buttons::YesNo, std::nullopt),
                            QMessageBox::Information, "Yes, No", "Yes"},
                    BoxCase{"YesNoDefaultNo", make(Icon::Information, Buttons::YesNo, Answer::No),
                            QMessageBox::Information, "Yes, No", "No"},
                    BoxCase{"AbortRetryIgnoreDefaultRetry",
                            make(Icon::Information, Buttons::AbortRetryIgnore, Answer::Retry),
                            QMessageBox::Information, "Abort, Retry, Ignore", "Retry"},
                    BoxCase{"DefaultNotOnTheBoxFallsBackToFirst",
                            make(Icon::Warning, Buttons::Ok, Answer::Retry), QMessageBox::Warning,
                            "OK", "OK"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stands in for the style of another platform: its order of dialog buttons.
class ButtonLayoutStyle : public QProxyStyle {
 public:
  explicit ButtonLayoutStyle(QDialogButtonBox::ButtonLayout layout) : layout_(layout) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // QDialogButtonBox asks the style for this hint when it places its buttons, so answering it
    // alone changes the order; other hints go to the base style.
    if (hint == SH_DialogButtonLayout) return layout_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

 private:
  QDialogButtonBox::ButtonLayout layout_;
};

struct LayoutCase {
  const char* name;
  QDialogButtonBox::ButtonLayout layout;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class DialogPromptButtonOrder : public testing::TestWithParam<LayoutCase> {};

TEST_P(DialogPromptButtonOrder, AbortRetryIgnoreKeepTheirOrderOnEveryPlatform) {
  platform::DialogPrompt prompt;
  const auto box =
      prompt.messageBox(make(Icon::Information, Buttons::AbortRetryIgnore, Answer::Retry));
  auto* buttonBox = box->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttonBox, nullptr);
  ButtonLayoutStyle style(GetParam().layout);
  // Only the button box gets the style. The layouts place the same button roles differently, so
  // buttons ordered by role would not come out alike in each case.
  buttonBox->setStyle(&style);
  EXPECT_EQ(buttonsLeftToRight(*box), "Abort, Retry, Ignore");
  EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Retry"));
}

INSTANTIATE_TEST_SUITE_P(Platforms, DialogPromptButtonOrder,
                         testing::Values(LayoutCase{"Windows", QDialogButtonBox::WinLayout},
                                         LayoutCase{"Mac", QDialogButtonBox::MacLayout},
                                         LayoutCase{"Kde", QDialogButtonBox::KdeLayout},
                                         LayoutCase{"Gnome", QDialogButtonBox::GnomeLayout},
                                         LayoutCase{"Android", QDialogButtonBox::AndroidLayout}),
                         [](const auto& info) { return std::string(info.param.name); });

// Acts on the modal box once it runs; a box of another kind is closed so that
// a failing test never hangs.
template <typename Box>
void whenModal(std::function<void(Box*)> act) {
  // The zero timer fires only once an event loop runs, here the one inside the prompt, so this
  // returns at once and act runs later. What act captures by reference must live until the prompt
  // has returned.
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* modal = nullptr;
    // The box may not be up on the first turn of the loop, so this waits up to 2 seconds; if no
    // modal widget appears, act is not called.
    if (!QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; },
                         2000)) {
      return;
    }
    if (auto* box = qobject_cast<Box*>(modal)) {
      act(box);
    } else {
      modal->close();
    }
  });
}

struct AnswerCase {
  const char* name;
  Buttons buttons;
  const char* click;  // a button's caption; nullptr: press Escape
  Answer expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class DialogPromptAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(DialogPromptAnswer, ReturnsTheButtonThatClosedTheBox) {
  const AnswerCase& c = GetParam();
  QWidget window;
  platform::DialogPrompt prompt;
  prompt.setParentWindow(&window);
  // Stays null if the action never ran, so the check of the parent at the end fails then too.
  QWidget* seenParent = nullptr;
  whenModal<QMessageBox>([&](QMessageBox* box) {
    seenParent = box->parentWidget();
    if (c.click == nullptr) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* button : box->buttons()) {
      if (button->text().remove(u'&') == QLatin1String(c.click)) {
        button->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << c.click;
    // Without this, message() would go on waiting for an answer that nobody gives, and the failure
    // would become a hang.
    box->close();
  });
  EXPECT_EQ(prompt.message(make(Icon::Information, c.buttons, std::nullopt)), c.expected);
  EXPECT_EQ(seenParent, &window);
}

// Escape has no button of its own, so its answer depends on the set: No for Yes/No, Ok for a lone
// OK and Abort for Abort/Retry/Ignore.
INSTANTIATE_TEST_SUITE_P(
    Clicks, DialogPromptAnswer,
    testing::Values(AnswerCase{"Ok", Buttons::Ok, "OK", Answer::Ok},
                    AnswerCase{"Yes", Buttons::YesNo, "Yes", Answer::Yes},
                    AnswerCase{"No", Buttons::YesNo, "No", Answer::No},
                    AnswerCase{"EscapeOnYesNoIsNo", Buttons::YesNo, nullptr, Answer::No},
                    AnswerCase{"EscapeOnOkIsOk", Buttons::Ok, nullptr, Answer::Ok},
                    AnswerCase{"Abort", Buttons::AbortRetryIgnore, "Abort", Answer::Abort},
                    AnswerCase{"Retry", Buttons::AbortRetryIgnore, "Retry", Answer::Retry},
                    AnswerCase{"Ignore", Buttons::AbortRetryIgnore, "Ignore", Answer::Ignore},
                    AnswerCase{"EscapeOnAbortRetryIgnoreIsAbort", Buttons::AbortRetryIgnore,
                               nullptr, Answer::Abort}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  platform::Message message;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// A message with `names` each on a line of its own after a line of prose.
platform::Message naming(const QStringList& names) {
  platform::Message message = make(Icon::Warning, Buttons::Ok, std::nullopt);
  QStringList lines{QStringLiteral("Cannot deal with these:")};
  for (const QString& name : names) {
    message.nameLines.push_back(static_cast<int>(lines.size()));
    lines << name;
  }
  lines << QString()
        << QStringLiteral("This editor works OK with a 3.6.31.0 WA version and higher");
  message.text = lines.join(QStringLiteral("\r\n"));
  return message;
}

// Ten names of 4099 characters: a prefix such as "/0/" that keeps them apart, then 4096 characters
// made of the word. "a b " has four, so it is repeated 1024 times. The word must not be empty, as
// its size is the divisor.
QStringList longNames(const QString& word) {
  QStringList names;
  for (int i = 0; i < 10; ++i)
    names << QStringLiteral("/%1/").arg(i) + word.repeated(4096 / word.size());
  return names;
}

// Sets no nameLines, so none of the 300 lines counts as a name and it is the height that strains
// the box.
platform::Message manyLines() {
  platform::Message message = make(Icon::Warning, Buttons::Ok, std::nullopt);
  QStringList lines;
  for (int i = 0; i < 300; ++i) lines << QStringLiteral("line %1").arg(i);
  message.text = lines.join(QStringLiteral("\r\n"));
  return message;
}

class DialogPromptFit : public testing::TestWithParam<FitCase> {};

// However long its names and however many its lines, a box lies on its screen with its
// buttons in reach, each name on one line.
TEST_P(DialogPromptFit, LiesOnTheScreenWithEachNameOnOneLine) {
  const platform::DialogPrompt prompt;
  const auto box = prompt.messageBox(GetParam().message);
  EXPECT_TRUE(testsupport::fitsItsScreen(*box, GetParam().message.nameLines));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DialogPromptFit,
    testing::Values(FitCase{"NamesInOneWord", naming(longNames(QStringLiteral("x")))},
                    FitCase{"NamesOfManyWords", naming(longNames(QStringLiteral("a b ")))},
                    FitCase{"ManyLines", manyLines()}),
    [](const auto& info) { return std::string(info.param.name); });

// What is left out is the middle: both ends stay, a name's as its lines'.
TEST(DialogPromptShortening, KeepsBothEndsOfALongNameAndOfManyLines) {
  const platform::DialogPrompt prompt;
  const QString name = QStringLiteral("/start/") + QString(4096, u'x') + QStringLiteral("/end.wsc");
  const auto named = prompt.messageBox(naming({name}));
  const QString shown = named->text().split(u'\n').at(1);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("/start/"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("/end.wsc"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026)));

  const auto lines = prompt.messageBox(manyLines())->text().split(u'\n');
  EXPECT_EQ(lines.front(), QStringLiteral("line 0"));
  EXPECT_EQ(lines.back(), QStringLiteral("line 299"));
  // For lines the ellipsis stands on a line of its own, so it must be a whole entry of the list,
  // not part of one.
  EXPECT_TRUE(lines.contains(QString(QChar(0x2026))));
}

TEST(DialogPromptInput, ShowsTitlePromptAndDefaultAsPlainText) {
  platform::DialogPrompt prompt;
  const auto box =
      prompt.inputBox(QStringLiteral("Save as..."), QStringLiteral("<i>Name</i>\r\nof scheme:"),
                      QStringLiteral("my.wsc"));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Save as..."));
  EXPECT_EQ(box->labelText(), QStringLiteral("<i>Name</i>\nof scheme:"));
  EXPECT_EQ(box->textValue(), QStringLiteral("my.wsc"));
  const auto* label = box->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

struct InputCase {
  const char* name;
  const char* typed;  // nullptr: keep the default text
  bool accept;
  std::optional<QString> expected;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class DialogPromptInputAnswer : public testing::TestWithParam<InputCase> {};

TEST_P(DialogPromptInputAnswer, OkGivesTheTextAndCancelGivesNothing) {
  const InputCase& c = GetParam();
  platform::DialogPrompt prompt;
  whenModal<QInputDialog>([&](QInputDialog* box) {
    if (c.typed) box->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
    c.accept ? box->accept() : box->reject();
  });
  EXPECT_EQ(prompt.input(QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("default")),
            c.expected);
}

// OK on an emptied box gives an empty string, which is still an answer and differs from the
// nullopt of Cancel. The Cancel row types a text first, so it also shows that typed text is thrown
// away.
INSTANTIATE_TEST_SUITE_P(
    Answers, DialogPromptInputAnswer,
    testing::Values(InputCase{"OkWithDefault", nullptr, true, QStringLiteral("default")},
                    InputCase{"OkWithTyped", "typed name", true, QStringLiteral("typed name")},
                    InputCase{"OkWithEmptyBox", "", true, QString()},
                    InputCase{"Cancel", "ignored", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A file dropped on the open box must not type its link into the name: Enter would then
// save under a name nobody chose.
TEST(DialogPromptInput, ADroppedFileChangesNothing) {
  platform::DialogPrompt prompt;
  // Starts as true so that the last check fails if the action never ran.
  bool dropTaken = true;
  whenModal<QInputDialog>([&](QInputDialog* box) {
    auto* edit = box->findChild<QLineEdit*>();
    // As a file manager offers a file: its link, also as plain text.
    const QUrl link = QUrl::fromLocalFile(QStringLiteral("/tmp/x.wsc"));
    QMimeData data;
    data.setUrls({link});
    data.setText(link.toString());
    // The events go to the box's window, so the point is the centre of the edit in the box's
    // coordinates; from there Qt finds the widget under it.
    const QPoint at = edit->mapTo(box, edit->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box->windowHandle(), &enter);
    dropTaken = enter.isAccepted();
    // A drop follows only a drag that was accepted, as on a real desktop. If the edit took it, the
    // text returned below would no longer be "abc".
    if (dropTaken) {
      QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(box->windowHandle(), &drop);
    }
    box->accept();
  });
  EXPECT_EQ(prompt.input(QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("abc")),
            QStringLiteral("abc"));
  EXPECT_FALSE(dropTaken);
}

// A proposed name may hold bytes of a file name that are not text (kept as lone
// surrogates): taken as it stands, it must come back unchanged.
TEST(DialogPromptInput, DefaultThatIsNotTextComesBackUnchanged) {
  platform::DialogPrompt prompt;
  // 0xDCE9 is 0xDC00 plus the byte 0xE9, which is not valid UTF-8 where it stands. A lone
  // surrogate has no UTF-8 form, so a prompt that passed the name through UTF-8 would give back
  // something else.
  const QString name = QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".wsc");
  whenModal<QInputDialog>([](QInputDialog* box) { box->accept(); });
  EXPECT_EQ(prompt.input(QStringLiteral("t"), QStringLiteral("p"), name), name);
}

}  // namespace

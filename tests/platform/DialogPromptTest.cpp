#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/DialogPrompt.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

struct BoxCase {
  const char* name;
  platform::Message message;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

platform::Message make(Icon icon, Buttons buttons, std::optional<Answer> defaultButton) {
  return {QStringLiteral("Zarvel"), QStringLiteral("first\r\n\r\n<b>C:\\x</b>\r\nlast"), icon,
          buttons, defaultButton};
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
  EXPECT_EQ(box->standardButtons(), c.buttons);
  EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DialogPromptBox,
    testing::Values(
        BoxCase{"WarningOk", make(Icon::Warning, Buttons::Ok, std::nullopt), QMessageBox::Warning,
                QMessageBox::Ok, QMessageBox::Ok},
        BoxCase{"InformationYesNo", make(Icon::Information, Buttons::YesNo, std::nullopt),
                QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        BoxCase{"YesNoDefaultNo", make(Icon::Information, Buttons::YesNo, Answer::No),
                QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        BoxCase{"AbortRetryIgnoreDefaultRetry",
                make(Icon::Information, Buttons::AbortRetryIgnore, Answer::Retry),
                QMessageBox::Information,
                QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Retry},
        BoxCase{"DefaultNotOnTheBoxFallsBackToFirst",
                make(Icon::Warning, Buttons::Ok, Answer::Retry), QMessageBox::Warning,
                QMessageBox::Ok, QMessageBox::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

// Acts on the modal box once it runs; a box of another kind is closed so that
// a failing test never hangs.
template <typename Box>
void whenModal(std::function<void(Box*)> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* modal = nullptr;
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
  QMessageBox::StandardButton click;  // NoButton: press Escape
  Answer expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class DialogPromptAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(DialogPromptAnswer, ReturnsTheButtonThatClosedTheBox) {
  const AnswerCase& c = GetParam();
  QWidget window;
  platform::DialogPrompt prompt;
  prompt.setParentWindow(&window);
  QWidget* seenParent = nullptr;
  whenModal<QMessageBox>([&](QMessageBox* box) {
    seenParent = box->parentWidget();
    if (c.click == QMessageBox::NoButton) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      box->button(c.click)->click();
    }
  });
  EXPECT_EQ(prompt.message(make(Icon::Information, c.buttons, std::nullopt)), c.expected);
  EXPECT_EQ(seenParent, &window);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DialogPromptAnswer,
    testing::Values(AnswerCase{"Ok", Buttons::Ok, QMessageBox::Ok, Answer::Ok},
                    AnswerCase{"Yes", Buttons::YesNo, QMessageBox::Yes, Answer::Yes},
                    AnswerCase{"No", Buttons::YesNo, QMessageBox::No, Answer::No},
                    AnswerCase{"EscapeOnYesNoIsNo", Buttons::YesNo, QMessageBox::NoButton,
                               Answer::No},
                    AnswerCase{"EscapeOnOkIsOk", Buttons::Ok, QMessageBox::NoButton, Answer::Ok},
                    AnswerCase{"Abort", Buttons::AbortRetryIgnore, QMessageBox::Abort,
                               Answer::Abort},
                    AnswerCase{"Retry", Buttons::AbortRetryIgnore, QMessageBox::Retry,
                               Answer::Retry},
                    AnswerCase{"Ignore", Buttons::AbortRetryIgnore, QMessageBox::Ignore,
                               Answer::Ignore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogPromptInput, ShowsTitlePromptAndDefaultAsPlainText) {
  platform::DialogPrompt prompt;
  const auto box = prompt.inputBox(QStringLiteral("Save as..."),
                                   QStringLiteral("<i>Name</i>\r\nof scheme:"),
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

INSTANTIATE_TEST_SUITE_P(
    Answers, DialogPromptInputAnswer,
    testing::Values(InputCase{"OkWithDefault", nullptr, true, QStringLiteral("default")},
                    InputCase{"OkWithTyped", "typed name", true, QStringLiteral("typed name")},
                    InputCase{"OkWithEmptyBox", "", true, QString()},
                    InputCase{"Cancel", "ignored", false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "platform/desktop/DialogPrompt.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {

struct ButtonKind {
  Answer answer;
  QMessageBox::StandardButton standard;
  const char* text;
};

constexpr std::array<ButtonKind, 6> kButtons{{
    {Answer::Ok, QMessageBox::Ok, "OK"},
    {Answer::Yes, QMessageBox::Yes, "Yes"},
    {Answer::No, QMessageBox::No, "No"},
    {Answer::Abort, QMessageBox::Abort, "Abort"},
    {Answer::Retry, QMessageBox::Retry, "Retry"},
    {Answer::Ignore, QMessageBox::Ignore, "Ignore"},
}};

const ButtonKind& kindOf(Answer answer) {
  for (const ButtonKind& kind : kButtons) {
    if (kind.answer == answer) return kind;
  }
  return kButtons.front();
}

// The answers of each kind of box, in the order its buttons stand.
std::vector<Answer> answersFor(Buttons buttons) {
  switch (buttons) {
    case Buttons::YesNo:
      return {Answer::Yes, Answer::No};
    case Buttons::AbortRetryIgnore:
      return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::Ok:
      break;
  }
  return {Answer::Ok};
}

// Which answer a button of the box gives.
const char* const kAnswerProperty = "zarvelAnswer";

// The answer of a box closed without a button: never the one that goes ahead.
Answer escapeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::AbortRetryIgnore:
      return Answer::Abort;
    case Buttons::Ok:
      break;
  }
  return Answer::Ok;
}

// How many lines of the box `line` takes at most, wrapped at `width`.
int linesTaken(const QFontMetrics& metrics, const QString& line, int width) {
  // Wrapping at words leaves some of each line empty: twice the bare count is ample.
  return 1 + 2 * metrics.horizontalAdvance(line) / width;
}

// The text as the box shows it whole on its screen: each name on one line, shortened in the
// middle, and no more lines than the screen holds (those in the middle go).
QString fittedText(QMessageBox& box, const Message& message) {
  QStringList lines = plainLines(message.text).split(u'\n');
  const QScreen* screen = box.screen();
  if (screen == nullptr) return lines.join(u'\n');
  const QRect room = screen->availableGeometry();
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QFontMetrics metrics = label != nullptr ? label->fontMetrics() : box.fontMetrics();
  // What the box takes besides its text: icon, margins, buttons.
  box.setText(QString());
  box.layout()->activate();
  const QSize chrome = box.layout()->totalMinimumSize();
  // Qt's box wraps its text once it grows wider than half the screen or 500 pixels.
  const int width =
      std::max(std::min(room.width() / 2, 500) - chrome.width(), 8 * metrics.averageCharWidth());
  for (const int line : message.nameLines) {
    if (line >= 0 && line < lines.size()) {
      lines[line] = metrics.elidedText(lines[line], Qt::ElideMiddle, width);
    }
  }

  // The title bar and the frame take about two lines.
  const int roomLines = std::max(3, (room.height() - chrome.height()) / metrics.lineSpacing() - 2);
  int taken = 0;
  for (const QString& line : lines) taken += linesTaken(metrics, line, width);
  if (taken <= roomLines) return lines.join(u'\n');
  // From both ends towards the middle, as long as they fit beside the mark of the cut.
  const QString cut = QStringLiteral("\u2026");
  int left = roomLines - linesTaken(metrics, cut, width);
  qsizetype front = 0;
  qsizetype back = lines.size();
  for (bool fromFront = true; front < back; fromFront = !fromFront) {
    const qsizetype next = fromFront ? front : back - 1;
    const int needs = linesTaken(metrics, lines[next], width);
    if (needs > left) break;
    left -= needs;
    fromFront ? ++front : --back;
  }
  return (lines.first(front) + QStringList{cut} + lines.sliced(back)).join(u'\n');
}

}  // namespace

QString plainLines(const QString& text) {
  QString lines = text;
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines.replace(u'\r', u'\n');
  return lines;
}

DialogPrompt::DialogPrompt(QWidget* parentWindow) : parent_(parentWindow) {}

void DialogPrompt::setParentWindow(QWidget* parentWindow) { parent_ = parentWindow; }

std::unique_ptr<QMessageBox> DialogPrompt::messageBox(const Message& message) const {
  auto box = std::make_unique<QMessageBox>(parent_.data());
  box->setWindowTitle(message.title);
  box->setTextFormat(Qt::PlainText);
  box->setIcon(message.icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning);
  const std::vector<Answer> answers = answersFor(message.buttons);
  // A default outside the box's buttons falls back to its first button.
  const Answer wanted = message.defaultButton.value_or(answers.front());
  const Answer preselected =
      std::find(answers.begin(), answers.end(), wanted) != answers.end() ? wanted : answers.front();
  // Abort, Retry, Ignore read in that order everywhere: as standard buttons
  // each platform would sort them by role (Retry, Ignore, Abort on Linux).
  // Buttons of one role keep the order they were added in on every platform.
  const bool fixedOrder = message.buttons == Buttons::AbortRetryIgnore;
  for (const Answer answer : answers) {
    QAbstractButton* button = nullptr;
    if (fixedOrder) {
      button = box->addButton(QString::fromLatin1(kindOf(answer).text), QMessageBox::ActionRole);
      if (answer == escapeAnswer(message.buttons)) box->setEscapeButton(button);
    } else {
      button = box->addButton(kindOf(answer).standard);
    }
    button->setProperty(kAnswerProperty, static_cast<int>(answer));
    if (answer == preselected) {
      if (auto* push = qobject_cast<QPushButton*>(button)) box->setDefaultButton(push);
    }
  }
  // Last: the text's room is what the icon and the buttons leave.
  box->setText(fittedText(*box, message));
  return box;
}

Answer DialogPrompt::message(const Message& message) {
  const auto box = messageBox(message);
  box->exec();
  const QAbstractButton* clicked = box->clickedButton();
  if (clicked == nullptr) return escapeAnswer(message.buttons);
  return static_cast<Answer>(clicked->property(kAnswerProperty).toInt());
}

std::unique_ptr<QInputDialog> DialogPrompt::inputBox(const QString& title, const QString& prompt,
                                                     const QString& defaultText) const {
  auto box = std::make_unique<QInputDialog>(parent_.data());
  box->setInputMode(QInputDialog::TextInput);
  box->setWindowTitle(title);
  box->setLabelText(plainLines(prompt));
  // A file name in a prompt must never be read as markup.
  if (auto* label = box->findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  box->setTextValue(defaultText);
  // A file dropped on the box would type its link into the name.
  if (auto* name = box->findChild<QLineEdit*>()) name->setAcceptDrops(false);
  return box;
}

std::optional<QString> DialogPrompt::input(const QString& title, const QString& prompt,
                                           const QString& defaultText) {
  const auto box = inputBox(title, prompt, defaultText);
  if (box->exec() != QDialog::Accepted) return std::nullopt;
  return box->textValue();
}

// The system's own dialog where there is one (Windows, a desktop with a portal); Qt's
// otherwise.
std::optional<QString> DialogPrompt::openFile(const QString& title, const QString& folder,
                                              const QStringList& filters) {
  const QString chosen =
      QFileDialog::getOpenFileName(parent_, title, folder, filters.join(QStringLiteral(";;")));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

}  // namespace platform

/*
 * Builds modal Qt message and input boxes from plain requests and turns the user's response back
 * into an Answer or a text. One table links answers to Qt buttons in both directions, while small
 * switches give each button set its buttons, its fallback default and its answer on closing.
 * Building a box is separate from running it: message and input each build one, block in exec and
 * then read the result. Text is shown as plain text with uniform line ends.
 */
#include "platform/DialogPrompt.h"

#include <QLabel>
#include <array>
#include <utility>

namespace platform {

namespace {

// Searched from both sides, so each answer and each button may appear only once.
constexpr std::array<std::pair<Answer, QMessageBox::StandardButton>, 6> kButtons{{
    {Answer::Ok, QMessageBox::Ok},
    {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},
    {Answer::Abort, QMessageBox::Abort},
    {Answer::Retry, QMessageBox::Retry},
    {Answer::Ignore, QMessageBox::Ignore},
}};

// NoButton means the answer has no row.
QMessageBox::StandardButton buttonFor(Answer answer) {
  for (const auto& [a, button] : kButtons) {
    if (a == answer) return button;
  }
  return QMessageBox::NoButton;
}

// Empty for a button outside the table, including NoButton; message relies on this to notice that
// nothing was clicked.
std::optional<Answer> answerFor(QMessageBox::StandardButton button) {
  for (const auto& [answer, b] : kButtons) {
    if (b == button) return answer;
  }
  return std::nullopt;
}

QMessageBox::StandardButtons buttonsFor(Buttons buttons) {
  switch (buttons) {
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Buttons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// Must name a button that buttonsFor puts in the same set, as messageBox falls back to it without
// another check.
Answer firstAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::YesNo:
      return Answer::Yes;
    case Buttons::AbortRetryIgnore:
      return Answer::Abort;
    case Buttons::Ok:
      break;
  }
  return Answer::Ok;
}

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

}  // namespace

QString plainLines(const QString& text) {
  QString lines = text;
  // Pairs go first: replacing lone "\r" before them would turn "a\r\nb" into two line breaks.
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines.replace(u'\r', u'\n');
  return lines;
}

DialogPrompt::DialogPrompt(QWidget* parentWindow) : parent_(parentWindow) {}

// Affects boxes built from now on; one already built keeps its parent.
void DialogPrompt::setParentWindow(QWidget* parentWindow) { parent_ = parentWindow; }

std::unique_ptr<QMessageBox> DialogPrompt::messageBox(const Message& message) const {
  auto box = std::make_unique<QMessageBox>(parent_.data());
  box->setWindowTitle(message.title);
  box->setTextFormat(Qt::PlainText);
  box->setText(plainLines(message.text));
  box->setIcon(message.icon == Icon::Information ? QMessageBox::Information
                                                 : QMessageBox::Warning);
  // Set before the default button, which is checked against the buttons the box holds.
  box->setStandardButtons(buttonsFor(message.buttons));
  // A default outside the box's buttons falls back to its first button.
  const QMessageBox::StandardButton wanted =
      buttonFor(message.defaultButton.value_or(firstAnswer(message.buttons)));
  // With YesNo and a requested Retry, the flag test fails and Yes becomes the default.
  box->setDefaultButton(box->standardButtons().testFlag(wanted)
                            ? wanted
                            : buttonFor(firstAnswer(message.buttons)));
  return box;
}

Answer DialogPrompt::message(const Message& message) {
  const auto box = messageBox(message);
  box->exec();
  // With no clicked button this is NoButton, so answerFor is empty and escapeAnswer decides.
  const auto clicked = box->standardButton(box->clickedButton());
  return answerFor(clicked).value_or(escapeAnswer(message.buttons));
}

std::unique_ptr<QInputDialog> DialogPrompt::inputBox(const QString& title, const QString& prompt,
                                                     const QString& defaultText) const {
  auto box = std::make_unique<QInputDialog>(parent_.data());
  box->setInputMode(QInputDialog::TextInput);
  box->setWindowTitle(title);
  // Comes before the label is looked up, so that the label exists by then.
  box->setLabelText(plainLines(prompt));
  // A file name in a prompt must never be read as markup.
  if (auto* label = box->findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  box->setTextValue(defaultText);
  return box;
}

std::optional<QString> DialogPrompt::input(const QString& title, const QString& prompt,
                                           const QString& defaultText) {
  const auto box = inputBox(title, prompt, defaultText);
  // Cancelling gives nullopt, whereas accepting an empty field gives an empty string; callers can
  // tell them apart.
  if (box->exec() != QDialog::Accepted) return std::nullopt;
  return box->textValue();
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/Prompt.h"

namespace platform {

// Message and input boxes on the desktop. Boxes are modal and centre on the
// parent window once one is set. A message box fits its screen, with its buttons in
// reach, however long its text: names are shortened, and lines left out in the middle.
class DialogPrompt : public Prompt {
 public:
  explicit DialogPrompt(QWidget* parentWindow = nullptr);
  void setParentWindow(QWidget* parentWindow);

  Answer message(const Message& message) override;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& defaultText) override;
  std::optional<QString> openFile(const QString& title, const QString& folder,
                                  const QStringList& filters) override;

  // The boxes as they are shown, before they run.
  std::unique_ptr<QMessageBox> messageBox(const Message& message) const;
  std::unique_ptr<QInputDialog> inputBox(const QString& title, const QString& prompt,
                                         const QString& defaultText) const;

 private:
  QPointer<QWidget> parent_;
};

// "\r\n" joins the lines of every text in the program; a box shows them as
// line breaks.
QString plainLines(const QString& text);

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/FileNameLabel.h"

#include "platform/Paths.h"
#include "window/EventLabel.h"

FileNameLabel::FileNameLabel(EventLabel* label, const commands::SchemeDocument& document)
    : QObject(label), label_(label), hint_(label->text()), tip_(label->toolTip()) {
  connect(&document, &commands::SchemeDocument::fileNameChanged, this, &FileNameLabel::show);
  if (!document.fileName().isEmpty()) show(document.fileName());
}

void FileNameLabel::show(const QString& fileName) {
  const QString name = platform::readableName(fileName);
  const int room = label_->parentWidget()->width() - 2 * label_->x();
  const QString shown =
      fileName.isEmpty() ? hint_ : label_->fontMetrics().elidedText(name, Qt::ElideMiddle, room);
  label_->setText(shown);
  label_->setToolTip(
      shown == fileName || fileName.isEmpty()
          ? tip_
          : QStringLiteral("<p>%1<br>%2</p>").arg(name.toHtmlEscaped(), tip_.toHtmlEscaped()));
  label_->adjustSize();
}

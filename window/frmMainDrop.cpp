#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "window/EventLabel.h"
#include "core/SchemeFile.h"
#include "window/WindowMessages.h"
#include "window/frmMain.h"

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void frmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  HandleDroppedData(event->mimeData());
}

void frmMain::HandleDroppedData(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return;
  // A link to a web page names no file: the first file of the list is the first local one.
  for (const QUrl& url : data->urls()) {
    if (const std::optional<QString> path = platform::localFileOf(url)) {
      LoadSchemeFile(*path, false);
      return;
    }
  }
}

void frmMain::LoadSchemeFile(const QString& path, bool nameOnly) {
  if (nameOnly) {
    ShowFileName(platform::fileNamePart(path));
    return;
  }
  const modSchemes::ReadResult read = modSchemes::readSchemeFile(platform::toFsPath(path));
  if (!read.record) {
    services_.prompt.message(windowtext::notASchemeMessage());
    return;
  }
  const ChangeScope change(*this, commands::UndoHistory::kOwnStep);
  record_ = *read.record;
  ShowScheme();
  ShowFileName(platform::fileNamePart(path));
}

// One line, cut in the middle where it would run past the page; the whole name then goes
// into the tooltip, before the label's own.
void frmMain::ShowDropLabels() {
  const QString name = platform::readableName(currentFileName_);
  for (std::size_t i = 0; i < dropLabels_.size(); ++i) {
    EventLabel* label = dropLabels_[i];
    const int room = label->parentWidget()->width() - 2 * label->x();
    const QString shown = currentFileName_.isEmpty()
                              ? dropHint_
                              : label->fontMetrics().elidedText(name, Qt::ElideMiddle, room);
    label->setText(shown);
    label->setToolTip(shown == currentFileName_ || currentFileName_.isEmpty()
                          ? dropTips_[i]
                          : QStringLiteral("<p>%1<br>%2</p>")
                                .arg(name.toHtmlEscaped(), dropTips_[i].toHtmlEscaped()));
    label->adjustSize();
  }
}

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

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
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty()) return;
  // A link that is not a local file reads as a file that cannot be opened.
  LoadSchemeFile(urls.front().toLocalFile(), false);
}

void frmMain::LoadSchemeFile(const QString& path, bool nameOnly) {
  if (!nameOnly) {
    const modSchemes::ReadResult read =
        modSchemes::readSchemeFile(platform::toFsPath(path));
    if (!read.record) {
      services_.prompt.message(windowtext::notASchemeMessage());
      return;
    }
    record_ = *read.record;
    ShowScheme();
  }
  currentFileName_ = platform::fileNamePart(path);
  for (QLabel* label : dropLabels_) {
    label->setText(currentFileName_);
    label->adjustSize();
  }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "platform/Paths.h"
#include "window/WindowMessages.h"
#include "window/frmMain.h"

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void frmMain::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// The first file of a drop loads; a link to a web page names no file, so the first file is
// the first local one.
void frmMain::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  const QMimeData* data = event->mimeData();
  if (data == nullptr || !data->hasUrls()) return;
  for (const QUrl& url : data->urls()) {
    if (const std::optional<QString> path = platform::localFileOf(url)) {
      showNotSchemes(loadSchemeFiles({*path}));
      return;
    }
  }
}

QStringList frmMain::loadSchemeFiles(const QStringList& paths) {
  QStringList refused;
  for (const QString& path : paths) {
    if (!document_.load(path)) refused << platform::readableName(QDir::toNativeSeparators(path));
  }
  return refused;
}

void frmMain::showNotSchemes(const QStringList& names) {
  if (!names.isEmpty()) services_.prompt.message(windowtext::notASchemeMessage(names));
}

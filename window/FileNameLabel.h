// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QObject>
#include <QString>

#include "commands/SchemeDocument.h"

class EventLabel;

// A drop label, Label1 or Label2, showing the name of the scheme's file once it has one: on
// one line, cut in the middle where it would run past the page; the whole name then goes into
// the tooltip, before the label's own.
class FileNameLabel : public QObject {
  Q_OBJECT
 public:
  // Made as the label's own.
  FileNameLabel(EventLabel* label, const commands::SchemeDocument& document);

 private:
  void show(const QString& fileName);

  EventLabel* label_;
  QString hint_;  // the caption before any file
  QString tip_;   // the label's own tooltip
};

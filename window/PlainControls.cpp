// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/PlainControls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "window/EventLabel.h"
#include "window/Twips.h"
#include "window/WidgetLook.h"

namespace controls {

namespace {

// Buttons show "&&" as "&" themselves; a label has no mnemonic to escape.
QString labelText(const char* caption) {
  return text(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

void place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twips::rect(left, top, width, height));
}

QWidget* makePlainControl(std::size_t row, QWidget* parent) {
  const PlainControl& item = kPlainControls[row];
  const QString caption = text(item.caption);
  QWidget* widget = nullptr;
  switch (item.kind) {
    case Kind::Button:
      widget = new QPushButton(caption, parent);
      break;
    case Kind::CheckBox: {
      auto* box = new QCheckBox(caption, parent);
      box->setChecked(item.flags & kTicked);
      widget = box;
      break;
    }
    case Kind::OptionButton: {
      auto* option = new QRadioButton(caption, parent);
      option->setChecked(item.flags & kTicked);
      widget = option;
      break;
    }
    case Kind::Label: {
      auto* label = new EventLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setText(labelText(item.caption));
      widget = label;
      break;
    }
  }
  widget->setObjectName(QString::fromUtf8(item.name));
  if (item.tooltip) widget->setToolTip(text(item.tooltip));
  if (item.flags & kBold) look::setBold(widget);
  if (item.flags & kGreyText) look::paintGreyCaption(widget);
  if (item.flags & kDisabled) widget->setEnabled(false);
  if (item.flags & kHidden) widget->hide();
  place(widget, item.left, item.top, item.width, item.height);
  if (item.flags & kSizedToText) widget->adjustSize();
  return widget;
}

}  // namespace controls

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/GroupFrameStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleOption>
#include <algorithm>
#include <qdrawutil.h>

#include "resources/ZarvelResources.h"

namespace {
// Where Fusion keeps the picture, and how it lays it out.
constexpr char kFusionFrame[] = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kFrameCorner = 6;
constexpr int kFrameTopGap = 3;
}  // namespace

GroupFrameStyle::GroupFrameStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
  setParent(owner);
  fusion_ = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void GroupFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameGroupBox && fusion_ && !frameRead_) {
    frameRead_ = true;
    frame_ = QPixmap::fromImage(zarvelPicture(QString::fromLatin1(kFusionFrame)));
  }
  if (element != PE_FrameGroupBox || frame_.isNull()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // The frame starts under the title line; a box with neither title nor check keeps only
  // the gap above it.
  int top = kFrameTopGap;
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
    top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                    option->fontMetrics.height());
  }
  const QMargins corners(kFrameCorner, kFrameCorner, kFrameCorner, kFrameCorner);
  qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), corners, frame_);
}

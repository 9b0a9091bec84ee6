// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/IndicatorStyle.h"

#include <QApplication>
#include <algorithm>

namespace {
constexpr int kMarkSize = 13;
}

IndicatorStyle::IndicatorStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
  setParent(owner);
}

int IndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return std::min(size, kMarkSize);
    default:
      return size;
  }
}

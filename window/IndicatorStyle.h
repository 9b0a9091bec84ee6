// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QProxyStyle>

// The application's style with check and option marks no larger than the
// classic 13 pixels: the switches under the main options are 195 twips
// (13 pixels) high, and a taller mark would lose its bottom edge.
class IndicatorStyle : public QProxyStyle {
  Q_OBJECT
 public:
  explicit IndicatorStyle(QObject* owner);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

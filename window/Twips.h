// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QRect>

namespace twips {

// The layout is drawn in twips; at 96 dpi 15 of them make a pixel, and Qt's
// own high-DPI scaling takes it from there.
inline constexpr int kPerPixel = 15;

// Nearest pixel; every position in the layout is positive.
constexpr int toPixels(int value) { return (2 * value + kPerPixel) / (2 * kPerPixel); }

// Edges are converted rather than sizes, so controls that meet in twips also
// meet in pixels.
inline QRect rect(int left, int top, int width, int height) {
  const int x = toPixels(left);
  const int y = toPixels(top);
  return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

}  // namespace twips

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QWidget>
#include <cstddef>

#include "window/ControlTables.h"

namespace controls {

// The stand-alone control in row `row` of kPlainControls, made on `parent` and placed there.
QWidget* makePlainControl(std::size_t row, QWidget* parent);

template <typename T>
T* makePlain(std::size_t row, QWidget* parent) {
  return static_cast<T*>(makePlainControl(row, parent));
}

// A place in twips within the parent.
void place(QWidget* widget, int left, int top, int width, int height);

}  // namespace controls

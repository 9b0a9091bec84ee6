// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Registers ":/weapons/<slot>.bmp", ":/icon/zarvel.png" and the window's fonts.
// Static linking drops resources nobody refers to, so the program calls this once at
// start, after the application object exists. Returns the faces that the system lacks
// and that could not be registered either.
[[nodiscard]] QStringList loadZarvelResources();

// One of those pictures, read by the format its name ends in. Qt's reader left to
// guess first loads every image plugin installed to ask it; these need none.
QImage zarvelPicture(const QString& path);
QSize zarvelPictureSize(const QString& path);

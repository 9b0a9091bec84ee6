// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "resources/ZarvelResources.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QResource>
#include <QtGlobal>

namespace {

struct Face {
  const char* file;
  const char* family;
  const char* style;
};

// The faces in ":/fonts", as CMakeLists.txt puts them there.
constexpr Face kFaces[] = {
    {"LiberationSans-Regular.ttf", "Liberation Sans", "Regular"},
    {"LiberationSans-Bold.ttf", "Liberation Sans", "Bold"},
    {"LiberationMono-Regular.ttf", "Liberation Mono", "Regular"},
};

}  // namespace

QStringList loadZarvelResources() {
  QStringList missing;
  Q_INIT_RESOURCE(zarvel_weapons);
  Q_INIT_RESOURCE(zarvel_icon);
  Q_INIT_RESOURCE(zarvel_fonts);
  Q_INIT_RESOURCE(zarvel_translations);
  for (const Face& face : kFaces) {
    // A system that has the face already gives it from its own file; registering a
    // second copy would only cost the start-up a scan of it.
    if (QFontDatabase::styles(QLatin1String(face.family)).contains(QLatin1String(face.style))) {
      continue;
    }
    // Read in place: stored uncompressed, the face is never copied.
    const int added = QFontDatabase::addApplicationFontFromData(
        QResource(QStringLiteral(":/fonts/") + QLatin1String(face.file)).uncompressedData());
    if (added < 0) missing << QLatin1String(face.family) + u' ' + QLatin1String(face.style);
  }
  return missing;
}

namespace {

void readByName(QImageReader& reader) {
  reader.setFormat(QFileInfo(reader.fileName()).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
}

}  // namespace

QImage zarvelPicture(const QString& path) {
  QImageReader reader(path);
  readByName(reader);
  return reader.read();
}

QSize zarvelPictureSize(const QString& path) {
  QImageReader reader(path);
  readByName(reader);
  return reader.size();
}

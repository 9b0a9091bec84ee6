#include "resources/ZarvelResources.h"

#include <QDir>
#include <QFontDatabase>
#include <QtGlobal>

void loadZarvelResources() {
  Q_INIT_RESOURCE(zarvel_weapons);
  Q_INIT_RESOURCE(zarvel_icon);
  Q_INIT_RESOURCE(zarvel_fonts);
  const QDir fonts(QStringLiteral(":/fonts"));
  for (const QString& name : fonts.entryList(QDir::Files)) {
    QFontDatabase::addApplicationFont(fonts.filePath(name));
  }
}

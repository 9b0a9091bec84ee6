#include "resources/ZarvelResources.h"

#include <QtGlobal>

void loadZarvelResources() {
  Q_INIT_RESOURCE(zarvel_weapons);
  Q_INIT_RESOURCE(zarvel_icon);
}

#include <QApplication>

#include "platform/DialogPrompt.h"
#include "app/ShownReport.h"
#include "app/Startup.h"
#include "window/frmMain.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::DialogPrompt prompt;
  platform::DesktopShell shell;
  const auto zarvel = app::startZarvel({QCoreApplication::applicationDirPath(),
                                        platform::SingleInstance::defaultLockPath(), prompt, shell,
                                        nullptr, QCoreApplication::arguments().mid(1)});
  if (!zarvel) return 0;
  application.setWindowIcon(zarvel->window().windowIcon());
  prompt.setParentWindow(&zarvel->window());
  app::reportShownWhenAsked(zarvel->window());
  zarvel->show();
  return application.exec();
}

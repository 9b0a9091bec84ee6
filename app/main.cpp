#include <QApplication>

#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/DialogPrompt.h"
#include "platform/Paths.h"
#include "app/Startup.h"
#include "window/frmMain.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::DialogPrompt prompt;
  platform::DesktopShell shell;
  const auto zarvel = app::startZarvel({platform::programFolder(),
                                        platform::SingleInstance::defaultLockPath(), prompt, shell,
                                        nullptr, platform::programArguments(argc, argv)});
  if (!zarvel) return 0;
  application.setWindowIcon(zarvel->window().windowIcon());
  prompt.setParentWindow(&zarvel->window());
  zarvel->show();
  return application.exec();
}

#include <QApplication>

#include "app/Application.h"
#include "app/Editor.h"
#include "app/Startup.h"
#include "platform/Paths.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/DialogPrompt.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  for (const QString& problem : app::prepareApplication()) qWarning("zarvel: %s", qUtf8Printable(problem));
  platform::DialogPrompt prompt;
  platform::DesktopShell shell;
  const app::Started started = app::startZarvel({platform::programFolder(),
                                                 platform::SingleInstance::defaultLockPath(),
                                                 prompt, shell, nullptr,
                                                 platform::programArguments(argc, argv)});
  if (!started.zarvel) return started.exitCode;
  frmMain& window = started.zarvel->editor().window;
  application.setWindowIcon(window.windowIcon());
  prompt.setParentWindow(&window);
  started.zarvel->show();
  return application.exec();
}

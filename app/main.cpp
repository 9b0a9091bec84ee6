// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <QApplication>
#include <cstdio>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Editor.h"
#include "app/Language.h"
#include "app/Startup.h"
#include "platform/Console.h"
#include "platform/Paths.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/DialogPrompt.h"

int main(int argc, char** argv) {
  // Decided before the application exists: help, the version and a refused option show
  // nothing on screen.
  const app::CommandLine line = app::parseCommandLine(platform::programArguments(argc, argv));
  if (line.request != app::CommandLine::Request::Edit) {
    platform::prepareStandardOutput();
    const app::Answer answer = app::answerOf(line);
    std::fputs(answer.out.c_str(), stdout);
    std::fputs(answer.err.c_str(), stderr);
    return answer.exitCode;
  }
  // Qt reads options of its own from its arguments; the command line is ours alone, so a
  // file named like one of them stays a file.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  for (const QString& problem : app::prepareApplication())
    qWarning("zarvel: %s", qUtf8Printable(problem));
  const app::Translations translations(line.language);
  platform::DialogPrompt prompt;
  platform::DesktopShell shell;
  const app::Started started =
      app::startZarvel({platform::programFolder(), platform::SingleInstance::defaultLockPath(),
                        prompt, shell, nullptr, line.files});
  if (!started.zarvel) return started.exitCode;
  frmMain& window = started.zarvel->editor().window;
  application.setWindowIcon(window.windowIcon());
  prompt.setParentWindow(&window);
  started.zarvel->show();
  return application.exec();
}

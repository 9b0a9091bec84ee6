// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include <span>

#include "cli/Cli.h"
#include "cli/Process.h"
#include "cli/ProgramFolder.h"

#ifdef _WIN32
// cmd hands "*.wsc" over as it is: the runtime expands it, as a Unix shell would have.
extern "C" int _dowildcard = -1;

int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  zarvelcli::ProcessConsole process;
  const auto words = zarvelcli::utf8Arguments(argc, argv);
  const std::span<const std::string> args(words);
  return zarvelcli::run(args.empty() ? args : args.subspan(1), process.console(),
                        zarvelcli::programFolder(args.empty() ? "" : args.front()));
}

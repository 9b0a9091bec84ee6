#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/ProgramFolder.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  zarvelcli::Console console{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  return zarvelcli::run(args, console, zarvelcli::programFolder(argc > 0 ? argv[0] : ""));
}

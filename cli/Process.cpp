#include "cli/Process.h"

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "core/WindowsError.h"
#else
#include <unistd.h>
#endif

namespace zarvelcli {

#ifdef _WIN32

namespace {

bool errIsTerminal() { return ::_isatty(::_fileno(stderr)) != 0; }

}  // namespace

ProcessConsole::ProcessConsole() : console_{std::cout, std::cerr, errIsTerminal()} {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  // Without a console the answer is 0: nothing to set, nothing to give back.
  const unsigned current = ::GetConsoleOutputCP();
  if (current != 0 && current != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
    previousCodePage_ = current;
  }
}

ProcessConsole::~ProcessConsole() {
  // Whatever is still buffered is shown in UTF-8 too.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  if (previousCodePage_ != 0) ::SetConsoleOutputCP(previousCodePage_);
}

std::vector<std::string> utf8Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.push_back(modSchemes::utf8FromWide(argv[i]));
  return words;
}

#else

ProcessConsole::ProcessConsole() : console_{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1} {}

ProcessConsole::~ProcessConsole() = default;

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

#endif

}  // namespace zarvelcli

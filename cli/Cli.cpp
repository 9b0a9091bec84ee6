#include "cli/Cli.h"

#include "cli/Arguments.h"
#include "cli/Commands.h"

namespace zarvelcli {

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace

int run(std::span<const std::string> args, Console& console,
        const std::filesystem::path& programFolder) {
  const ParsedArguments parsed = parseArguments(args);
  if (!parsed.command) {
    console.err << "zarvel-cli: " << parsed.error << "\n\n" << usageText();
    return kExitUsage;
  }
  return std::visit(
      Overloaded{
          [&](const HelpRequest&) {
            console.out << usageText();
            return kExitOk;
          },
          [&](const GenerateOptions& o) { return runGenerate(o, console, programFolder); },
          [&](const FingerprintOptions& o) { return runFingerprint(o, console); },
          [&](const CheckOptions& o) { return runCheck(o, console); },
          [&](const FixOptions& o) { return runFix(o, console); },
          [&](const ShowOptions& o) { return runShow(o, console); },
      },
      *parsed.command);
}

}  // namespace zarvelcli

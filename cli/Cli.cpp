// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/Cli.h"

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"

namespace zarvelcli {

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// clang before 17 deduces no aggregate's arguments by itself.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

int run(std::span<const std::string> args, Console& console,
        const std::filesystem::path& programFolder) {
  const ParsedArguments parsed = parseArguments(args);
  if (!parsed.command) {
    console.err << "zarvel-cli: " << parsed.error << "\n\n" << usageText();
    return kExitUsage;
  }
  const int status = std::visit(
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
          [&](const CodeOptions& o) { return runCode(o, console); },
          [&](const BuildOptions& o) { return runBuild(o, console, programFolder); },
          [&](const DiffOptions& o) { return runDiff(o, console); },
          [&](const PruneOptions& o) { return runPrune(o, console); },
      },
      *parsed.command);
  // Results that did not reach their reader are a failure, whatever the command did; for
  // diff, whose 1 means "different", trouble.
  if (!flushResults(console.out, console.err)) {
    return std::holds_alternative<DiffOptions>(*parsed.command) ? kExitTrouble : kExitFailed;
  }
  return status;
}

}  // namespace zarvelcli

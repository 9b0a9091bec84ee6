// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/Arguments.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "cli/Utf8Path.h"

namespace zarvelcli {

namespace {

using modSchemes::GenerationMode;

struct OptionSyntax {
  std::string_view name;
  bool takesValue;
};

// The parser accepts a file count from minFiles to maxFiles, both included. A maxFiles of 0 makes
// the error say "takes no files" and leaves atMost unused.
struct CommandSyntax {
  std::string_view name;
  std::vector<OptionSyntax> options;
  std::size_t minFiles;
  std::size_t maxFiles;
  std::string_view files = "a file";  // what the words are, for "needs ..." and "takes ..."
  std::string_view atMost = "one file";
};

// No list can hold more than this, so the upper limit check never fails for such a command.
constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();

// Built on the first call and kept until the program ends, so the reference and the iterators
// parseArguments takes into it stay valid. A command added here also needs a branch in
// buildCommand, where a name without one is treated as show.
const std::vector<CommandSyntax>& commandSyntaxes() {
  static const std::vector<CommandSyntax> syntaxes = {
      {"generate",
       {{"--mode", true},
        {"--overkill", false},
        {"--count", true},
        {"--seed", true},
        {"--out", true}},
       0,
       0},
      {"fingerprint", {}, 1, kAnyNumber},
      {"check", {}, 1, kAnyNumber},
      {"fix", {{"-o", true}}, 1, 1},
      {"show", {{"--json", false}}, 1, 1},
      {"code", {}, 1, kAnyNumber},
      {"build", {{"-o", true}}, 1, 1, "an input", "one input"},
      {"diff", {{"--json", false}}, 2, 2, "two schemes", "two schemes"},
      {"prune", {{"--keep", true}, {"--dry-run", false}}, 1, 1, "a folder", "one folder"},
  };
  return syntaxes;
}

// The words as given, split by kind: options with their values, and files.
struct Words {
  // An option given twice keeps its last value. Iteration goes by name, not by typing order, so
  // with both --mode and --count wrong, the error is about --count.
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::filesystem::path> files;
};

// Accepts decimal digits alone: an empty text, a sign, a space or a trailing letter gives nullopt,
// while leading zeros pass, so "007" is 7.
std::optional<std::uint32_t> parseUnsigned32(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Read into 64 bits so that values just past the 32-bit range are seen whole: 4294967296 parses
  // and then fails the comparison with the maximum. Longer numbers that overflow even 64 bits come
  // back as an error from from_chars.
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() ||
      value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Leaves the command empty, which is how run tells a refusal from a parsed command.
ParsedArguments failure(std::string message) {
  return ParsedArguments{std::nullopt, std::move(message)};
}

// Starts from the defaults in GenerateOptions and overwrites only what was typed. Unknown names
// need no branch, since parseArguments has already refused them.
ParsedArguments buildGenerate(const Words& words) {
  GenerateOptions options;
  for (const auto& [name, value] : words.options) {
    if (name == "--mode") {
      if (value == "D") {
        options.mode = GenerationMode::Default;
      } else if (value == "N") {
        options.mode = GenerationMode::NoWeapons;
      } else if (value == "W") {
        options.mode = GenerationMode::WalkForWeapons;
      } else {
        return failure("--mode takes D, N or W, not \"" + value + "\"");
      }
    } else if (name == "--overkill") {
      options.overkill = true;
    } else if (name == "--count") {
      const auto count = parseUnsigned32(value);
      // Zero is refused here although it parses, unlike for --seed, where 0 is a valid value.
      if (!count || *count == 0) {
        return failure("--count takes a whole number from 1, not \"" + value + "\"");
      }
      options.count = *count;
    } else if (name == "--seed") {
      const auto seed = parseUnsigned32(value);
      if (!seed) {
        return failure("--seed takes a whole number from 0 to 4294967295, not \"" + value + "\"");
      }
      options.seed = *seed;
    } else if (name == "--out") {
      options.out = pathFromUtf8(value);
    }
  }
  return ParsedArguments{Command{options}, {}};
}

ParsedArguments buildPrune(const Words& words) {
  // front() relies on parseArguments having checked that exactly one folder was given.
  PruneOptions options{words.files.front()};
  const auto keep = words.options.find("--keep");
  // The syntax table cannot mark an option as required, so the missing --keep is caught here. A
  // typed 0 is accepted.
  if (keep == words.options.end()) return failure("prune needs --keep N");
  const auto count = parseUnsigned32(keep->second);
  if (!count) {
    return failure("--keep takes a whole number from 0 to 4294967295, not \"" + keep->second +
                   "\"");
  }
  options.keep = *count;
  options.dryRun = words.options.contains("--dry-run");
  return ParsedArguments{Command{options}, {}};
}

// Turns checked words into the command's own options. It takes them by value so that file lists
// can be moved out, and it reads files by position without testing, relying on the minimum counts
// enforced before the call.
ParsedArguments buildCommand(std::string_view name, Words words) {
  if (name == "generate") return buildGenerate(words);
  if (name == "fingerprint") {
    return ParsedArguments{Command{FingerprintOptions{std::move(words.files)}}, {}};
  }
  if (name == "check") return ParsedArguments{Command{CheckOptions{std::move(words.files)}}, {}};
  if (name == "code") {
    CodeOptions options;
    // These inputs may be "-" or a scheme code and not a path, so they go back to UTF-8 text, the
    // form SchemeInput holds.
    for (const auto& file : words.files) options.inputs.push_back(utf8Of(file));
    return ParsedArguments{Command{options}, {}};
  }
  if (name == "build") {
    BuildOptions options{utf8Of(words.files.front()), std::nullopt};
    if (const auto out = words.options.find("-o"); out != words.options.end()) {
      options.out = pathFromUtf8(out->second);
    }
    return ParsedArguments{Command{options}, {}};
  }
  if (name == "diff") {
    return ParsedArguments{Command{DiffOptions{utf8Of(words.files[0]), utf8Of(words.files[1]),
                                               words.options.contains("--json")}},
                           {}};
  }
  if (name == "prune") return buildPrune(words);
  if (name == "fix") {
    FixOptions options{words.files.front(), std::nullopt};
    if (const auto out = words.options.find("-o"); out != words.options.end()) {
      options.out = pathFromUtf8(out->second);
    }
    return ParsedArguments{Command{options}, {}};
  }
  // Only show is left of the commands in the table, so it is built without testing the name.
  return ParsedArguments{
      Command{ShowOptions{words.files.front(), words.options.contains("--json")}}, {}};
}

}  // namespace

ParsedArguments parseArguments(std::span<const std::string> args) {
  // Help is looked for before anything is validated, so "fix --bogus -h" still shows the usage,
  // and so does a -h standing where an option's value would be. After "--" the word is a file
  // name: "check -- -h" checks a file called -h.
  for (const std::string& word : args) {
    if (word == "--") break;
    if (word == "--help" || word == "-h") return ParsedArguments{Command{HelpRequest{}}, {}};
  }
  if (args.empty()) return failure("no command given");

  const auto& syntaxes = commandSyntaxes();
  // The command must be the first word; an option placed before it is reported as an unknown
  // command.
  const auto syntax = std::find_if(syntaxes.begin(), syntaxes.end(),
                                   [&](const CommandSyntax& s) { return s.name == args[0]; });
  if (syntax == syntaxes.end()) return failure("unknown command \"" + args[0] + "\"");

  Words words;
  bool onlyFiles = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    // A lone "-" is shorter than two characters and so counts as a file, which lets it through as
    // the name for standard input. An empty word is kept as a file too.
    if (onlyFiles || word.size() < 2 || word[0] != '-') {
      words.files.push_back(pathFromUtf8(word));
      continue;
    }
    // Only the first "--" is dropped; a later one is caught by the test above and becomes a file.
    if (word == "--") {
      onlyFiles = true;
      continue;
    }
    const auto equals = word.find('=');
    // Without an equals sign, find gives npos and substr returns the whole word. "--mode=D" yields
    // "--mode".
    const std::string name = word.substr(0, equals);
    const auto option = std::find_if(syntax->options.begin(), syntax->options.end(),
                                     [&](const OptionSyntax& o) { return o.name == name; });
    if (option == syntax->options.end()) {
      return failure("unknown option \"" + name + "\" for " + std::string(syntax->name));
    }
    if (!option->takesValue) {
      if (equals != std::string::npos) return failure(name + " takes no value");
      // Inserts the name with an empty value; for a switch, only the presence of the key is read
      // later.
      words.options[name];
      continue;
    }
    if (equals != std::string::npos) {
      // Split at the first equals sign only, so "--out=a=b" gives "a=b". "--count=" stores an
      // empty value, which parseUnsigned32 then refuses.
      words.options[name] = word.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it looks like, even with a leading dash, and the increment
      // keeps the loop from reading it again as an option or file.
      words.options[name] = args[++i];
    } else {
      return failure(name + " needs a value");
    }
  }

  // Counted only after every word is read, because files and options may be mixed in any order.
  // "diff a" stops here with "diff needs two schemes".
  if (words.files.size() < syntax->minFiles) {
    return failure(std::string(syntax->name) + " needs " + std::string(syntax->files));
  }
  if (words.files.size() > syntax->maxFiles) {
    return failure(std::string(syntax->name) + " takes " +
                   (syntax->maxFiles == 0 ? std::string("no files") : std::string(syntax->atMost)));
  }
  // The name is a view of a literal in the static table, so it stays valid while words is moved
  // away.
  return buildCommand(syntax->name, std::move(words));
}

// A view of a string literal, valid for the whole run. The text is written by hand, so a change to
// the syntax table must be repeated here.
std::string_view usageText() {
  return "Usage: zarvel-cli COMMAND [OPTIONS]\n"
         "\n"
         "Commands:\n"
         "  generate [--mode D|N|W] [--overkill] [--count N] [--seed S] [--out DIR]\n"
         "      Write N random schemes (default 1) into DIR, by default User/Schemes\n"
         "      beside this program, each named ~ + mode letters + _ + fingerprint + .wsc.\n"
         "      Modes: D default, N no weapons, W walk for weapons; --overkill adds O.\n"
         "      --seed S (0..4294967295) makes the run repeatable.\n"
         "  fingerprint FILE...\n"
         "      Print the fingerprint of each scheme file.\n"
         "  check FILE...\n"
         "      Tell for each file whether it is a scheme, its version and how many\n"
         "      values the fixer would change.\n"
         "  fix FILE [-o OUT]\n"
         "      Write the fixed version-2 scheme to OUT (default: FILE itself).\n"
         "  show FILE [--json]\n"
         "      Print every field by name and the weapon table.\n"
         "  code INPUT...\n"
         "      Print the scheme code of each: one line of letters, digits, - and _\n"
         "      that carries every byte of the scheme, for chats and wikis.\n"
         "  build INPUT [-o OUT]\n"
         "      Write the scheme that INPUT holds as a version-2 file, to OUT or else\n"
         "      into User/Schemes beside this program, named by its fingerprint.\n"
         "      A JSON field left out keeps the editor's start value. Nothing is\n"
         "      written when INPUT is refused.\n"
         "  diff A B [--json]\n"
         "      Print each value that differs between two schemes, by name:\n"
         "      \"Bazooka amount  3 -> 10\". Exit status 0 same, 1 different, 2 trouble.\n"
         "  prune DIR --keep N [--dry-run]\n"
         "      Keep the newest N schemes that Zarvel generated in DIR and remove the\n"
         "      others, with temporary files that a killed save left over ten minutes\n"
         "      ago. A generated scheme is named ~ + mode letters + _ + fingerprint +\n"
         "      .wsc and still holds that fingerprint; no other file is touched.\n"
         "      --dry-run tells what would go and removes nothing.\n"
         "\n"
         "An INPUT is a scheme file, a file holding a scheme code or the JSON of\n"
         "show --json, a scheme code itself, or - for standard input.\n"
         "Options may also be written --name=value; after -- every word is a file.\n"
         "Exit status: 0 done, 1 a file failed, 2 bad arguments.\n";
}

}  // namespace zarvelcli

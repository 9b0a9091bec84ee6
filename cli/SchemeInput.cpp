// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "cli/SchemeInput.h"

#include <array>
#include <fstream>
#include <span>

#include "cli/Commands.h"
#include "cli/Utf8Path.h"
#include "core/SchemeCode.h"
#include "core/SchemeFile.h"
#include "core/SchemeText.h"

namespace zarvelcli {

namespace fs = std::filesystem;

namespace {

// A scheme's JSON is about 6 KB; far more is no scheme, and is not read into memory.
constexpr std::size_t kTextLimit = 1024 * 1024;

struct Content {
  std::string bytes;
  std::string error;  // set when the content could not be read whole
};

Content readAll(std::istream& in) {
  Content content;
  std::array<char, 65536> buffer;
  while (content.bytes.size() <= kTextLimit) {
    in.read(buffer.data(), buffer.size());
    content.bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (content.bytes.size() > kTextLimit) {
    content.error = "too long for a scheme code or its JSON (over 1 MiB)";
  } else if (in.bad()) {
    content.error = "cannot be read";
  }
  return content;
}

LoadedScheme loaded(modSchemes::SchemeTextResult result, std::string label) {
  return LoadedScheme{result.record, std::move(result.error), std::move(label)};
}

LoadedScheme refused(std::string error, std::string label) {
  return LoadedScheme{std::nullopt, std::move(error), std::move(label)};
}

bool looksLikeText(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const auto first = bytes.find_first_not_of(" \t\r\n\v\f");
  return first != std::string_view::npos &&
         (bytes[first] == '{' || modSchemes::looksLikeSchemeCode(bytes));
}

// Bytes that are a scheme file's image, a code or JSON; `notAScheme` says why a file's
// bytes are no scheme image, for content that is no text either.
LoadedScheme fromContent(const std::string& bytes, std::string label,
                         const std::string& notAScheme) {
  if (!looksLikeText(bytes)) {
    const auto image = modSchemes::parseSchemeImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (image.record) return LoadedScheme{image.record, {}, std::move(label)};
    if (bytes.find_first_not_of(" \t\r\n\v\f\xEF\xBB\xBF") == std::string::npos) {
      return refused("empty: no scheme code or JSON in it", std::move(label));
    }
    return refused(notAScheme + ", nor a scheme code or the JSON of show --json", std::move(label));
  }
  return loaded(modSchemes::readSchemeText(bytes), std::move(label));
}

}  // namespace

LoadedScheme loadScheme(const SchemeInput& input, Console& console) {
  if (input == "-") {
    if (console.in == nullptr) return refused("cannot be read", "standard input");
    const Content content = readAll(*console.in);
    if (!content.error.empty()) return refused(content.error, "standard input");
    return fromContent(content.bytes, "standard input", "not a scheme file");
  }

  const fs::path path = pathFromUtf8(input);
  std::error_code ec;
  // A code pasted as the argument, which no file is named like (its name is too long for
  // most systems to look at).
  if (modSchemes::looksLikeSchemeCode(input) && !fs::exists(fs::symlink_status(path, ec))) {
    return loaded(modSchemes::decodeSchemeCode(input), {});
  }
  // A regular file of any other length is no scheme image: it is read once, as text. What
  // has no size (no file, a folder, a device) gets readSchemeFile's own words.
  const auto size = fs::file_size(path, ec);
  modSchemes::ReadResult file{std::nullopt, modSchemes::ReadError::WrongLength, {}};
  if (ec || size == modSchemes::kSchemeSize || size == modSchemes::kVersion1Size) {
    file = modSchemes::readSchemeFile(path);
    if (file.record) return LoadedScheme{file.record, {}, input};
    if (file.error == modSchemes::ReadError::NotRegularFile ||
        file.error == modSchemes::ReadError::CannotRead) {
      return refused(readErrorText(file), input);
    }
  }
  // No scheme image: the text of a code or JSON, perhaps.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return refused("cannot be read", input);
  const Content content = readAll(stream);
  if (!content.error.empty()) return refused(content.error, input);
  return fromContent(content.bytes, input, readErrorText(file));
}

void reportUnloaded(Console& console, const LoadedScheme& loaded) {
  console.err << "zarvel-cli: ";
  if (!loaded.label.empty()) console.err << loaded.label << ": ";
  console.err << loaded.error << '\n';
}

}  // namespace zarvelcli

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SchemeCode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/Crc.h"

namespace modSchemes {

namespace {

// Packs a scheme record into one line of text and reads it back. Encoding appends a CRC-32 to the
// record's bytes and writes the whole as six-bit characters after the version prefix. Decoding
// drops white space, then checks the prefix, the characters, the length and at last the checksum,
// and the first check that fails decides the refusal. Both directions share this alphabet, the
// payload layout and checkOf, so a change to any of them makes codes already handed out
// unreadable.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The alphabet turned round: 'A' gives 0, '_' gives 63, and a byte outside the alphabet gives -1,
// which is why the values are signed. The index must be an unsigned char, as a plain char may be
// negative.
constexpr std::array<std::int8_t, 256> makeValues() {
  std::array<std::int8_t, 256> values{};
  for (auto& value : values) value = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return values;
}

constexpr auto kValues = makeValues();

constexpr std::size_t kPayloadSize = kSchemeSize + 4;  // the record, then its check
// With 297 + 4 = 301 bytes, 100 full groups give 400 characters and the one byte left over gives
// 2, so 402. The prefix's 5 make it 407.
constexpr std::size_t kBodyLength =
    kPayloadSize / 3 * 4 + (kPayloadSize % 3 ? kPayloadSize % 3 + 1 : 0);
static_assert(kSchemeCodePrefix.size() + kBodyLength == kSchemeCodeLength);
static_assert(kSchemeCodeLength <= 420, "a code must fit the line that chats allow");

using Payload = std::array<std::uint8_t, kPayloadSize>;

// A fixed list, so that no locale has a say and bytes of a UTF-8 character can be passed as they
// are.
bool isSpace(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The version takes part, so that a body read under another version's rules fails.
std::uint32_t checkOf(const std::uint8_t* bytes) {
  std::string text(kSchemeCodePrefix);
  // The length is given because the record's bytes may be 0, which would end a C string early.
  text.append(reinterpret_cast<const char*>(bytes), kSchemeSize);
  return static_cast<std::uint32_t>(CRC().CRC32(text));
}

// The details repeat the changing parts of the message, such as a count or a character, apart from
// its English words.
SchemeTextResult refuse(std::string why, SchemeTextRefusal refusal,
                        std::vector<std::string> details = {}) {
  return SchemeTextResult{std::nullopt, std::move(why), refusal, std::move(details)};
}

// The character that starts at `at`, whole: a UTF-8 character is shown as one, not as the
// bytes it is made of.
std::string characterAt(std::string_view text, std::size_t at) {
  // A lead byte takes up to three continuation bytes with it: for E2 82 AC, end stops at at + 3. A
  // continuation byte met on its own is taken alone. `at` must lie inside the text.
  std::size_t end = at + 1;
  if (static_cast<unsigned char>(text[at]) >= 0xC0) {
    while (end < text.size() && end < at + 4 &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
      ++end;
    }
  }
  const std::string_view ch = text.substr(at, end - at);
  const auto first = static_cast<unsigned char>(ch.front());
  if (first < 0x20 || first == 0x7F) return "character " + std::to_string(first);
  std::string quoted(1, '"');
  quoted += ch;
  return quoted + '"';
}

// The same in words no language has to translate: a control character by its code point.
std::string characterShown(std::string_view text, std::size_t at) {
  const auto first = static_cast<unsigned char>(text[at]);
  if (first >= 0x20 && first != 0x7F) return characterAt(text, at);
  // Only values up to 0x7F get here, so "U+0007" and its closing NUL need 7 of the 8 places.
  char code[8];
  std::snprintf(code, sizeof code, "U+%04X", first);
  return code;
}

}  // namespace

std::string encodeSchemeCode(const SchemeRecord& record) {
  Payload payload{};
  std::copy(record.bytes.begin(), record.bytes.end(), payload.begin());
  const std::uint32_t check = checkOf(record.bytes.data());
  for (int i = 0; i < 4; ++i) {
    // Highest byte first, the order in which decodeSchemeCode puts the check together again.
    payload[kSchemeSize + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(check >> (24 - 8 * i));
  }

  std::string code(kSchemeCodePrefix);
  code.reserve(kSchemeCodeLength);
  for (std::size_t i = 0; i < payload.size(); i += 3) {
    const std::size_t left = payload.size() - i;
    std::uint32_t group = static_cast<std::uint32_t>(payload[i]) << 16;
    if (left > 1) group |= static_cast<std::uint32_t>(payload[i + 1]) << 8;
    if (left > 2) group |= payload[i + 2];
    // A group of n bytes needs n + 1 characters. The last group here holds one byte: its top six
    // bits make the first character, its low two bits and four zero bits the second.
    const std::size_t characters = left >= 3 ? 4 : left + 1;
    for (std::size_t k = 0; k < characters; ++k) code += kAlphabet[(group >> (18 - 6 * k)) & 63];
  }
  return code;
}

bool looksLikeSchemeCode(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  // `at` is at most the text's size, so substr cannot throw; a shorter text just compares unequal.
  return text.substr(at, 3) == "WSC";
}

SchemeTextResult decodeSchemeCode(std::string_view text) {
  std::string code;
  std::vector<std::size_t> where;  // the code's characters in the text, for the messages
  code.reserve(kSchemeCodeLength);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isSpace(text[i])) {
      code += text[i];
      where.push_back(i);
    }
  }
  // Text of nothing but white space ends here too.
  if (code.empty()) return refuse("the text is empty", SchemeTextRefusal::kEmpty);
  if (code.compare(0, 3, "WSC") != 0) {
    return refuse("not a scheme code (it does not start with \"WSC\")",
                  SchemeTextRefusal::kNotACode);
  }
  const std::size_t dash = code.find('-', 3);
  // Without a dash the length is meaningless but substr clamps it, and the test below looks at the
  // dash first.
  const std::string_view version = std::string_view(code).substr(3, dash - 3);
  if (dash == std::string::npos || version.empty() || version.size() > 4 ||
      version.find_first_not_of("0123456789") != std::string_view::npos) {
    return refuse("not a scheme code (\"WSC\" is not followed by a version and \"-\")",
                  SchemeTextRefusal::kNotACode);
  }
  // Tested before the body, so that a code of another version is named as such and not blamed for
  // its characters or length.
  if (code.compare(0, dash + 1, kSchemeCodePrefix) != 0) {
    return refuse("a scheme code of version " + std::string(version) +
                      ", which this Zarvel does not read (made by a newer one?)",
                  SchemeTextRefusal::kNewerCode, {std::string(version)});
  }

  const std::string_view body = std::string_view(code).substr(kSchemeCodePrefix.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (kValues[static_cast<unsigned char>(body[i])] < 0) {
      // The character is taken from the original text by way of `where`, but its place is counted
      // from 1 without white space: the first of the body is character 6.
      const std::size_t at = where[kSchemeCodePrefix.size() + i];
      const std::string place = std::to_string(kSchemeCodePrefix.size() + i + 1);
      return refuse("the scheme code holds " + characterAt(text, at) +
                        ", which no code has (its character " + place + ")",
                    SchemeTextRefusal::kForeignCharacter, {characterShown(text, at), place});
    }
  }
  // Only alphabet characters are left by now, so bytes and characters are the same number. Both
  // counts include the prefix.
  const std::string has = std::to_string(code.size());
  const std::string needs = std::to_string(kSchemeCodeLength);
  if (body.size() < kBodyLength) {
    return refuse("the scheme code is cut short: " + has + " of " + needs + " characters",
                  SchemeTextRefusal::kCutShort, {has, needs});
  }
  if (body.size() > kBodyLength) {
    return refuse("the scheme code is too long: " + has + " characters where a code has " + needs +
                      " (two codes run together?)",
                  SchemeTextRefusal::kTooLong, {has, needs});
  }

  Payload payload{};
  std::size_t out = 0;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char ch : body) {
    // Each character adds six bits, and a byte leaves from the top once eight are held. For "WS",
    // 22 and 18 make 1426 in 12 bits: the byte is 1426 >> 4 = 89, and 2 stays in the four bits
    // held. The length check above keeps `out` within the payload: 402 characters fill 301 bytes
    // and leave four bits.
    bits = (bits << 6) | static_cast<std::uint32_t>(kValues[static_cast<unsigned char>(ch)]);
    held += 6;
    if (held >= 8) {
      held -= 8;
      payload[out++] = static_cast<std::uint8_t>(bits >> held);
      bits &= (1U << held) - 1;
    }
  }
  std::uint32_t check = 0;
  for (std::size_t i = kSchemeSize; i < kPayloadSize; ++i) check = check << 8 | payload[i];
  // Bits left over past the last byte are 0 in every code made: one that is not was
  // mistyped, though its bytes read alike.
  if (bits != 0 || check != checkOf(payload.data())) {
    return refuse("the scheme code does not check out: a character in it is mistyped",
                  SchemeTextRefusal::kMistyped);
  }
  SchemeRecord record;
  std::copy(payload.begin(), payload.begin() + kSchemeSize, record.bytes.begin());
  return SchemeTextResult{record, {}};
}

}  // namespace modSchemes

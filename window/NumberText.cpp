// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "window/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace numbertext {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Far beyond anything a box can hold, and still exact in a double.
constexpr double kLimit = 1e15;

}  // namespace

std::int64_t readNumber(std::u16string_view text) {
  std::u16string packed;
  for (char16_t c : text) {
    if (!isBlank(c)) packed.push_back(c);
  }

  std::string number;
  std::size_t i = 0;
  const auto take = [&](auto accept) {
    std::size_t taken = 0;
    while (i < packed.size() && accept(packed[i])) {
      number.push_back(static_cast<char>(packed[i++]));
      ++taken;
    }
    return taken;
  };
  if (i < packed.size() && (packed[i] == u'+' || packed[i] == u'-')) {
    if (packed[i] == u'-') number.push_back('-');
    ++i;
  }
  std::size_t digits = take(isDigit);
  if (i < packed.size() && packed[i] == u'.') {
    number.push_back('.');
    ++i;
    digits += take(isDigit);
  }
  if (digits == 0) return 0;

  // An exponent counts only when digits follow it ("1e" reads as 1).
  if (i < packed.size() && (packed[i] == u'e' || packed[i] == u'E')) {
    std::size_t j = i + 1;
    if (j < packed.size() && (packed[j] == u'+' || packed[j] == u'-')) ++j;
    if (j < packed.size() && isDigit(packed[j])) {
      number.push_back('e');
      if (packed[i + 1] == u'-') number.push_back('-');
      i = j;
      take(isDigit);
    }
  }

  double value = 0;
  const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
  if (error == std::errc::result_out_of_range) {
    // Either far too large or vanishingly small.
    const bool tiny = number.find("e-") != std::string::npos;
    value = tiny ? 0.0 : (number.front() == '-' ? -kLimit : kLimit);
  } else if (error != std::errc()) {
    return 0;
  }
  if (value > kLimit) value = kLimit;
  if (value < -kLimit) value = -kLimit;
  // nearbyint rounds in the default mode: to nearest, halves to even.
  return static_cast<std::int64_t>(std::nearbyint(value));
}

int mainOptionValue(std::int64_t number) {
  if (number < 0) return 0;
  if (number > 255) return std::stoi(std::to_string(number).substr(0, 2));
  return static_cast<int>(number);
}

int clampToByte(std::int64_t number) {
  if (number < 0) return 0;
  if (number > 255) return 255;
  return static_cast<int>(number);
}

}  // namespace numbertext

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SchemeJson.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace modSchemes {

namespace {

// ---- Writing ----

void appendEscaped(std::string& out, unsigned code) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
  out += escaped;
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      quoted += '\\';
      quoted += ch;
    } else if (code < 0x20) {
      appendEscaped(quoted, code);
    } else {
      quoted += ch;
    }
  }
  return quoted + '"';
}

namespace {

// The four signature bytes as four characters, each of them read back as the byte it was,
// "SCHM" or not.
std::string signatureJson(const SchemeRecord& record) {
  std::string quoted = "\"";
  for (std::size_t i = 0; i < 4; ++i) {
    const std::uint8_t byte = record[i];
    if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x7F) {
      appendEscaped(quoted, byte);
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  return quoted + '"';
}

// ---- Reading: JSON itself ----

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  int line = 1;
  std::string text;  // a number as written; a string in UTF-8, bytes outside ASCII as given
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;
};

struct JsonMember {
  std::string name;
  int line = 1;
  JsonValue value;
};

// Far deeper than a scheme's JSON goes, and shallow enough for any stack.
constexpr int kMaxDepth = 64;

class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : text_(text) {}

  std::optional<JsonValue> document() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // the mark some editors put first
    JsonValue root;
    skipSpace();
    if (!value(root, 0)) return std::nullopt;
    skipSpace();
    if (at_ != text_.size()) {
      fail("more text after the end of the JSON: " + found());
      return std::nullopt;
    }
    return root;
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& why) {
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + why;
    return false;
  }

  // What stands at the current place, for a message.
  std::string found() const {
    if (at_ >= text_.size()) return "the text ends";
    const auto ch = static_cast<unsigned char>(text_[at_]);
    if (ch < 0x20 || ch >= 0x7F) return "found character " + std::to_string(ch);
    return std::string("found '") + static_cast<char>(ch) + "'";
  }

  bool atEnd() const { return at_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[at_]; }

  void skipSpace() {
    for (; !atEnd(); ++at_) {
      const char ch = text_[at_];
      if (ch == '\n') {
        ++line_;
      } else if (ch != ' ' && ch != '\t' && ch != '\r') {
        return;
      }
    }
  }

  bool value(JsonValue& out, int depth) {
    if (depth > kMaxDepth) return fail("the JSON is nested too deep");
    out.line = line_;
    switch (peek()) {
      case '{':
        out.kind = JsonValue::Kind::Object;
        return object(out, depth);
      case '[':
        out.kind = JsonValue::Kind::Array;
        return array(out, depth);
      case '"':
        out.kind = JsonValue::Kind::String;
        return string(out.text);
      case 't':
        out.kind = JsonValue::Kind::Boolean;
        return literal("true", out.text);
      case 'f':
        out.kind = JsonValue::Kind::Boolean;
        return literal("false", out.text);
      case 'n':
        out.kind = JsonValue::Kind::Null;
        return literal("null", out.text);
      default:
        if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
          out.kind = JsonValue::Kind::Number;
          return number(out.text);
        }
        return fail("expected a value, " + found());
    }
  }

  bool literal(std::string_view word, std::string& out) {
    if (text_.substr(at_, word.size()) != word) return fail("expected a value, " + found());
    at_ += word.size();
    out.assign(word);
    return true;
  }

  bool digits() {
    const std::size_t start = at_;
    while (!atEnd() && peek() >= '0' && peek() <= '9') ++at_;
    return at_ > start;
  }

  bool number(std::string& out) {
    const std::size_t start = at_;
    if (peek() == '-') ++at_;
    if (peek() == '0') {
      ++at_;
    } else if (!digits()) {
      return fail("a broken number");
    }
    if (peek() == '.') {
      ++at_;
      if (!digits()) return fail("a broken number");
    }
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      if (!digits()) return fail("a broken number");
    }
    out.assign(text_.substr(start, at_ - start));
    return true;
  }

  bool hex4(unsigned& code) {
    if (text_.size() - at_ < 4) return fail("a broken \\u escape");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char ch = text_[at_++];
      code <<= 4;
      if (ch >= '0' && ch <= '9') {
        code |= static_cast<unsigned>(ch - '0');
      } else if (ch >= 'a' && ch <= 'f') {
        code |= static_cast<unsigned>(ch - 'a' + 10);
      } else if (ch >= 'A' && ch <= 'F') {
        code |= static_cast<unsigned>(ch - 'A' + 10);
      } else {
        return fail("a broken \\u escape");
      }
    }
    return true;
  }

  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool escape(std::string& out) {
    if (atEnd()) return fail("the text ends inside a string");
    const char ch = text_[at_++];
    switch (ch) {
      case '"':
      case '\\':
      case '/':
        out += ch;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        --at_;
        return fail("an unknown escape \"\\" + std::string(1, ch) + "\" in a string");
    }
    unsigned code = 0;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return fail("a broken \\u escape (a lone surrogate)");
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned low = 0;
      if (text_.substr(at_, 2) != "\\u") return fail("a broken \\u escape (a lone surrogate)");
      at_ += 2;
      if (!hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return fail("a broken \\u escape (a lone surrogate)");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
  }

  bool string(std::string& out) {
    ++at_;  // the opening quote
    for (;;) {
      if (atEnd()) return fail("the text ends inside a string");
      const char ch = text_[at_];
      if (ch == '"') {
        ++at_;
        return true;
      }
      if (static_cast<unsigned char>(ch) < 0x20) {
        return fail("a string runs past the end of its line (a closing \" is missing?)");
      }
      if (ch == '\\') {
        ++at_;
        if (!escape(out)) return false;
        continue;
      }
      // Plain characters up to the next quote, escape or control character, in one go.
      std::size_t end = at_ + 1;
      while (end < text_.size() && text_[end] != '"' && text_[end] != '\\' &&
             static_cast<unsigned char>(text_[end]) >= 0x20) {
        ++end;
      }
      out.append(text_.substr(at_, end - at_));
      at_ = end;
    }
  }

  bool object(JsonValue& out, int depth) {
    ++at_;
    // The line each name first stood on. A scheme's objects are small and searched as they
    // are; a long one, which only a made-up text has, gets an index.
    constexpr std::size_t kIndexFrom = 16;
    std::map<std::string, int, std::less<>> index;
    auto firstLine = [&](const std::string& name) {
      if (out.members.size() < kIndexFrom) {
        for (const auto& member : out.members) {
          if (member.name == name) return member.line;
        }
        return 0;
      }
      const auto found = index.find(name);
      return found == index.end() ? 0 : found->second;
    };
    skipSpace();
    if (peek() == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      if (peek() != '"') return fail("expected a name in quotes, " + found());
      JsonMember member;
      member.line = line_;
      if (!string(member.name)) return false;
      if (const int first = firstLine(member.name); first != 0) {
        return fail("\"" + member.name + "\" is given twice (first on line " +
                    std::to_string(first) + ")");
      }
      skipSpace();
      if (peek() != ':') return fail("expected ':' after \"" + member.name + "\", " + found());
      ++at_;
      skipSpace();
      if (!value(member.value, depth + 1)) return false;
      if (out.members.size() + 1 == kIndexFrom) {
        for (const auto& earlier : out.members) index.emplace(earlier.name, earlier.line);
      }
      if (out.members.size() + 1 >= kIndexFrom) index.emplace(member.name, member.line);
      out.members.push_back(std::move(member));
      skipSpace();
      if (peek() == ',') {
        ++at_;
        skipSpace();
        continue;
      }
      if (peek() == '}') {
        ++at_;
        return true;
      }
      return fail("expected ',' or '}', " + found());
    }
  }

  bool array(JsonValue& out, int depth) {
    ++at_;
    skipSpace();
    if (peek() == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      JsonValue item;
      if (!value(item, depth + 1)) return false;
      out.items.push_back(std::move(item));
      skipSpace();
      if (peek() == ',') {
        ++at_;
        skipSpace();
        continue;
      }
      if (peek() == ']') {
        ++at_;
        return true;
      }
      return fail("expected ',' or ']', " + found());
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::string error_;
};

// ---- Reading: the scheme in it ----

std::string kindText(const JsonValue& value) {
  switch (value.kind) {
    case JsonValue::Kind::Null:
    case JsonValue::Kind::Boolean:
    case JsonValue::Kind::Number:
      return value.text;
    case JsonValue::Kind::String:
      return "a string";
    case JsonValue::Kind::Array:
      return "a list";
    case JsonValue::Kind::Object:
      return "an object";
  }
  return {};
}

// The UTF-8 text as code points, or nothing when it is no UTF-8.
std::optional<std::vector<unsigned>> codePoints(std::string_view text) {
  std::vector<unsigned> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    std::size_t more = 0;
    unsigned code = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
      code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      code = lead & 0x07U;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    if (text.size() - i < more) return std::nullopt;
    for (; more > 0; --more) {
      const auto next = static_cast<unsigned char>(text[i++]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = code << 6 | (next & 0x3FU);
    }
    points.push_back(code);
  }
  return points;
}

class SchemeReader {
 public:
  SchemeTextResult read(const JsonValue& top) {
    if (!readTop(top)) {
      return SchemeTextResult{std::nullopt, error_, SchemeTextRefusal::kBrokenJson};
    }
    return SchemeTextResult{record_, {}};
  }

 private:
  bool fail(int line, const std::string& why) {
    error_ = "line " + std::to_string(line) + ": " + why;
    return false;
  }

  bool readTop(const JsonValue& top) {
    if (top.kind != JsonValue::Kind::Object) {
      return fail(top.line,
                  "expected an object in { }, as show --json prints, not " + kindText(top));
    }
    const JsonValue* landscape = nullptr;
    for (const auto& member : top.members) {
      if (member.name == "file") {
        if (member.value.kind != JsonValue::Kind::String) {
          return fail(member.value.line, "file: a name in quotes, not " + kindText(member.value));
        }
      } else if (member.name == "fields") {
        if (!readFields(member.value)) return false;
      } else if (member.name == "weapons") {
        if (!readWeapons(member.value)) return false;
      } else if (member.name == "landscape") {
        landscape = &member.value;
      } else {
        return fail(member.line, "unknown name \"" + member.name + "\"");
      }
    }
    // Checked last: it speaks of LandscapeObjects, wherever that stands.
    return landscape == nullptr || checkLandscape(*landscape);
  }

  // A whole number as JSON writes it, within lowest..limit. The name, a weapon's with its
  // column, and the range are put into words only for a message.
  bool readWhole(const JsonValue& value, std::string_view name, std::string_view column,
                 unsigned lowest, unsigned limit, unsigned& out) {
    auto named = [&] {
      std::string text(name);
      if (!column.empty()) text.append(" ").append(column);
      return text + ": ";
    };
    auto range = [&] { return std::to_string(lowest) + " to " + std::to_string(limit); };
    if (value.kind != JsonValue::Kind::Number) {
      return fail(value.line,
                  named() + "a whole number from " + range() + ", not " + kindText(value));
    }
    const std::string& text = value.text;
    if (text.find_first_of(".eE") != std::string::npos) {
      return fail(value.line, named() + text + " is not a whole number from " + range());
    }
    const bool negative = text[0] == '-';
    const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
    if (digits.size() > 3 || (negative && digits != "0")) {
      return fail(value.line, named() + text + " is outside " + range());
    }
    out = 0;
    for (const char digit : digits) out = out * 10 + static_cast<unsigned>(digit - '0');
    if (out < lowest || out > limit) {
      return fail(value.line, named() + text + " is outside " + range());
    }
    return true;
  }

  bool readByte(const JsonValue& value, std::string_view name, std::string_view column,
                std::size_t offset) {
    unsigned byte = 0;
    if (!readWhole(value, name, column, 0, 255, byte)) return false;
    record_[offset] = static_cast<std::uint8_t>(byte);
    return true;
  }

  bool readSignature(const JsonValue& value) {
    const auto points =
        value.kind == JsonValue::Kind::String ? codePoints(value.text) : std::nullopt;
    if (!points || points->size() != 4 ||
        std::any_of(points->begin(), points->end(), [](unsigned p) { return p > 0xFF; })) {
      return fail(value.line, "Signature: four characters in quotes, as \"SCHM\"");
    }
    for (std::size_t i = 0; i < 4; ++i) record_[i] = static_cast<std::uint8_t>((*points)[i]);
    return true;
  }

  bool readFields(const JsonValue& fields) {
    if (fields.kind != JsonValue::Kind::Object) {
      return fail(fields.line, "fields: an object of names and values, not " + kindText(fields));
    }
    for (const auto& member : fields.members) {
      std::optional<Field> field;
      for (const auto& list : {std::span<const FieldName>(namedFields()),
                               std::span<const FieldName>(slot45Fields())}) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const FieldName& named) {
          return named.name == member.name;
        });
        if (found != list.end()) field = found->field;
      }
      if (!field) return fail(member.line, "unknown name \"" + member.name + "\" in \"fields\"");
      if (*field == Field::Signature) {
        if (!readSignature(member.value)) return false;
      } else if (!readByte(member.value, member.name, {}, offsetOf(*field))) {
        return false;
      }
    }
    return true;
  }

  bool readWeapons(const JsonValue& weapons) {
    if (weapons.kind != JsonValue::Kind::Array) {
      return fail(weapons.line, "weapons: a list in [ ], not " + kindText(weapons));
    }
    std::array<int, kLastSlot + 1> seenOn{};  // the line each slot was given on
    for (const auto& weapon : weapons.items) {
      if (!readWeapon(weapon, seenOn)) return false;
    }
    return true;
  }

  // The slot a weapon names by "slot", "name" or both; false after a failure.
  bool slotOf(const JsonValue& weapon, int& slot) {
    const JsonMember* bySlot = nullptr;
    const JsonMember* byName = nullptr;
    for (const auto& member : weapon.members) {
      if (member.name == "slot") bySlot = &member;
      if (member.name == "name") byName = &member;
    }
    slot = 0;
    if (bySlot != nullptr) {
      unsigned number = 0;
      if (!readWhole(bySlot->value, "slot", {}, kFirstSlot, kLastSlot, number)) return false;
      slot = static_cast<int>(number);
      if (!isWeaponSlot(slot)) {
        return fail(bySlot->value.line,
                    "slot 45 holds no weapon: its bytes are DamageX2, Slot45Power, Slot45Delay "
                    "and Slot45BoxChance in \"fields\"");
      }
    }
    if (byName != nullptr) {
      const JsonValue& value = byName->value;
      if (value.kind != JsonValue::Kind::String) {
        return fail(value.line, "name: a weapon's name in quotes, not " + kindText(value));
      }
      int named = slot != 0 && slotName(slot) == value.text ? slot : 0;
      for (int s = kFirstSlot; s <= kLastSlot && named == 0; ++s) {
        if (isWeaponSlot(s) && slotName(s) == value.text) named = s;
      }
      if (named == 0) return fail(value.line, "no weapon is named \"" + value.text + "\"");
      if (slot != 0 && slot != named) {
        return fail(value.line, "slot " + std::to_string(slot) + " holds \"" +
                                    std::string(slotName(slot)) + "\", not \"" + value.text + "\"");
      }
      slot = named;
    }
    if (slot == 0) return fail(weapon.line, "a weapon needs its \"slot\" or its \"name\"");
    return true;
  }

  bool readWeapon(const JsonValue& weapon, std::array<int, kLastSlot + 1>& seenOn) {
    if (weapon.kind != JsonValue::Kind::Object) {
      return fail(weapon.line, "weapons: each weapon is an object in { }, not " + kindText(weapon));
    }
    for (const auto& member : weapon.members) {
      const bool known =
          member.name == "slot" || member.name == "name" ||
          std::any_of(kWeaponFields.begin(), kWeaponFields.end(),
                      [&](WeaponField f) { return weaponColumnName(f) == member.name; });
      if (!known) return fail(member.line, "unknown name \"" + member.name + "\" in a weapon");
    }
    int slot = 0;
    if (!slotOf(weapon, slot)) return false;
    const std::string weaponName(slotName(slot));
    if (seenOn[static_cast<std::size_t>(slot)] != 0) {
      return fail(weapon.line, weaponName + " is given twice (first on line " +
                                   std::to_string(seenOn[static_cast<std::size_t>(slot)]) + ")");
    }
    seenOn[static_cast<std::size_t>(slot)] = weapon.line;
    for (const auto& member : weapon.members) {
      for (const WeaponField column : kWeaponFields) {
        if (weaponColumnName(column) != member.name) continue;
        if (!readByte(member.value, slotName(slot), member.name, weaponOffset(slot, column))) {
          return false;
        }
      }
    }
    return true;
  }

  bool checkLandscape(const JsonValue& landscape) {
    if (landscape.kind != JsonValue::Kind::Object) {
      return fail(landscape.line, "landscape: an object in { }, not " + kindText(landscape));
    }
    const std::uint8_t byte = record_[Field::LandscapeObjects];
    const std::string amount = std::to_string(landscapeAmount(byte));
    const std::string kind(landscapeKindText(landscapeKind(clampLandscape(byte))));
    for (const auto& member : landscape.members) {
      const JsonValue& value = member.value;
      bool agrees = false;
      if (member.name == "amount") {
        agrees = value.kind == JsonValue::Kind::Number && value.text == amount;
      } else if (member.name == "kind") {
        agrees = value.kind == JsonValue::Kind::String && value.text == kind;
      } else {
        return fail(member.line, "unknown name \"" + member.name + "\" in \"landscape\"");
      }
      if (!agrees) {
        const std::string given =
            value.kind == JsonValue::Kind::String ? jsonString(value.text) : kindText(value);
        return fail(value.line, "landscape: " + member.name + " " + given +
                                    " does not match LandscapeObjects " + std::to_string(byte) +
                                    " (amount " + amount + ", kind \"" + kind +
                                    "\"): \"landscape\" only shows it, change LandscapeObjects");
      }
    }
    return true;
  }

  SchemeRecord record_ = defaultRecord();
  std::string error_;
};

}  // namespace

std::string schemeJson(const SchemeRecord& record, std::string_view file) {
  std::string out = "{\n  \"file\": " + jsonString(file) + ",\n  \"fields\": {";
  const char* separator = "\n";
  auto field = [&](const FieldName& named) {
    out += separator;
    out += "    " + jsonString(named.name) + ": ";
    out += named.field == Field::Signature ? signatureJson(record)
                                           : std::to_string(record[named.field]);
    separator = ",\n";
  };
  for (const auto& named : namedFields()) field(named);
  for (const auto& named : slot45Fields()) field(named);
  const std::uint8_t landscape = record[Field::LandscapeObjects];
  out += "\n  },\n  \"landscape\": {\"amount\": " + std::to_string(landscapeAmount(landscape)) +
         ", \"kind\": " + jsonString(landscapeKindText(landscapeKind(clampLandscape(landscape)))) +
         "},\n  \"weapons\": [";
  separator = "\n";
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    if (!isWeaponSlot(slot)) continue;
    out += separator;
    out += "    {\"slot\": " + std::to_string(slot) + ", \"name\": " + jsonString(slotName(slot));
    for (const WeaponField column : kWeaponFields) {
      out += ", \"";
      out += weaponColumnName(column);
      out += "\": " + std::to_string(record.weapon(slot, column));
    }
    out += '}';
    separator = ",\n";
  }
  out += "\n  ]\n}\n";
  return out;
}

SchemeTextResult readSchemeJson(std::string_view text) {
  JsonParser parser(text);
  const auto document = parser.document();
  if (!document) {
    return SchemeTextResult{std::nullopt, parser.error(), SchemeTextRefusal::kBrokenJson};
  }
  return SchemeReader().read(*document);
}

}  // namespace modSchemes

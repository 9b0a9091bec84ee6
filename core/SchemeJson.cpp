// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zarvel team

#include "core/SchemeJson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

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

// ---- Reading ----

// Far deeper than a scheme's JSON goes, and shallow enough for any stack.
constexpr int kMaxDepth = 64;

enum class Kind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

// A value as the scheme's rules see it. Its text (a number or a word as written, a string
// decoded) points into the JSON, or into a buffer of the reader when the string held an
// escape.
struct Value {
  Kind kind = Kind::Null;
  int line = 1;
  std::string_view text;
  int small = -1;  // the number when written as one to three digits, else -1
};

std::string kindText(const Value& value) {
  switch (value.kind) {
    case Kind::Null:
    case Kind::Boolean:
    case Kind::Number:
      return std::string(value.text);
    case Kind::String:
      return "a string";
    case Kind::Array:
      return "a list";
    case Kind::Object:
      return "an object";
  }
  return {};
}

// A name as the tables compare it: its length and its first 24 bytes as three words, zero
// past its end. Every name a table holds fits, so a lookup compares three words, and the
// scan of a name in the text fills them from the words it reads anyway.
struct NameKey {
  static constexpr std::size_t kBytes = 24;
  std::size_t size = 0;
  std::array<std::uint64_t, kBytes / 8> words{};

  static NameKey of(std::string_view name) {
    NameKey key;
    key.size = name.size();
    std::memcpy(key.words.data(), name.data(), std::min(name.size(), kBytes));
    return key;
  }

  // Word by word: the defaulted comparison calls memcmp.
  bool operator==(const NameKey& other) const {
    return size == other.size && words[0] == other.words[0] && words[1] == other.words[1] &&
           words[2] == other.words[2];
  }
};

// Names by their ids, which count from 0 in the order show --json prints them, and found
// by a hash of their keys in a table at least twice as big as they need.
template <std::size_t Size>
struct NameTable {
  static_assert((Size & (Size - 1)) == 0);
  std::array<NameKey, Size> byId{};
  int count = 0;                         // of the ids
  std::array<std::int8_t, Size> idAt{};  // by hash, -1 where none is

  NameTable() { idAt.fill(-1); }

  static std::size_t start(const NameKey& key) {
    const std::uint64_t mixed =
        (key.words[0] ^ key.words[1] * 3 ^ key.words[2] * 5 ^ key.size) * 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>(mixed >> 32) & (Size - 1);
  }

  // A name longer than a key would never be found: the tests read every name back.
  void add(std::string_view name, int id) {
    const NameKey key = NameKey::of(name);
    std::size_t at = start(key);
    while (idAt[at] >= 0) at = (at + 1) & (Size - 1);
    idAt[at] = static_cast<std::int8_t>(id);
    byId[static_cast<std::size_t>(id)] = key;
    count = std::max(count, id + 1);
  }

  // The name's id, or -1.
  int find(const NameKey& key) const {
    if (key.size > NameKey::kBytes) return -1;
    for (std::size_t at = start(key);; at = (at + 1) & (Size - 1)) {
      const int id = idAt[at];
      if (id < 0 || byId[static_cast<std::size_t>(id)] == key) return id;
    }
  }
};

enum TopName { kFile, kFields, kLandscape, kWeapons };
enum WeaponName { kSlot, kName, kFirstColumn };  // then the columns, in kWeaponFields order
enum LandscapeName { kAmount, kKind };

constexpr std::size_t kFieldCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(namedFields())>> +
    std::tuple_size_v<std::remove_cvref_t<decltype(slot45Fields())>>;
static_assert(kFieldCount < 64, "an object's names fit a word of bits and leave its table room");

struct SchemeNames {
  NameTable<8> top;
  NameTable<64> fields;  // ids index `fieldList`
  std::array<FieldName, kFieldCount> fieldList;
  NameTable<16> weapon;
  NameTable<4> landscape;
  NameTable<1> none;

  SchemeNames() {
    top.add("file", kFile);
    top.add("fields", kFields);
    top.add("weapons", kWeapons);
    top.add("landscape", kLandscape);
    std::size_t id = 0;
    for (const FieldName& named : namedFields()) fieldList[id++] = named;
    for (const FieldName& named : slot45Fields()) fieldList[id++] = named;
    for (id = 0; id < kFieldCount; ++id) fields.add(fieldList[id].name, static_cast<int>(id));
    weapon.add("slot", kSlot);
    weapon.add("name", kName);
    for (const WeaponField column : kWeaponFields) {
      weapon.add(weaponColumnName(column), kFirstColumn + static_cast<int>(column));
    }
    landscape.add("amount", kAmount);
    landscape.add("kind", kKind);
  }
};

// The weapon slot of a name, or 0. Only a weapon given by its name alone needs it.
int slotNamed(std::string_view name) {
  static const NameTable<128> slots = [] {
    NameTable<128> built;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      if (isWeaponSlot(slot)) built.add(slotName(slot), slot);
    }
    return built;
  }();
  return std::max(slots.find(NameKey::of(name)), 0);
}

// The names one object has given, with the line each first stood on: its own names as
// bits, any other in a map, which only a text that is refused anyway ever needs.
struct GivenNames {
  int last = -1;  // the id of the last known name
  std::uint64_t known = 0;
  std::array<int, 64> lines;  // of the known names given
  std::unique_ptr<std::map<std::string, int, std::less<>>> others;

  // The line the name was first given on, or 0 when this is the first time.
  [[gnu::always_inline]] int firstLine(std::string_view name, int id, int line) {
    if (id >= 0) {
      const std::uint64_t bit = std::uint64_t{1} << id;
      if ((known & bit) != 0) return lines[static_cast<std::size_t>(id)];
      known |= bit;
      lines[static_cast<std::size_t>(id)] = line;
      return 0;
    }
    if (!others) others = std::make_unique<std::map<std::string, int, std::less<>>>();
    if (const auto found = others->find(name); found != others->end()) return found->second;
    others->emplace(name, line);
    return 0;
  }
};

// A member's name as read, with its id in the object's table (-1 for a name it lacks).
struct Member {
  std::string_view name;
  int id = -1;
  int line = 1;
};

// A weapon's members, kept until its }: its slot and name decide how the others read.
struct GivenWeapon {
  int line = 1;
  std::optional<Value> slot;
  std::optional<Value> name;
  int slotGiven = 0;  // the slot as soon as a plain "slot" gives it, for the columns after it
  std::array<std::pair<WeaponField, Value>, kWeaponFields.size()> columns;  // all others
  std::size_t columnCount = 0;
};

// "landscape" as given, checked against LandscapeObjects once the whole text is read. Its
// members count in their order up to the first unknown one.
struct GivenLandscape {
  bool given = false;
  Value value;
  std::array<std::pair<Member, Value>, 3> members;
  std::size_t count = 0;
  std::string unknownName;
  std::array<std::string, 2> kept;  // amount and kind when decoded from escapes
};

// Whose number it is: a field or "slot" by its name, or a weapon's column. Put into words
// only for a message.
struct Owner {
  std::string_view name;
  int slot = 0;
  WeaponField column = WeaponField::Amount;

  std::string words() const {
    if (slot == 0) return std::string(name);
    return std::string(slotName(slot)) + " " + std::string(weaponColumnName(column));
  }
};

// The text as UTF-8 of exactly four characters below 256 each, or false.
bool fourLatin1(std::string_view text, std::array<std::uint8_t, 4>& out) {
  std::size_t count = 0;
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
      return false;
    }
    if (text.size() - i < more) return false;
    for (; more > 0; --more) {
      const auto next = static_cast<unsigned char>(text[i++]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3FU);
    }
    if (count == out.size() || code > 0xFF) return false;
    out[count++] = static_cast<std::uint8_t>(code);
  }
  return count == out.size();
}

// The first quote, backslash or control character from `from` on, or `end`. Eight
// characters a step while eight are left: most names and values end within the first. When
// `key` is given and the run ends at a quote, it is the key of the run.
[[gnu::always_inline]] inline const char* plainUpTo(const char* from, const char* end,
                                                    NameKey* key) {
  const char* const start = from;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    // The high bit of each byte below `limit`; exact up to the first such byte.
    const auto below = [](std::uint64_t word, std::uint64_t limit) {
      return (word - kOnes * limit) & ~word & kHighs;
    };
    for (std::size_t word = 0; end - from >= 8; from += 8, ++word) {
      std::uint64_t bytes;
      std::memcpy(&bytes, from, sizeof bytes);
      const std::uint64_t stops =
          below(bytes ^ (kOnes * '"'), 1) | below(bytes ^ (kOnes * '\\'), 1) | below(bytes, 0x20);
      if (stops != 0) {
        const int plain = std::countr_zero(stops) / 8;
        if (key != nullptr) {
          if (word < key->words.size()) {
            key->words[word] = plain == 0 ? 0 : bytes & (~std::uint64_t{0} >> (64 - 8 * plain));
          }
          key->size = static_cast<std::size_t>(from + plain - start);
        }
        return from + plain;
      }
      if (key != nullptr && word < key->words.size()) key->words[word] = bytes;
    }
  }
  for (; from != end; ++from) {
    const auto ch = static_cast<unsigned char>(*from);
    if (ch == '"' || ch == '\\' || ch < 0x20) break;
  }
  if (key != nullptr)
    *key = NameKey::of(std::string_view(start, static_cast<std::size_t>(from - start)));
  return from;
}

// Checks the JSON and fills the record in one pass, without a tree. A fault of the JSON
// outranks any refusal of the scheme wherever it stands, so after the first refusal the
// rest is still read, for faults of the JSON alone. "landscape" is checked last, against
// the LandscapeObjects that the whole text gives.
// The helpers marked always_inline run for every name, value or comma. Left to itself, GCC
// kept them calls, and the reading took a third more.
class SchemeJsonReader {
 public:
  explicit SchemeJsonReader(std::string_view text)
      : at_(text.data()), end_(text.data() + text.size()) {}

  SchemeTextResult read() {
    if (!document()) {
      return SchemeTextResult{std::nullopt, error_, SchemeTextRefusal::kBrokenJson};
    }
    if (refusal_.empty() && landscape_.given) checkLandscape();
    if (!refusal_.empty()) {
      return SchemeTextResult{std::nullopt, refusal_, SchemeTextRefusal::kBrokenJson};
    }
    return SchemeTextResult{record_, {}};
  }

 private:
  // ---- The JSON ----

  bool fail(const std::string& why) {
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + why;
    return false;
  }

  // What stands at the current place, for a message.
  std::string found() const {
    if (at_ == end_) return "the text ends";
    const auto ch = static_cast<unsigned char>(*at_);
    if (ch < 0x20 || ch >= 0x7F) return "found character " + std::to_string(ch);
    return std::string("found '") + static_cast<char>(ch) + "'";
  }

  char peek() const { return at_ == end_ ? '\0' : *at_; }

  // Most places have no space or one.
  [[gnu::always_inline]] void skipSpace() {
    // A local pointer: a char read through the member might alias it, and the compiler
    // would store it at every step.
    const char* at = at_;
    if (at != end_ && *at == ' ') ++at;
    if (at != end_ && static_cast<unsigned char>(*at) > ' ') {
      at_ = at;
      return;
    }
    for (; at != end_; ++at) {
      const char ch = *at;
      if (ch == ' ') continue;
      if (ch == '\n') {
        ++line_;
      } else if (ch != '\t' && ch != '\r') {
        break;
      }
    }
    at_ = at;
  }

  bool document() {
    if (end_ - at_ >= 3 && std::string_view(at_, 3) == "\xEF\xBB\xBF") {
      at_ += 3;  // the mark some editors put first
    }
    skipSpace();
    if (peek() == '{') {
      if (!top()) return false;
    } else {
      Value top;
      if (!value(top, 0)) return false;
      refuse(top.line, "expected an object in { }, as show --json prints, not " + kindText(top));
    }
    skipSpace();
    if (at_ != end_) return fail("more text after the end of the JSON: " + found());
    return true;
  }

  // Any value. A string or a number is read here; the rest is left to otherValue().
  [[gnu::always_inline]] bool value(Value& out, int depth) {
    if (depth > kMaxDepth) return fail("the JSON is nested too deep");
    out.line = line_;
    const char ch = peek();
    if (ch == '"') {
      out.kind = Kind::String;
      return string(out.text, valueBuffer_);
    }
    if ((ch >= '0' && ch <= '9') || ch == '-') return number(out);
    return otherValue(out, depth);
  }

  // An object or a list, checked and passed over; true, false or null.
  bool otherValue(Value& out, int depth) {
    switch (peek()) {
      case '{':
        out.kind = Kind::Object;
        return skipObject(depth);
      case '[':
        out.kind = Kind::Array;
        return skipArray(depth);
      case 't':
        return literal("true", Kind::Boolean, out);
      case 'f':
        return literal("false", Kind::Boolean, out);
      case 'n':
        return literal("null", Kind::Null, out);
      default:
        return fail("expected a value, " + found());
    }
  }

  bool skipValue(int depth) {
    Value ignored;
    return value(ignored, depth);
  }

  bool skipObject(int depth) {
    GivenNames seen;
    bool more = enter('}');
    while (more) {
      Member member;
      if (!memberName(names_.none, seen, member) || !skipValue(depth + 1) || !next('}', more)) {
        return false;
      }
    }
    return true;
  }

  bool skipArray(int depth) {
    bool more = enter(']');
    while (more) {
      if (!skipValue(depth + 1) || !next(']', more)) return false;
    }
    return true;
  }

  // Past the { or [ at the current place; whether anything comes before the `close` that
  // ends it.
  bool enter(char close) {
    ++at_;
    skipSpace();
    if (peek() != close) return true;
    ++at_;
    return false;
  }

  // Past the , or `close` after a member or an item; `more` when a , was.
  [[gnu::always_inline]] bool next(char close, bool& more) {
    if (peek() != ',' && peek() != close) skipSpace();  // it mostly follows the value at once
    const char ch = peek();
    if (ch == ',') {
      ++at_;
      skipSpace();
      more = true;
      return true;
    }
    if (ch == close) {
      ++at_;
      more = false;
      return true;
    }
    return fail(std::string("expected ',' or '") + close + "', " + found());
  }

  // Whether the name at the current quote is the one of `key`, read straight from the text.
  // The name after the last one, in the order show --json prints them, is tried so first:
  // a text it printed has every name found without a scan or a lookup.
  bool nameIs(const NameKey& key) const {
    if constexpr (std::endian::native == std::endian::little) {
      const char* const first = at_ + 1;
      if (end_ - first <= static_cast<std::ptrdiff_t>(NameKey::kBytes)) return false;
      for (std::size_t word = 0; word * 8 < key.size; ++word) {
        std::uint64_t bytes;
        std::memcpy(&bytes, first + word * 8, sizeof bytes);
        const std::size_t left = key.size - word * 8;
        if (left < 8) bytes &= ~std::uint64_t{0} >> (64 - 8 * left);
        if (bytes != key.words[word]) return false;
      }
      return first[key.size] == '"';
    }
    return false;
  }

  // A member's name and its ':', up to its value. A name the object gave before fails.
  template <std::size_t Size>
  [[gnu::always_inline]] bool memberName(const NameTable<Size>& names, GivenNames& seen,
                                         Member& member) {
    if (peek() != '"') return fail("expected a name in quotes, " + found());
    member.line = line_;
    const int next = seen.last + 1;
    if (next < names.count && nameIs(names.byId[static_cast<std::size_t>(next)])) {
      member.id = next;
      member.name = std::string_view(at_ + 1, names.byId[static_cast<std::size_t>(next)].size);
      at_ += member.name.size() + 2;
    } else {
      NameKey key;
      if (!string(member.name, nameBuffer_, &key)) return false;
      member.id = names.find(key);
    }
    if (member.id >= 0) seen.last = member.id;
    if (const int first = seen.firstLine(member.name, member.id, member.line); first != 0) {
      return fail("\"" + std::string(member.name) + "\" is given twice (first on line " +
                  std::to_string(first) + ")");
    }
    if (peek() != ':') skipSpace();  // it mostly follows the name at once
    if (peek() != ':') {
      return fail("expected ':' after \"" + std::string(member.name) + "\", " + found());
    }
    ++at_;
    skipSpace();
    return true;
  }

  bool literal(std::string_view word, Kind kind, Value& out) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() ||
        std::string_view(at_, word.size()) != word) {
      return fail("expected a value, " + found());
    }
    at_ += word.size();
    out.kind = kind;
    out.text = word;
    return true;
  }

  // A number as JSON writes it, at a minus or a digit.
  [[gnu::always_inline]] bool number(Value& out) {
    const char* const start = at_;
    const char* at = at_;
    const auto is = [&](char ch) { return at != end_ && *at == ch; };
    const auto isDigit = [&] { return at != end_ && *at >= '0' && *at <= '9'; };
    const auto digits = [&] {
      const char* const first = at;
      while (isDigit()) ++at;
      return at != first;
    };
    if (*at == '-') ++at;
    const char* const integer = at;
    unsigned whole = 0;  // wraps for long numbers, which are not taken as small
    if (is('0')) {
      ++at;
    } else {
      for (; isDigit(); ++at) whole = whole * 10 + static_cast<unsigned>(*at - '0');
    }
    bool broken = at == integer;
    const char* const integerEnd = at;
    if (!broken && is('.')) {
      ++at;
      broken = !digits();
    }
    if (!broken && (is('e') || is('E'))) {
      ++at;
      if (is('+') || is('-')) ++at;
      broken = !digits();
    }
    at_ = at;
    if (broken) return fail("a broken number");
    out.kind = Kind::Number;
    out.text = std::string_view(start, static_cast<std::size_t>(at - start));
    out.small =
        integer == start && integerEnd == at && at - start <= 3 ? static_cast<int>(whole) : -1;
    return true;
  }

  bool hex4(unsigned& code) {
    if (end_ - at_ < 4) return fail("a broken \\u escape");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char ch = *at_++;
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
    if (at_ == end_) return fail("the text ends inside a string");
    const char ch = *at_++;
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
      if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') {
        return fail("a broken \\u escape (a lone surrogate)");
      }
      at_ += 2;
      if (!hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return fail("a broken \\u escape (a lone surrogate)");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, code);
    return true;
  }

  // The string at the current quote, and its key when asked. Its text stays where it
  // stands unless it holds an escape; then it is decoded into `buffer`, where it lasts until
  // that buffer's next use.
  [[gnu::always_inline]] bool string(std::string_view& out, std::string& buffer,
                                     NameKey* key = nullptr) {
    const char* const start = at_ + 1;
    at_ = plainUpTo(start, end_, key);
    if (at_ != end_ && *at_ == '"') {
      out = std::string_view(start, static_cast<std::size_t>(at_ - start));
      ++at_;
      return true;
    }
    return decode(start, out, buffer, key);
  }

  // The rest of a string that holds an escape, or that is broken.
  bool decode(const char* start, std::string_view& out, std::string& buffer, NameKey* key) {
    buffer.assign(start, at_);
    for (;;) {
      if (at_ == end_) return fail("the text ends inside a string");
      const char ch = *at_;
      if (ch == '"') {
        ++at_;
        out = buffer;
        if (key != nullptr) *key = NameKey::of(buffer);
        return true;
      }
      if (static_cast<unsigned char>(ch) < 0x20) {
        return fail("a string runs past the end of its line (a closing \" is missing?)");
      }
      if (ch == '\\') {
        ++at_;
        if (!escape(buffer)) return false;
        continue;
      }
      const char* const end = plainUpTo(at_ + 1, end_, nullptr);
      buffer.append(at_, end);
      at_ = end;
    }
  }

  // ---- The scheme in it ----

  void refuse(int line, const std::string& why) {
    if (refusal_.empty()) refusal_ = "line " + std::to_string(line) + ": " + why;
  }

  // A value that is not what its place holds: read, then refused by its kind.
  bool refuseValue(int depth, const std::string& why) {
    Value wrong;
    if (!value(wrong, depth)) return false;
    refuse(wrong.line, why + kindText(wrong));
    return true;
  }

  // A string value that has to outlast the next string read: moved out of the buffer.
  void keep(Value& value, std::string& store) const {
    if (value.kind == Kind::String && value.text.data() == valueBuffer_.data()) {
      store.assign(value.text);
      value.text = store;
    }
  }

  // The scheme's places, each at its fixed depth: the top object's values at 1, a field's
  // value and a weapon at 2, a weapon's values at 3.
  bool top() {
    GivenNames seen;
    bool more = enter('}');
    while (more) {
      Member member;
      if (!memberName(names_.top, seen, member)) return false;
      bool read = false;
      switch (member.id) {
        case kFile: {
          Value file;
          read = value(file, 1);
          if (read && file.kind != Kind::String) {
            refuse(file.line, "file: a name in quotes, not " + kindText(file));
          }
          break;
        }
        case kFields:
          read = fields();
          break;
        case kWeapons:
          read = weapons();
          break;
        case kLandscape:
          read = landscape();
          break;
        default:
          refuse(member.line, "unknown name \"" + std::string(member.name) + "\"");
          read = skipValue(1);
      }
      if (!read || !next('}', more)) return false;
    }
    return true;
  }

  bool fields() {
    if (peek() != '{') return refuseValue(1, "fields: an object of names and values, not ");
    GivenNames seen;
    bool more = enter('}');
    while (more) {
      Member member;
      if (!memberName(names_.fields, seen, member)) return false;
      if (member.id < 0) {
        refuse(member.line, "unknown name \"" + std::string(member.name) + "\" in \"fields\"");
      }
      Value given;
      if (!value(given, 2)) return false;
      if (member.id >= 0) {
        const FieldName& field = names_.fieldList[static_cast<std::size_t>(member.id)];
        if (field.field == Field::Signature) {
          readSignature(given);
        } else {
          readByte(given, Owner{field.name}, offsetOf(field.field));
        }
      }
      if (!next('}', more)) return false;
    }
    return true;
  }

  bool weapons() {
    if (peek() != '[') return refuseValue(1, "weapons: a list in [ ], not ");
    bool more = enter(']');
    while (more) {
      const bool read = peek() == '{'
                            ? weapon()
                            : refuseValue(2, "weapons: each weapon is an object in { }, not ");
      if (!read || !next(']', more)) return false;
    }
    return true;
  }

  bool weapon() {
    GivenWeapon& weapon = weapon_;  // one for all: weapons do not nest
    weapon.line = line_;
    weapon.slot.reset();
    weapon.name.reset();
    weapon.slotGiven = 0;
    weapon.columnCount = 0;
    GivenNames seen;
    bool more = enter('}');
    while (more) {
      Member member;
      if (!memberName(names_.weapon, seen, member)) return false;
      if (member.id < 0) {
        refuse(member.line, "unknown name \"" + std::string(member.name) + "\" in a weapon");
      }
      Value given;
      if (!value(given, 3)) return false;
      if (member.id == kSlot) {
        weapon.slot = given;
        if (given.small >= kFirstSlot && isWeaponSlot(given.small)) weapon.slotGiven = given.small;
      } else if (member.id == kName) {
        keep(given, weaponName_);
        weapon.name = given;
      } else if (member.id >= kFirstColumn) {
        const auto column = static_cast<WeaponField>(member.id - kFirstColumn);
        // Taken at once when it can only be right: the weapon is refused unless it ends up in
        // that slot, and a byte fails none of the checks that come before the columns'.
        if (weapon.slotGiven != 0 && given.small >= 0 && given.small <= 255) {
          record_.weapon(weapon.slotGiven, column) = static_cast<std::uint8_t>(given.small);
        } else {
          weapon.columns[weapon.columnCount++] = {column, given};
        }
      }
      if (!next('}', more)) return false;
    }
    if (refusal_.empty()) checkWeapon(weapon);
    return true;
  }

  // As a weapon was always read: its slot, its name, then whether it came before, then its
  // columns in the order given (those taken at once were right).
  void checkWeapon(const GivenWeapon& weapon) {
    int slot = 0;
    if (weapon.slot) {
      if (!readWhole(*weapon.slot, Owner{"slot"}, kFirstSlot, kLastSlot, slot)) return;
      if (!isWeaponSlot(slot)) {
        return refuse(weapon.slot->line,
                      "slot 45 holds no weapon: its bytes are DamageX2, Slot45Power, Slot45Delay "
                      "and Slot45BoxChance in \"fields\"");
      }
    }
    if (weapon.name) {
      const Value& value = *weapon.name;
      if (value.kind != Kind::String) {
        return refuse(value.line, "name: a weapon's name in quotes, not " + kindText(value));
      }
      const int named = slot != 0 && slotName(slot) == value.text ? slot : slotNamed(value.text);
      if (named == 0) {
        return refuse(value.line, "no weapon is named \"" + std::string(value.text) + "\"");
      }
      if (slot != 0 && slot != named) {
        return refuse(value.line, "slot " + std::to_string(slot) + " holds \"" +
                                      std::string(slotName(slot)) + "\", not \"" +
                                      std::string(value.text) + "\"");
      }
      slot = named;
    }
    if (slot == 0) return refuse(weapon.line, "a weapon needs its \"slot\" or its \"name\"");
    int& firstLine = seenOn_[static_cast<std::size_t>(slot)];
    if (firstLine != 0) {
      return refuse(weapon.line, std::string(slotName(slot)) + " is given twice (first on line " +
                                     std::to_string(firstLine) + ")");
    }
    firstLine = weapon.line;
    for (std::size_t i = 0; i < weapon.columnCount; ++i) {
      const auto& [column, given] = weapon.columns[i];
      if (!readByte(given, Owner{{}, slot, column}, weaponOffset(slot, column))) return;
    }
  }

  bool landscape() {
    landscape_.given = true;
    if (peek() != '{') return value(landscape_.value, 1);
    landscape_.value.kind = Kind::Object;
    landscape_.value.line = line_;
    GivenNames seen;
    bool more = enter('}');
    while (more) {
      Member member;
      if (!memberName(names_.landscape, seen, member)) return false;
      const bool counts =
          landscape_.count < landscape_.members.size() &&
          (landscape_.count == 0 || landscape_.members[landscape_.count - 1].first.id >= 0);
      if (counts && member.id < 0) landscape_.unknownName = member.name;
      Value given;
      if (!value(given, 2)) return false;
      if (counts) {
        if (member.id >= 0) keep(given, landscape_.kept[static_cast<std::size_t>(member.id)]);
        landscape_.members[landscape_.count++] = {member, given};
      }
      if (!next('}', more)) return false;
    }
    return true;
  }

  void checkLandscape() {
    if (landscape_.value.kind != Kind::Object) {
      return refuse(landscape_.value.line,
                    "landscape: an object in { }, not " + kindText(landscape_.value));
    }
    const std::uint8_t byte = record_[Field::LandscapeObjects];
    const std::string amount = std::to_string(landscapeAmount(byte));
    const std::string_view kind = landscapeKindText(landscapeKind(clampLandscape(byte)));
    for (std::size_t i = 0; i < landscape_.count; ++i) {
      const auto& [member, value] = landscape_.members[i];
      if (member.id < 0) {
        return refuse(member.line,
                      "unknown name \"" + landscape_.unknownName + "\" in \"landscape\"");
      }
      const bool agrees = member.id == kAmount ? value.kind == Kind::Number && value.text == amount
                                               : value.kind == Kind::String && value.text == kind;
      if (!agrees) {
        const std::string given =
            value.kind == Kind::String ? jsonString(value.text) : kindText(value);
        return refuse(value.line, std::string("landscape: ") +
                                      (member.id == kAmount ? "amount" : "kind") + " " + given +
                                      " does not match LandscapeObjects " + std::to_string(byte) +
                                      " (amount " + amount + ", kind \"" + std::string(kind) +
                                      "\"): \"landscape\" only shows it, change LandscapeObjects");
      }
    }
  }

  // A whole number as JSON writes it, within lowest..limit. Plain digits are taken at once.
  bool readWhole(const Value& value, const Owner& owner, int lowest, int limit, int& out) {
    if (value.small >= lowest && value.small <= limit) {
      out = value.small;
      return true;
    }
    return readAnyWhole(value, owner, lowest, limit, out);
  }

  // The same for every number and every other value, with the reason for a refusal.
  bool readAnyWhole(const Value& value, const Owner& owner, int lowest, int limit, int& out) {
    const std::string named = owner.words() + ": ";
    const std::string range = std::to_string(lowest) + " to " + std::to_string(limit);
    if (value.kind != Kind::Number) {
      refuse(value.line, named + "a whole number from " + range + ", not " + kindText(value));
      return false;
    }
    const std::string text(value.text);
    if (text.find_first_of(".eE") != std::string::npos) {
      refuse(value.line, named + text + " is not a whole number from " + range);
      return false;
    }
    const bool negative = text[0] == '-';
    const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
    if (digits.size() > 3 || (negative && digits != "0")) {
      refuse(value.line, named + text + " is outside " + range);
      return false;
    }
    out = 0;
    for (const char digit : digits) out = out * 10 + (digit - '0');
    if (out < lowest || out > limit) {
      refuse(value.line, named + text + " is outside " + range);
      return false;
    }
    return true;
  }

  bool readByte(const Value& value, const Owner& owner, std::size_t offset) {
    int byte = 0;
    if (!readWhole(value, owner, 0, 255, byte)) return false;
    record_[offset] = static_cast<std::uint8_t>(byte);
    return true;
  }

  void readSignature(const Value& value) {
    std::array<std::uint8_t, 4> signature{};
    if (value.kind != Kind::String || !fourLatin1(value.text, signature)) {
      return refuse(value.line, "Signature: four characters in quotes, as \"SCHM\"");
    }
    std::copy(signature.begin(), signature.end(), record_.bytes.begin());
  }

  static const SchemeNames& schemeNames() {
    static const SchemeNames names;
    return names;
  }

  const char* at_;
  const char* const end_;
  int line_ = 1;
  std::string error_;  // the JSON's fault
  std::string nameBuffer_;
  std::string valueBuffer_;

  const SchemeNames& names_ = schemeNames();
  SchemeRecord record_ = defaultRecord();
  std::string refusal_;                      // the first rule of the scheme the text breaks
  std::array<int, kLastSlot + 1> seenOn_{};  // the line each weapon slot was given on
  GivenWeapon weapon_;
  std::string weaponName_;
  GivenLandscape landscape_;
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

SchemeTextResult readSchemeJson(std::string_view text) { return SchemeJsonReader(text).read(); }

}  // namespace modSchemes

/*
 * Parses, edits, compares and writes JSON trees. Parse runs the nlohmann parser with a JsonBuilder
 * as its listener; the builder keeps a stack of open arrays and objects and attaches each to its
 * parent once it closes. Dump walks the finished tree recursively through WriteValue. Each value
 * keeps its kind beside separate storage for numbers, text, items and members, and the readers
 * check the kind before they use a number or text. Lookups that miss share one constant null, so
 * they can be chained.
 */
#include "platform/data/json.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/data/numbers.h"
#include "platform/data/strings.h"

namespace Quindle {
namespace {

// Limits the arrays and objects open at once during parsing: 64 are accepted and the next one
// fails. Trees built in code are not checked against it.
constexpr std::size_t MAX_DEPTH = 64;

// Gives operator[] and At something to refer to on a miss, so `tree["a"]["b"]` works even without
// an "a".
const Json& NullValue() {
  static const Json value;
  return value;
}

void WriteString(std::string& out, std::string_view text) {
  // Repairs the text and starts over. The recursion ends because the second pass gets valid text,
  // so EncodeUtf8 must give what IsValidUtf8 accepts.
  if (!IsValidUtf8(text)) return WriteString(out, EncodeUtf8(DecodeUtf8(text)));
  out += '"';
  for (const char letter : text) {
    switch (letter) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(letter) >= 0x20) {
          out += letter;
        } else {
          out += letter < 0x10 ? "\\u000" : "\\u001";
          out += "0123456789abcdef"[letter % 16];
        }
    }
  }
  out += '"';
}

void WriteValue(std::string& out, const Json& value) {
  const char* separator = "";
  switch (value.GetKind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case Json::Kind::Integer: out += std::to_string(value.AsInt64()); break;
    case Json::Kind::Real: {
      const std::string text = NumberText(value.AsDouble());
      out += text;
      // Keeps a whole real apart from an integer, so 3.0 is written as "3.0" and parses back as
      // Real. Text with an exponent already reads as a real.
      if (text.find_first_of(".e") == std::string::npos) out += ".0";
      break;
    }
    case Json::Kind::String: WriteString(out, value.AsString()); break;
    case Json::Kind::Array:
      out += '[';
      for (const Json& item : value.Items()) {
        // Yields the empty string the first time and a comma from then on, so no comma leads or
        // trails.
        out += std::exchange(separator, ",");
        WriteValue(out, item);
      }
      out += ']';
      break;
    case Json::Kind::Object:
      out += '{';
      for (const auto& [key, member] : value.Members()) {
        out += std::exchange(separator, ",");
        WriteString(out, key);
        out += ':';
        WriteValue(out, member);
      }
      out += '}';
      break;
  }
}

}  // namespace

// Receives the parser's events and grows the tree.
class JsonBuilder final : public nlohmann::json::json_sax_t {
 public:
  Json result;
  // Filled by the parser's own failure or by Open; Parse hands it to the caller.
  std::string error;

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override {
    // Integers above the signed 64-bit range, such as 9223372036854775808, become reals and may
    // lose their last digits.
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    // Waits here until the member's value is complete, which for a nested object is many events
    // later.
    m_open.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
    error = failure.what();
    return false;
  }

 private:
  struct OpenValue {
    Json value;
    std::string key;
    // Finds repeated keys without a search that a huge hostile object would make quadratic.
    std::unordered_map<std::string, std::size_t> positions;
  };

  // Returning false makes the parser stop, so the depth limit also bounds the memory spent on open
  // values.
  bool Open(Json value) {
    m_open.push_back({std::move(value), {}, {}});
    if (m_open.size() > MAX_DEPTH) error = "nested too deeply";
    return error.empty();
  }

  // The value leaves the stack before Add runs, so that Add finds the parent on top, or an empty
  // stack when this was the root.
  bool Close() {
    Json value = std::move(m_open.back().value);
    m_open.pop_back();
    return Add(std::move(value));
  }

  bool Add(Json value) {
    if (m_open.empty()) {
      result = std::move(value);
    } else if (OpenValue& parent = m_open.back(); parent.value.IsArray()) {
      parent.value.Push(std::move(value));
    } else {
      auto& members = parent.value.m_members;
      // A repeated key keeps its first place and takes the last value: {"a":1,"b":2,"a":3} gives a
      // = 3, then b = 2. The key is copied into the map, so it can still be moved into the member
      // below.
      const auto [position, isNew] = parent.positions.try_emplace(parent.key, members.size());
      if (isNew) members.push_back({std::move(parent.key), {}});
      members[position->second].value = std::move(value);
    }
    return true;
  }

  std::vector<OpenValue> m_open;
};

Json::Json() = default;
Json::Json(Kind kind, std::int64_t integer) : m_kind(kind), m_integer(integer) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseDouble(NumberText(value)).value_or(value)) {}
// JSON cannot express infinity or NaN, so they become null; m_real still holds the odd value,
// which operator== has to allow for.
Json::Json(double value) : m_kind(std::isfinite(value) ? Kind::Real : Kind::Null), m_real(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : m_kind(Kind::String), m_text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both assignments take the source first, since it may be a branch of this very tree.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
  Json taken(std::move(other));
  m_kind = taken.m_kind;
  m_integer = taken.m_integer;
  m_real = taken.m_real;
  // Swapping passes the old content to `taken`, which destroys it on return, when the new content
  // is already in place.
  m_text.swap(taken.m_text);
  m_items.swap(taken.m_items);
  m_members.swap(taken.m_members);
  return *this;
}

Json Json::Object() { return Json(Kind::Object, 0); }
Json Json::Array() { return Json(Kind::Array, 0); }

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Object();
  // Goes through Set, so a repeated key keeps the last value.
  for (const Member& member : members) object.Set(member.key, member.value);
  return object;
}

Json Json::Array(std::vector<Json> items) {
  Json array = Array();
  array.m_items = std::move(items);
  return array;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  JsonBuilder builder;
  // The whole text must be one value; anything but blanks after it is an error.
  if (nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder)) return std::move(builder.result);
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Json::Dump() const {
  std::string out;
  WriteValue(out, *this);
  return out;
}

bool Json::AsBool(bool fallback) const { return IsBool() ? m_integer != 0 : fallback; }

int Json::AsInt(int fallback) const {
  // The fallback is itself an int, so it passes the range check when AsInt64 returns it.
  const std::int64_t value = AsInt64(fallback);
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  if (IsInteger()) return m_integer;
  // A cast from a double outside the 64-bit range is undefined, hence the limit of 2^63. Within
  // it, 2.9 reads as 2 and -2.9 as -2.
  return m_kind == Kind::Real && std::abs(m_real) < 0x1p63 ? static_cast<std::int64_t>(m_real) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(m_integer);
  return m_kind == Kind::Real ? m_real : fallback;
}

std::string Json::AsString(std::string_view fallback) const { return IsString() ? m_text : std::string(fallback); }

// Searches member by member, so its cost grows with the object. Values of other kinds have no
// members and give null.
const Json* Json::Find(std::string_view key) const {
  for (const Member& member : m_members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : NullValue();
}

Json& Json::Set(std::string_view key, Json value) {
  // Drops whatever the value held before, including array items or text.
  if (!IsObject()) *this = Object();
  if (const Json* existing = Find(key)) {
    *const_cast<Json*>(existing) = std::move(value);
  } else {
    m_members.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

void Json::Erase(std::string_view key) {
  // Copies the key, since the view may point into a member that the erasure moves or destroys.
  std::erase_if(m_members, [name = std::string(key)](const Member& member) { return member.key == name; });
}

// The key stays in the object, so Has is still true afterwards; Erase removes it altogether.
Json Json::Take(std::string_view key) {
  for (Member& member : m_members) {
    if (member.key == key) return std::exchange(member.value, Json());
  }
  return Json();
}

Json& Json::Push(Json item) {
  if (!IsArray()) *this = Array();
  m_items.push_back(std::move(item));
  return *this;
}

const Json& Json::At(std::size_t index) const { return index < m_items.size() ? m_items[index] : NullValue(); }

// Items and members are never both present, so the sum is the size of whichever there is, and 0
// for numbers and text.
std::size_t Json::Size() const { return m_items.size() + m_members.size(); }

bool Json::operator==(const Json& other) const {
  // An integer equals a real of the same value, so 1 == 1.0. Two integers skip this line and are
  // compared exactly below.
  if (m_kind != other.m_kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  // Must come before the fields are compared: a null made from NaN holds an m_real that is unequal
  // even to itself.
  if (IsNull()) return true;
  for (const Member& member : m_members) {
    const Json* twin = other.Find(member.key);
    if (!twin || *twin != member.value) return false;
  }
  // Members may stand in any order. Keys are unique, so finding each one in the other object and
  // having equal sizes proves that neither has extra members.
  return Size() == other.Size() && m_integer == other.m_integer && m_real == other.m_real && m_text == other.m_text &&
         m_items == other.m_items;
}

}  // namespace Quindle

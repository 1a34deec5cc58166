// A JSON value tree. Objects keep the order of their members and integers are exact in 64 bits. Reading never fails: a
// missing member is null, and a value of another kind reads as the caller's fallback. References into a tree stay valid
// until that tree is changed.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quindle {

class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Integer, Real, String, Array, Object };
  struct Member;

  Json();
  Json(std::same_as<bool> auto value) : Json(Kind::Bool, value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Json(T value) : Json(Kind::Integer, static_cast<std::int64_t>(value)) {}
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Json::Object({{"name", name}, {"level", 3}})
  static Json Object(std::initializer_list<Member> members);
  static Json Object();
  static Json Array(std::vector<Json> items);
  static Json Array();

  // None for a malformed or absurdly nested text; `error`, when given, then says where.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  // One line, without blanks. Bytes that are not UTF-8 become U+FFFD.
  std::string Dump() const;

  Kind GetKind() const { return m_kind; }
  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsBool() const { return m_kind == Kind::Bool; }
  bool IsInteger() const { return m_kind == Kind::Integer; }
  bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
  bool IsString() const { return m_kind == Kind::String; }
  bool IsArray() const { return m_kind == Kind::Array; }
  bool IsObject() const { return m_kind == Kind::Object; }

  bool AsBool(bool fallback = false) const;
  // A fraction is cut off; a number that does not fit reads as the fallback.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;

  const Json& operator[](std::string_view key) const;
  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Replaces or appends a member. A value that is not an object becomes one.
  Json& Set(std::string_view key, Json value);
  void Erase(std::string_view key);
  // Moves a member's value out, leaving null in its place: a large part of a tree handed on without a copy.
  Json Take(std::string_view key);
  const std::vector<Member>& Members() const { return m_members; }

  // A value that is not an array becomes one.
  Json& Push(Json item);
  const Json& At(std::size_t index) const;
  const std::vector<Json>& Items() const { return m_items; }
  // Moves the items out, leaving none.
  std::vector<Json> TakeItems() { return std::exchange(m_items, {}); }

  // The number of items or members.
  std::size_t Size() const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;
  Json(Kind kind, std::int64_t integer);

  Kind m_kind = Kind::Null;
  std::int64_t m_integer = 0;
  double m_real = 0;
  std::string m_text;
  std::vector<Json> m_items;
  std::vector<Member> m_members;
};

struct Json::Member {
  std::string key;
  Json value;
};

}  // namespace Quindle

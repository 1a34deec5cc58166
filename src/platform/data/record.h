// Plain records as JSON. List the fields once, after the record and in its namespace:
//
//   struct Pack { int Coins = 0; std::vector<BoostType> Boosters; };
//   QUINDLE_RECORD(Pack, Coins, Boosters)
//
// A field is a number, bool, text, enumeration (written as its number), Json, record, or a vector, map or optional of
// those. Fields are written in the order listed. An absent or null key leaves the field's default and an unknown key is
// ignored. A type with a shape of its own supplies `Json WriteJson(const T&)` and `bool ReadJson(const Json&, T&)`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/enum_names.h"
#include "platform/data/for_each_macro.h"
#include "platform/data/json.h"

namespace Quindle {

template <class T>
Json ToJson(const T& value);

// Reads over `value`. False when something had the wrong kind; everything else has still been read.
template <class T>
bool FromJson(const Json& json, T& value);

namespace Detail {

struct FieldWriter {
  Json& object;
  template <class T>
  void operator()(std::string_view name, const T& field) {
    object.Set(name, ToJson(field));
  }
};

struct FieldReader {
  const Json& object;
  bool ok = true;
  template <class T>
  void operator()(std::string_view name, T& field) {
    ok = FromJson(object[name], field) && ok;
  }
};

// Texts that hold a number or a bool are accepted for those, and the other way round: stored data mixes them.
bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, std::int64_t& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, std::string& value);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (NamedEnum<Key>) {
    return EnumName(key);
  } else if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else {
    return std::to_string(static_cast<std::int64_t>(key));
  }
}

}  // namespace Detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { WriteJson(value); }) {
    return WriteJson(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (Detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (Detail::Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(Detail::KeyText(key), ToJson(item));
    return object;
  } else if constexpr (Detail::List<T>) {
    Json array = Json::Array();
    for (const auto& item : value) array.Push(ToJson<typename T::value_type>(item));
    return array;
  } else {
    Json object = Json::Object();
    Detail::FieldWriter writer{object};
    VisitFields(static_cast<const T*>(nullptr), value, writer);
    return object;
  }
}

template <class T>
bool FromJson(const Json& json, T& value) {
  if (json.IsNull()) return true;
  if constexpr (requires { ReadJson(json, value); }) {
    return ReadJson(json, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return true;
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return Detail::ReadScalar(json, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    double real = 0;
    if (!Detail::ReadScalar(json, real)) return false;
    value = static_cast<T>(real);
    return true;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (const auto named = ParseEnum<T>(json.AsString(), true)) {
        value = *named;
        return true;
      }
    }
    std::int64_t integer = 0;
    if (!Detail::ReadScalar(json, integer) || static_cast<std::int64_t>(static_cast<T>(integer)) != integer)
      return false;
    value = static_cast<T>(integer);
    return true;
  } else if constexpr (Detail::Optional<T>) {
    value = typename T::value_type();
    return FromJson(json, *value);
  } else if constexpr (Detail::Map<T>) {
    bool ok = json.IsObject();
    if (ok) value.clear();
    for (const Json::Member& member : json.Members()) {
      typename T::key_type key{};
      ok = FromJson(Json(member.key), key) && FromJson(member.value, value[key]) && ok;
    }
    return ok;
  } else if constexpr (Detail::List<T>) {
    bool ok = json.IsArray();
    if (ok) value.clear();
    for (const Json& item : json.Items()) {
      typename T::value_type element{};
      ok = FromJson(item, element) && ok;
      value.push_back(static_cast<typename T::value_type&&>(element));
    }
    return ok;
  } else {
    Detail::FieldReader reader{json, json.IsObject()};
    VisitFields(static_cast<const T*>(nullptr), value, reader);
    return reader.ok;
  }
}

// Whatever can be read, with defaults for the rest.
template <class T>
T FromJson(const Json& json) {
  T value{};
  FromJson(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

// None when the text is empty, "null", malformed or not of T's shape.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  T value{};
  if (!json || json->IsNull() || !FromJson(*json, value)) return std::nullopt;
  return value;
}

}  // namespace Quindle

#define QUINDLE_RECORD_FIELD(name) visitor(#name, record.name);
#define QUINDLE_RECORD(Type, ...)                                   \
  template <class Record, class Visitor>                            \
  void VisitFields(const Type*, Record& record, Visitor& visitor) { \
    QUINDLE_FOR_EACH(QUINDLE_RECORD_FIELD, __VA_ARGS__)             \
  }

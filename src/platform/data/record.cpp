/*
 * Converts single JSON values to C++ scalars, taking a text where a number or bool is wanted and
 * the reverse. An overload that returns false has left `value` as it was.
 */
#include "platform/data/record.h"

#include "platform/data/numbers.h"

namespace Quindle::Detail {
namespace {

template <class T>
bool Take(const std::optional<T>& read, T& value) {
  if (read) value = *read;
  return read.has_value();
}

}  // namespace

bool ReadScalar(const Json& json, bool& value) {
  if (!json.IsBool() && !json.IsInteger()) return Take(ParseBool(json.AsString()), value);
  // Any integer but 0 counts as true, so 2 reads as true.
  value = json.AsBool() || json.AsInt64() != 0;
  return true;
}

bool ReadScalar(const Json& json, std::int64_t& value) {
  if (!json.IsNumber()) return Take(ParseInt64(json.AsString()), value);
  // The argument is the answer for a number that does not fit: such a number gives 0, then 1, and
  // the two differ.
  const bool fits = json.AsInt64(0) == json.AsInt64(1);
  if (fits) value = json.AsInt64();
  return fits;
}

bool ReadScalar(const Json& json, double& value) {
  if (!json.IsNumber()) return Take(ParseDouble(json.AsString()), value);
  value = json.AsDouble();
  return true;
}

bool ReadScalar(const Json& json, std::string& value) {
  if (json.IsArray() || json.IsObject()) return false;
  value = json.IsString() ? json.AsString() : json.Dump();
  return true;
}

}  // namespace Quindle::Detail

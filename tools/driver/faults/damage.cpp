/*
 * Rebuilds a JSON tree with the values of some keys replaced, as the pairs of bytes direct.
 * `ApplyTo` goes down first and spoils on the way back up, so a replaced value is never itself
 * searched for keys. Nothing is kept between calls.
 */
#include "driver/faults/damage.h"

#include <limits>

namespace Quindle {
namespace {

// Keeps the low eight bits, so one byte can name a key and many keys share it: "ab" gives 97 * 31
// + 98 = 3105, which is kept as 33.
char HashOf(std::string_view key) {
  unsigned hash = 0;
  for (const unsigned char letter : key) hash = hash * 31 + letter;
  return static_cast<char>(hash);
}

Json Repeated(const Json& list) {
  Json longer = list;
  for (const Json& item : list.Items()) longer.Push(item);
  return longer;
}

Json Spoilt(const Json& value, unsigned char how) {
  static const Json STAND_INS[] = {Json(),
                                   0,
                                   -1,
                                   1000,
                                   std::numeric_limits<int>::max(),
                                   std::numeric_limits<int>::min(),
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min(),
                                   1e300,
                                   true,
                                   "",
                                   "{0}{9}<b>../x",
                                   Json::Array(),
                                   Json::Array({Json(), Json::Object(), -1}),
                                   Json::Object()};
  const std::size_t index = how % (std::size(STAND_INS) + 1);
  if (index == std::size(STAND_INS)) return Repeated(value);
  // Numbers often travel as texts.
  return value.IsString() && STAND_INS[index].IsNumber() ? Json(STAND_INS[index].Dump()) : STAND_INS[index];
}

}  // namespace

Json Damage::ApplyTo(const Json& value) const {
  if (value.IsArray()) {
    Json items = Json::Array();
    for (const Json& item : value.Items()) items.Push(ApplyTo(item));
    return items;
  }
  if (const auto inner = value.IsString() ? Json::Parse(value.AsString()) : std::nullopt; inner && inner->Size() > 0) {
    return ApplyTo(*inner).Dump();
  }
  Json result = value;
  for (const auto& [key, member] : value.Members()) {
    Json changed = ApplyTo(member);
    // The first pair that matches wins, and an odd last byte is ignored.
    for (std::size_t at = 0; at + 1 < m_bytes.size(); at += 2) {
      if (m_bytes[at] != HashOf(key)) continue;
      changed = Spoilt(changed, m_bytes[at + 1]);
      break;
    }
    result.Set(key, std::move(changed));
  }
  return result;
}

}  // namespace Quindle

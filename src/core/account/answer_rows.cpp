/*
 * Cuts a list to a view of its first items without copying them, so the span holds only as long as
 * the list does.
 */
#include "core/account/answer_rows.h"

#include <set>
#include <string>

#include "platform/base/launch.h"
#include "platform/base/log.h"

namespace Quindle {
namespace {

struct CutLists {
  std::set<std::string, std::less<>> named;
};

}  // namespace

std::span<const Json> FirstRows(const Json& list, std::size_t most, std::string_view what) {
  const std::vector<Json>& items = list.Items();
  if (items.size() <= most) return items;
  // `emplace` reports an insertion only for a new name, which keeps repeats out of the log.
  if (PerLaunch<CutLists>().named.emplace(what).second)
    Log::Warning("The backend sent {} {}; the first {} are kept and the rest ignored", items.size(), what, most);
  return {items.data(), most};
}

}  // namespace Quindle

#include "core/account/answer_rows.h"

#include <malloc.h>

#include <set>
#include <string>
#include <utility>

#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"

namespace Quindle {
namespace {

struct CutLists {
  std::set<std::string, std::less<>> named;
  bool giveBackDue = false;
};

// An answer that had to be cut was a large one, and the memory that its reading took would stay with the process once
// the answer is gone: the allocator gives back only what is free at the end of its heap, where the rows kept from it
// lie. So it is given back in the next frame, when the answer has been freed; a large answer is freed, and its memory
// given back, on the backend client's own thread.
void GiveBackAfterTheAnswer() {
  if (std::exchange(PerLaunch<CutLists>().giveBackDue, true)) return;
  MainThread::Post([] {
    PerLaunch<CutLists>().giveBackDue = false;
    malloc_trim(0);
  });
}

}  // namespace

std::span<const Json> FirstRows(const Json& list, std::size_t most, std::string_view what) {
  const std::vector<Json>& items = list.Items();
  if (items.size() <= most) return items;
  GiveBackAfterTheAnswer();
  if (PerLaunch<CutLists>().named.emplace(what).second)
    Log::Warning("The backend sent {} {}; the first {} are kept and the rest ignored", items.size(), what, most);
  return {items.data(), most};
}

}  // namespace Quindle

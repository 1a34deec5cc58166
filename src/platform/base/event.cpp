/*
 * Keeps listeners as shared records in which `owner` doubles as the switch: clearing it silences a
 * record for everyone who holds a pointer to it. Removing only clears the owner, and the next
 * append erases the dead records. Calling walks a snapshot and checks each owner just before its
 * turn.
 */
#include "platform/base/event.h"

#include <algorithm>

namespace Quindle::Detail {

struct ListenerList::Listener {
  Lifetime owner;
  std::function<void(void*)> call;
};

ListenerList::~ListenerList() { Clear(); }

void ListenerList::Append(const Object& owner, std::function<void(void*)> call) {
  std::erase_if(m_listeners, [](const auto& listener) { return !listener->owner.Alive(); });
  m_listeners.push_back(std::make_shared<Listener>(Listener{owner.Life(), std::move(call)}));
}

void ListenerList::Remove(const Object& owner) {
  for (const auto& listener : m_listeners) {
    if (listener->owner == owner.Life()) listener->owner = {};
  }
}

void ListenerList::Clear() {
  for (const auto& listener : m_listeners) listener->owner = {};
  m_listeners.clear();
}

bool ListenerList::Has(const Object& owner) const {
  return std::ranges::any_of(m_listeners, [&](const auto& listener) { return listener->owner == owner.Life(); });
}

bool ListenerList::Empty() const {
  return std::ranges::none_of(m_listeners, [](const auto& listener) { return listener->owner.Alive(); });
}

void ListenerList::CallAll(void* arguments) const {
  if (m_listeners.empty()) return;
  // The copy keeps the records alive and nothing after it reads this list, so a listener may
  // change or destroy the list.
  for (const auto& listener : std::vector(m_listeners)) {
    if (listener->owner.Alive()) Guarded("Event listener", [&] { listener->call(arguments); });
  }
}

}  // namespace Quindle::Detail

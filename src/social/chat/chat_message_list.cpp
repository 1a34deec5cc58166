/*
 * Keeps messages in a linked list, an index from id to list position, and two queues of ids that
 * decide what is dropped. An id enters its queue before its message is listed.
 */
#include "social/chat/chat_message_list.h"

#include <algorithm>

namespace Quindle {

void ChatMessageList::Add(ChatMessageInfo message, Age age) {
  const bool application = message.MessageType() == eClanMessageType::JoinRequest;
  std::string id = message.MessageID();
  if (m_byId.contains(id)) return;
  if (!Enter(application ? m_applications : m_newest, application ? MOST_APPLICATIONS : LENGTH, id, age)) return;
  // List iterators stay valid while other messages come and go, which the index relies on.
  m_byId.emplace(std::move(id), m_messages.insert(m_messages.end(), std::move(message)));
}

void ChatMessageList::Pass(const std::string& id, Age age) { Enter(m_newest, LENGTH, id, age); }

bool ChatMessageList::Enter(std::deque<std::string>& ids, std::size_t most, const std::string& id, Age age) {
  if (Holds(id)) return false;
  if (age == Age::Oldest) {
    if (ids.size() >= most) return false;
    ids.push_front(id);
    return true;
  }
  ids.push_back(id);
  // With room for 20, a 21st id pushes out the front one and its message. An id that was merely
  // passed has no message, and Remove then does nothing.
  for (; ids.size() > most; ids.pop_front()) Remove(ids.front());
  return true;
}

// The id stays in its queue, so the same message heard again is still refused.
void ChatMessageList::Remove(const std::string& id) {
  const auto found = m_byId.find(id);
  if (found == m_byId.end()) return;
  m_messages.erase(found->second);
  m_byId.erase(found);
}

void ChatMessageList::Clear() {
  m_messages.clear();
  m_byId.clear();
  m_newest.clear();
  m_applications.clear();
}

bool ChatMessageList::Holds(const std::string& id) const {
  return std::ranges::find(m_newest, id) != m_newest.end() ||
         std::ranges::find(m_applications, id) != m_applications.end();
}

ChatMessageInfo* ChatMessageList::Find(const std::string& id) {
  const auto found = m_byId.find(id);
  return found == m_byId.end() ? nullptr : &*found->second;
}

}  // namespace Quindle

#include "social/chat/chat_message_list.h"

#include <algorithm>

namespace Quindle {

void ChatMessageList::Add(ChatMessageInfo message, Age age) {
  std::string id = message.MessageID();
  if (m_byId.contains(id)) return;
  const bool application = message.MessageType() == eClanMessageType::JoinRequest;
  m_byId.emplace(id, m_messages.insert(m_messages.end(), std::move(message)));
  Enter(application ? m_applications : m_newest, application ? MOST_APPLICATIONS : LENGTH, std::move(id), age);
}

void ChatMessageList::Pass(const std::string& id, Age age) { Enter(m_newest, LENGTH, id, age); }

void ChatMessageList::Enter(std::deque<std::string>& ids, std::size_t most, std::string id, Age age) {
  age == Age::Newest ? ids.push_back(std::move(id)) : ids.push_front(std::move(id));
  while (ids.size() > most) {
    // What falls out of the newest may have been removed already, or be listed again later among them.
    const std::string oldest = std::move(ids.front());
    ids.pop_front();
    if (std::ranges::find(ids, oldest) == ids.end()) Remove(oldest);
  }
}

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

ChatMessageInfo* ChatMessageList::Find(const std::string& id) {
  const auto found = m_byId.find(id);
  return found == m_byId.end() ? nullptr : &*found->second;
}

}  // namespace Quindle

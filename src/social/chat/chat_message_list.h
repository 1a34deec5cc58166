// The clan's chat as the app holds it: what a fresh load of the backend's newest messages would hold, and no more,
// however long the session and however many messages are pushed. Messages are found by id at once.
#pragma once

#include <deque>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/outside/clan_protocol.h"
#include "social/chat/chat_message_info.h"

namespace Quindle {

class ChatMessageList {
 public:
  // Where a message enters among those held: a push is the newest; a load lists the newest first.
  enum class Age { Newest, Oldest };

  // The chat's newest messages that the backend lists, and the applications that wait beside them.
  static constexpr std::size_t LENGTH = ClanRules::CHAT_LENGTH;
  static constexpr std::size_t MOST_APPLICATIONS = 20;

  // Applications are kept apart from the chat's messages, the oldest going first. A message that was heard already
  // stays as it was, and one older than all of a full list is not listed.
  void Add(ChatMessageInfo message, Age age = Age::Newest);
  // A message that takes its place among the newest without being listed, such as a gift; once, however often it is
  // heard.
  void Pass(const std::string& id, Age age = Age::Newest);
  void Remove(const std::string& id);
  void Clear();

  ChatMessageInfo* Find(const std::string& id);
  // Whether the message has its place among the newest or the applications: listed, passed, or removed since.
  bool Holds(const std::string& id) const;
  // In the order in which they were listed, whatever their age.
  auto begin() { return m_messages.begin(); }
  auto end() { return m_messages.end(); }
  auto begin() const { return m_messages.begin(); }
  auto end() const { return m_messages.end(); }
  std::size_t size() const { return m_messages.size(); }
  bool empty() const { return m_messages.empty(); }

 private:
  // Keeps the newest `most` of the ids, and forgets the messages of those that go. False, changing nothing, for an id
  // that is held already or that would be the first to go.
  bool Enter(std::deque<std::string>& ids, std::size_t most, const std::string& id, Age age);

  std::list<ChatMessageInfo> m_messages;
  std::unordered_map<std::string, std::list<ChatMessageInfo>::iterator> m_byId;
  // Oldest first: the chat's newest ids, listed or not, and the applications.
  std::deque<std::string> m_newest;
  std::deque<std::string> m_applications;
};

}  // namespace Quindle

// Messages on their way to connected players. They are kept in memory, and only briefly: whatever must last is in the
// database too. Each has a serial number, and a client asks for those after its cursor. Safe on every thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/data/json.h"

namespace Quindle::Backend {

struct Push {
  std::string userId;
  std::string kind;
  Json data;
};

class PushQueue {
 public:
  PushQueue();

  // Marks the player as connected, and returns the cursor from which only later messages follow.
  std::int64_t Connect(const std::string& userId);
  bool IsConnected(const std::string& userId);
  // The players connected now: those who asked within the last minute.
  std::size_t ConnectedPlayers();
  // Dropped for a player who is not connected.
  void Publish(const Push& push);
  // {"cursor": ..., "pushes": [{"kind", "data"}]}, as soon as there is a message after `cursor` or `patience` is over.
  Json Collect(const std::string& userId, std::int64_t cursor, std::chrono::milliseconds patience);
  // Ends every wait, now and later.
  void Close();
  // Told the account of each message that a connected player gets, and an empty one at the close. It must not call
  // back into the queue.
  void SetListener(std::function<void(const std::string& userId)> listener);

 private:
  using Clock = std::chrono::steady_clock;

  struct Message {
    std::int64_t serial;
    Clock::time_point sent;
    Json content;
  };

  struct Mailbox {
    Clock::time_point lastSeen;
    std::deque<Message> messages;
  };

  void ForgetAbsentPlayers();
  void DropStale(Mailbox& mailbox);

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::map<std::string, Mailbox> m_mailboxes;
  std::function<void(const std::string&)> m_listener;
  std::int64_t m_serial;
  Clock::time_point m_lastSweep;
  bool m_closed = false;
};

}  // namespace Quindle::Backend

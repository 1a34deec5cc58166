#include "backend/push_queue.h"

#include <algorithm>

#include "platform/time/wall_clock.h"

namespace Quindle::Backend {
namespace {

constexpr std::size_t MAILBOX_CAPACITY = 200;
// Well above the time that a client's wait for pushes lasts.
constexpr std::chrono::seconds ABSENT_AFTER{60};

}  // namespace

// Serials begin at the time, so that a cursor from before a restart hides nothing.
PushQueue::PushQueue() : m_serial(WallClock::SystemUtcNow().ToUnixMilliseconds() * 1000) {}

// At most once a second, so that asking after one player does not cost a look at all of them.
void PushQueue::ForgetAbsentPlayers() {
  const Clock::time_point now = Clock::now();
  if (now - m_lastSweep < std::chrono::seconds(1)) return;
  m_lastSweep = now;
  std::erase_if(m_mailboxes, [limit = now - ABSENT_AFTER](const auto& entry) { return entry.second.lastSeen < limit; });
}

// A device that has not asked for as long is taken to be away, and fetches what it needs when it comes back, so older
// messages serve nobody.
void PushQueue::DropStale(Mailbox& mailbox) {
  const Clock::time_point limit = Clock::now() - ABSENT_AFTER;
  while (!mailbox.messages.empty() && mailbox.messages.front().sent < limit) mailbox.messages.pop_front();
}

std::int64_t PushQueue::Connect(const std::string& userId) {
  const std::lock_guard lock(m_mutex);
  ForgetAbsentPlayers();
  m_mailboxes[userId].lastSeen = Clock::now();
  return m_serial;
}

bool PushQueue::IsConnected(const std::string& userId) {
  const std::lock_guard lock(m_mutex);
  ForgetAbsentPlayers();
  const auto mailbox = m_mailboxes.find(userId);
  return mailbox != m_mailboxes.end() && Clock::now() - mailbox->second.lastSeen < ABSENT_AFTER;
}

std::size_t PushQueue::ConnectedPlayers() {
  const std::lock_guard lock(m_mutex);
  const Clock::time_point limit = Clock::now() - ABSENT_AFTER;
  return static_cast<std::size_t>(
      std::ranges::count_if(m_mailboxes, [limit](const auto& entry) { return entry.second.lastSeen >= limit; }));
}

void PushQueue::Publish(const Push& push) {
  const std::lock_guard lock(m_mutex);
  const auto mailbox = m_mailboxes.find(push.userId);
  if (mailbox == m_mailboxes.end()) return;
  DropStale(mailbox->second);
  auto& messages = mailbox->second.messages;
  messages.push_back({++m_serial, Clock::now(), Json::Object({{"kind", push.kind}, {"data", push.data}})});
  if (messages.size() > MAILBOX_CAPACITY) messages.pop_front();
  m_changed.notify_all();
  if (m_listener) m_listener(push.userId);
}

Json PushQueue::Collect(const std::string& userId, std::int64_t cursor, std::chrono::milliseconds patience) {
  std::unique_lock lock(m_mutex);
  m_mailboxes[userId].lastSeen = Clock::now();
  DropStale(m_mailboxes[userId]);
  const auto hasNews = [&] {
    const auto& messages = m_mailboxes[userId].messages;
    return m_closed || (!messages.empty() && messages.back().serial > cursor);
  };
  if (patience.count() > 0) m_changed.wait_for(lock, patience, hasNews);

  // Collected messages stay: the account may be playing on a second device.
  Json pushes = Json::Array();
  for (const Message& message : m_mailboxes[userId].messages) {
    if (message.serial > cursor) pushes.Push(message.content);
  }
  return Json::Object({{"cursor", m_serial}, {"pushes", std::move(pushes)}});
}

void PushQueue::Close() {
  const std::lock_guard lock(m_mutex);
  m_closed = true;
  m_changed.notify_all();
  if (m_listener) m_listener({});
}

void PushQueue::SetListener(std::function<void(const std::string& userId)> listener) {
  const std::lock_guard lock(m_mutex);
  m_listener = std::move(listener);
}

}  // namespace Quindle::Backend

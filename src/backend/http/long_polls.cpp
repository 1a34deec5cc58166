/*
 * Counts the parked polls and finds them by account. RefusalOf only looks and reserves nothing, so
 * it has to be asked before a Parked is made, whose constructor takes the places unchecked and
 * whose destructor gives them back.
 */
#include "backend/http/long_polls.h"

namespace Quindle::Backend {

LongPolls::Parked::Parked(LongPolls& polls, Connection& connection, std::string userId, std::string token)
    : m_polls(polls), m_connection(connection), m_token(std::move(token)), m_address(connection.client) {
  ++m_polls.m_held;
  ++m_polls.m_byToken[m_token];
  ++m_polls.m_byAddress[m_address];
  m_where = m_polls.m_parked.emplace(std::move(userId), this);
}

LongPolls::Parked::~Parked() {
  // The iterator removes just this poll, though others may be parked under the same account.
  m_polls.m_parked.erase(m_where);
  Less(m_polls.m_byAddress, m_address);
  Less(m_polls.m_byToken, m_token);
  --m_polls.m_held;
}

std::optional<Refused> LongPolls::RefusalOf(const std::string& token, const std::string& address) const {
  if (CountOf(m_byToken, token) >= m_caps.perToken) return TOKEN_TOO_MANY;
  if (CountOf(m_byAddress, address) >= m_caps.perAddress) return ADDRESS_TOO_MANY;
  if (m_held >= m_caps.polls) return SERVER_BUSY;
  return std::nullopt;
}

void LongPolls::Wake(const std::string& userId) {
  // Nothing resets this, so it also holds for polls that come after the loop below.
  if (userId.empty()) m_released = true;
  const auto [first, last] =
      userId.empty() ? std::pair(m_parked.begin(), m_parked.end()) : m_parked.equal_range(userId);
  for (auto parked = first; parked != last; ++parked) {
    parked->second->m_woken = true;
    parked->second->m_connection.Wake();
  }
}

int LongPolls::CountOf(const std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

void LongPolls::Less(std::map<std::string, int>& counts, const std::string& key) {
  const auto found = counts.find(key);
  // The key must be present, as Parked's constructor ensures; erasing it at zero keeps the map to
  // keys with polls held.
  if (--found->second == 0) counts.erase(found);
}

}  // namespace Quindle::Backend

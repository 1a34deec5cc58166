#include "backend/http/budget_policy.h"

#include "platform/data/json.h"

namespace Quindle::Backend {

BudgetPolicy::Promise::Promise(BudgetPolicy& policy, std::string address, std::size_t bytes)
    : m_policy(policy), m_address(std::move(address)), m_bytes(bytes) {
  m_policy.m_promised[m_address] += m_bytes;
}

BudgetPolicy::Promise::~Promise() {
  const auto found = m_policy.m_promised.find(m_address);
  if ((found->second -= m_bytes) == 0) m_policy.m_promised.erase(found);
}

std::optional<Refused> BudgetPolicy::RefusalOf(const std::string& address, std::size_t own) const {
  if (m_budget.HeldBy(address) >= Share() + own) return ADDRESS_TOO_MANY;
  if (m_budget.Full()) return SERVER_BUSY;
  return std::nullopt;
}

std::optional<Refused> BudgetPolicy::RefusalOfPromise(const std::string& address, std::size_t bytes) const {
  if (std::optional<Refused> refusal = RefusalOf(address)) return refusal;
  if (bytes > 0 && m_budget.HeldBy(address) + PromisedBy(address) >= Share()) return ADDRESS_TOO_MANY;
  return std::nullopt;
}

std::unique_ptr<BudgetPolicy::Promise> BudgetPolicy::Promised(const std::string& address, std::size_t bytes) {
  if (bytes == 0) return nullptr;
  return std::make_unique<Promise>(*this, address, bytes);
}

std::size_t BudgetPolicy::PromisedBy(const std::string& address) const {
  const auto found = m_promised.find(address);
  return found == m_promised.end() ? 0 : found->second;
}

// Every value is a member or an item of a vector that may have twice the room it uses, and a text longer than a few
// characters a block of its own. A key is also kept, while its object is parsed, in the table that finds repeated
// keys: a node, its share of the buckets, and its own copy of the key.
std::size_t BudgetPolicy::ParsedBytes(std::string_view text) {
  constexpr std::size_t PER_VALUE = 2 * sizeof(Json::Member);
  constexpr std::size_t PER_TEXT = 32;
  constexpr std::size_t PER_KEY = 64 + 16 + PER_TEXT;
  std::size_t values = 1;
  std::size_t texts = 0;
  std::size_t keys = 0;
  bool inText = false;
  bool escaped = false;
  for (const char c : text) {
    if (inText) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
      ++texts;
    } else if (c == ',' || c == '[' || c == '{') {
      ++values;
    } else if (c == ':') {
      ++keys;
    }
  }
  return values * PER_VALUE + texts * PER_TEXT + keys * PER_KEY + text.size();
}

MemoryTrim::Held BudgetPolicy::TrimReading(int connections, int peakConnections, std::uint64_t answered) {
  // What an open connection holds, at most.
  constexpr std::size_t CONNECTION_BYTES = 17 * 1024;
  // More answers than this since the last reading: the front is busy.
  constexpr std::uint64_t BUSY_ANSWERS = 20;
  return {.now = m_budget.Used() + CONNECTION_BYTES * static_cast<std::size_t>(connections),
          .peak = m_budget.TakePeak() + CONNECTION_BYTES * static_cast<std::size_t>(peakConnections),
          .busy = answered > BUSY_ANSWERS};
}

bool BudgetPolicy::MayKeep(Reservation& held, std::size_t bytes) {
  const std::size_t total = held.Bytes() + bytes;
  if (bytes <= MemoryBudget::SMALL_BYTES) {
    held.Grow(total);
    return true;
  }
  return held.TryGrow(total);
}

}  // namespace Quindle::Backend

/*
 * Holds the unanswered requests in memory and mirrors part of them to disk. Each write goes
 * through Save, which rewrites the whole file: SetAccount always calls it, Add and Take only when
 * a durable request comes or goes. The constructor is the one reader. A request altered through
 * Requests() reaches the file with the next Save.
 */
#include "services/backend/outbox.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "platform/base/log.h"
#include "platform/data/checksum.h"
#include "platform/data/files.h"
#include "platform/data/record.h"

namespace Quindle {

// The callback and the flags are left out, so a durable request read back in a later launch starts
// with their defaults.
QUINDLE_RECORD(BackendAccount, userId, token)
QUINDLE_RECORD(PendingRequest, name, attributes, account, durableId)

namespace {

// Not from the game's generator: two devices with one seed must not share ids.
std::string NewDurableId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

}  // namespace

Json PendingRequest::Message() const {
  Json message = Json::Object({{"name", name}, {"attributes", attributes}, {"token", account.token}});
  if (IsDurable()) {
    message.Set("durableId", durableId);
  } else if (!onceId.empty()) {
    // Goes out under the same key as a durable id, but IsDurable() looks only at durableId, so
    // such a request is not stored.
    message.Set("durableId", onceId);
  }
  return message;
}

Outbox::Outbox(const std::string& backendAddress)
    : m_file(fmt::format("backend/client-{:08x}.json", Crc32(backendAddress))) {
  if (!Files::Exists(m_file)) return;
  const std::optional<Json> stored = Json::Parse(Files::Read(m_file).value_or(""));
  if (!stored || !FromJson((*stored)["account"], m_account) || !FromJson((*stored)["durable"], m_requests)) {
    Log::Warning("The stored backend account is damaged");
    // One part may already be filled when the other fails, so both are emptied rather than keeping
    // half a file.
    m_account = {};
    m_requests.clear();
  }
}

void Outbox::SetAccount(BackendAccount account) {
  m_account = std::move(account);
  for (PendingRequest& request : m_requests) {
    // Requests of another user keep the token they were sent with. An empty user id matches none,
    // not even requests whose own is empty.
    if (!m_account.userId.empty() && request.account.userId == m_account.userId) request.account = m_account;
  }
  Save();
}

void Outbox::Add(PendingRequest request, bool durable, bool once) {
  if (durable) request.durableId = NewDurableId();
  if (once && !durable) request.onceId = NewDurableId();
  m_requests.push_back(std::move(request));
  if (durable) Save();
}

std::vector<PendingRequest> Outbox::Take(const std::function<bool(const PendingRequest&)>& matches) {
  std::vector<PendingRequest> taken;
  for (auto request = m_requests.begin(); request != m_requests.end();) {
    if (matches(*request)) {
      taken.push_back(std::move(*request));
      request = m_requests.erase(request);
    } else {
      ++request;
    }
  }
  if (std::ranges::any_of(taken, &PendingRequest::IsDurable)) Save();
  return taken;
}

void Outbox::Save() const {
  Json durable = Json::Array();
  for (const PendingRequest& request : m_requests) {
    if (request.IsDurable()) durable.Push(ToJson(request));
  }
  if (!Files::Write(m_file, Json::Object({{"account", ToJson(m_account)}, {"durable", std::move(durable)}}).Dump())) {
    Log::Warning("The backend account could not be stored");
  }
}

}  // namespace Quindle

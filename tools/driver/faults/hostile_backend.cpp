#include "driver/faults/hostile_backend.h"

#include <fmt/core.h>

#include <chrono>

#include "platform/data/files.h"
#include "platform/data/resources.h"
#include "platform/outside/backend_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

HostileBackend::HostileBackend(Hostility hostility)
    : m_server({.databaseFile = *Files::Resolve("backend/backend.db"),
                .hashCost = Backend::HashCost::Minimal,
                .content = Resources::Table()}),
      m_hostility(std::move(hostility)) {
  const Json device = Json::Object(
      {{"id", "a device that the game never sees"}, {"secret", "the secret of a device that the game never sees"}});
  const Json request = Json::Object(
      {{"name", BackendRequests::DEVICE_AUTHENTICATION}, {"attributes", Json::Object({{"displayName", "Stranger"}})}});
  m_straySession = m_server
                       .Exchange(Json::Object({{"device", device}, {"requests", Json::Array({request})}}),
                                 WallClock::UtcNow())["answers"]
                       .At(0)["scriptData"];
  m_strayUserId = m_straySession["userId"].AsString();
}

void HostileBackend::Become(Hostility hostility) {
  const std::scoped_lock lock(m_mutex);
  m_hostility = std::move(hostility);
}

Hostility HostileBackend::Current() const {
  const std::scoped_lock lock(m_mutex);
  return m_hostility;
}

Json HostileBackend::Exchange(const Json& batch, DateTime now) {
  const Hostility hostility = Current();
  const std::vector<Json>& requests = batch["requests"].Items();
  m_requests += static_cast<int>(requests.size());
  if (!hostility.refusals) return Spoilt(m_server.Exchange(batch, now), hostility);
  Json answers = Json::Array();
  for (const Json& request : requests) {
    if (request["name"] == BackendRequests::CONNECT) {
      const Json one = Json::Object({{"device", batch["device"]}, {"requests", Json::Array({request})}});
      answers.Push(m_server.Exchange(one, now)["answers"].At(0));
    } else {
      answers.Push(Json::Object({{"error", Json::Object({{"server", "FAILED"}})}}));
    }
  }
  return Spoilt(Json::Object({{"answers", std::move(answers)}}), hostility);
}

Json HostileBackend::Spoilt(Json answer, const Hostility& hostility) const {
  if (!hostility.strayTokens) return answer;
  Json answers = Json::Array();
  for (Json item : answer["answers"].Items()) {
    if (item["scriptData"].IsObject()) {
      Json data = item["scriptData"];
      for (const auto& [key, value] : m_straySession.Members()) data.Set(key, value);
      item.Set("scriptData", std::move(data));
    }
    answers.Push(std::move(item));
  }
  answer.Set("answers", std::move(answers));
  return answer;
}

Json HostileBackend::CollectPushes(const Json& query) {
  const Hostility hostility = Current();
  Json answer = m_server.CollectPushes(query, {});
  if (hostility.chatPushes <= 0) return answer;
  Json flood = Flood(hostility);
  if (answer["pushes"].Size() == 0) {
    answer.Set("pushes", std::move(flood));
    return answer;
  }
  Json pushes = answer["pushes"];
  for (const Json& push : flood.Items()) pushes.Push(push);
  answer.Set("pushes", std::move(pushes));
  return answer;
}

Json HostileBackend::Flood(const Hostility& hostility) {
  const auto start = std::chrono::steady_clock::now();
  Json pushes = Json::Array();
  const std::int64_t first = m_pushesMade.fetch_add(hostility.chatPushes);
  const std::int64_t when = WallClock::UtcNow().ToUnixMilliseconds();
  for (std::int64_t number = first; number < first + hostility.chatPushes; ++number) {
    Json message = Json::Object({{"id", fmt::format("flood-{:09}", number)},
                                 {"fromId", fmt::format("flooder-{}", number % 7)},
                                 {"who", "Flooder"},
                                 {"message", fmt::format("Message {:09}", number)},
                                 {"when", when}});
    if (!hostility.chatTeamId.empty()) message.Set("teamId", hostility.chatTeamId);
    pushes.Push(Json::Object({{"kind", BackendPushes::TEAM_CHAT_MESSAGE}, {"data", std::move(message)}}));
  }
  m_secondsMaking += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return pushes;
}

}  // namespace Quindle

/*
 * Stands between the game and a real server and replaces, refuses or adds to its answers as the
 * current `Hostility` says. `Exchange` may turn a whole batch away; otherwise it takes the
 * requests one by one, asks `Instead` for a false answer, goes to the server if there is none, and
 * notes the outcome. `Spoilt` then works on the finished batch. The hostility and the history
 * share a mutex, since `Become` and `History` may be called while an exchange runs.
 */
#include "driver/faults/hostile_backend.h"

#include <fmt/core.h>

#include <chrono>

#include "platform/data/files.h"
#include "platform/data/resources.h"
#include "platform/outside/backend_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

std::string FaultBackendDatabase() {
  Files::CreateFolder("backend");
  return *Files::Resolve("backend/backend.db");
}

HostileBackend::HostileBackend(Hostility hostility)
    : m_server({.databaseFile = FaultBackendDatabase(),
                .hashCost = Backend::HashCost::Minimal,
                .content = Resources::Table()}),
      m_hostility(std::move(hostility)) {
  const Json device = Json::Object(
      {{"id", "a device that the game never sees"}, {"secret", "the secret of a device that the game never sees"}});
  const Json request = Json::Object(
      {{"name", BackendRequests::DEVICE_AUTHENTICATION}, {"attributes", Json::Object({{"displayName", "Stranger"}})}});
  // Goes straight to the server, so the stranger's sign-in appears in neither the count nor the
  // history. The batch has one request, hence the first answer.
  m_straySession = m_server
                       .Exchange(Json::Object({{"device", device}, {"requests", Json::Array({request})}}),
                                 WallClock::UtcNow())["answers"]
                       .At(0)["scriptData"];
  m_strayUserId = m_straySession["userId"].AsString();
}

// Replaces the countdowns too. A batch under way follows the new hostility from its next request
// on.
void HostileBackend::Become(Hostility hostility) {
  const std::scoped_lock lock(m_mutex);
  m_hostility = std::move(hostility);
}

std::vector<HostileBackend::Answered> HostileBackend::History() const {
  const std::scoped_lock lock(m_mutex);
  return m_history;
}

Hostility HostileBackend::Current() const {
  const std::scoped_lock lock(m_mutex);
  return m_hostility;
}

Json HostileBackend::Exchange(const Json& batch, DateTime now) {
  const std::vector<Json>& requests = batch["requests"].Items();
  // Counted before the check below, so requests that are turned away count as well.
  m_requests += static_cast<int>(requests.size());
  {
    const std::scoped_lock lock(m_mutex);
    // The countdown is of exchanges, not requests: at 2, two batches of any size are turned away
    // and the third is handled. The reply has no `answers`, by which `HostileHttp` knows to send a
    // 503.
    if (m_hostility.turnedAway > 0) {
      --m_hostility.turnedAway;
      for (const Json& request : requests) m_history.push_back({request["name"].AsString(), false, now});
      return Json::Object({{"error", Json::Object({{"server", "BUSY"}})}});
    }
  }
  Json answers = Json::Array();
  for (const Json& request : requests) {
    const Hostility hostility = Current();
    std::optional<Json> answer = Instead(request, hostility);
    if (!answer) {
      // Sent on singly, so that one request can be answered falsely while its neighbours reach the
      // server. The device goes along with each.
      const Json one = Json::Object({{"device", batch["device"]}, {"requests", Json::Array({request})}});
      answer = m_server.Exchange(one, now)["answers"].At(0);
    }
    Note(request, *answer, now);
    answers.Push(std::move(*answer));
  }
  return Spoilt(Json::Object({{"answers", std::move(answers)}}), Current());
}

// The order of the cases is their precedence. `Connect` is settled first and so escapes refusals;
// refusals come before busy answers, and those before refused sessions.
std::optional<Json> HostileBackend::Instead(const Json& request, const Hostility& hostility) {
  const std::string name = request["name"].AsString();
  const auto error = [](const char* field, const char* code) {
    return Json::Object({{"error", Json::Object({{field, code}})}});
  };
  if (name == BackendRequests::CONNECT) {
    // A bare text has neither data nor an error, so `Note` records it as not good.
    if (hostility.silentConnects) return Json("no answer");
    return std::nullopt;
  }
  if (hostility.refusals) return error("server", "FAILED");
  if (!hostility.busyRequest.empty() && name == hostility.busyRequest) {
    const std::scoped_lock lock(m_mutex);
    // The hostility passed in is a copy, so the live countdown is checked and lowered under the
    // lock. At 2, the first two requests of that name are told `BUSY` and the third goes on.
    if (m_hostility.busyAnswers > 0) {
      --m_hostility.busyAnswers;
      return error("server", "BUSY");
    }
  }
  // These requests are how a session is gained, so refusing sessions must not touch them.
  const bool signsIn = name == BackendRequests::DEVICE_AUTHENTICATION || name == BackendRequests::AUTHENTICATION ||
                       name == BackendRequests::REGISTRATION || name == BackendRequests::FACEBOOK_CONNECT ||
                       name == BackendRequests::PROVIDER_LOGIN;
  if (hostility.refusedSessions && !signsIn) return error("authentication", "NOTAUTHORIZED");
  return std::nullopt;
}

void HostileBackend::Note(const Json& request, const Json& answer, DateTime now) {
  const std::scoped_lock lock(m_mutex);
  m_history.push_back({request["name"].AsString(), answer.Has("scriptData"), now});
}

// Writes the stranger's session over the fields of the same names in every answer that has an
// object as its data. It runs after `Note`, so the history tells of the answers before this
// change.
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

// The server's own pushes come first and the flood after them, while the rest of the answer stays
// as it was. With a flood the list is never empty, so `HostileHttp` doesn't hold the query.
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
  // Reserves a run of numbers in one step, so ids stay unique even if two queries overlap: with 3
  // pushes each, the first takes 0 to 2 and the next 3 to 5.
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

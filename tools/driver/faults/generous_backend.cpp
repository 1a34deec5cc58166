#include "driver/faults/generous_backend.h"

#include <fmt/core.h>

#include <chrono>

#include "platform/data/files.h"
#include "platform/data/resources.h"

namespace Quindle {
namespace {

Json PlayerRow(int number, int rank, int rowBytes) {
  Json row = Json::Object({{"rank", rank},
                           {"userId", fmt::format("player-{:08}", number)},
                           {"userName", fmt::format("Player {}", number)},
                           {"totalStars", 300'000 - number},
                           {"currentLevel", 100 - number % 100},
                           {"externalIds", Json::Object({{"FB", fmt::format("{:015}", number)}})}});
  if (number % 3 == 0) {
    row.Set("clanId", fmt::format("clan-{:08}", number / 3));
    row.Set("clanName", fmt::format("Clan {}", number / 3));
    row.Set("clanBadge", fmt::format("clan_badge_{}", 1 + number % 19));
  }
  const int rest = rowBytes - static_cast<int>(row.Dump().size()) - 11;
  if (rest > 0) row.Set("about", std::string(rest, 'x'));
  return row;
}

Json ClanRow(int number, int rank, int rowBytes) {
  Json row = Json::Object({{"rank", rank},
                           {"teamId", fmt::format("clan-{:08}", number)},
                           {"teamName", fmt::format("Clan {}", number)},
                           {"LAST-clanBadge", fmt::format("clan_badge_{}", 1 + number % 19)},
                           {"LAST-score", 9'000'000 - number}});
  const int rest = rowBytes - static_cast<int>(row.Dump().size()) - 11;
  if (rest > 0) row.Set("about", std::string(rest, 'x'));
  return row;
}

std::string Boards(const Generosity& generosity) {
  const int each = generosity.rows / 4;
  Json world = Json::Array();
  Json country = Json::Array();
  Json friends = Json::Array();
  Json clans = Json::Array();
  for (int number = 0; number < each; ++number) {
    const int rank = generosity.firstRank + number;
    world.Push(PlayerRow(number, rank, generosity.rowBytes));
    country.Push(PlayerRow(each + number, rank, generosity.rowBytes));
    friends.Push(PlayerRow(2 * each + number, rank, generosity.rowBytes));
    clans.Push(ClanRow(number, rank, generosity.rowBytes));
  }
  const Json self = Json::Array({PlayerRow(4 * each, generosity.firstRank, generosity.rowBytes)});
  return Json::Object({{"LB_WORLD", std::move(world)},
                       {"LB_WORLD_SELF", self},
                       {"LB_COUNTRY", std::move(country)},
                       {"LB_COUNTRY_SELF", self},
                       {"LB_SOCIAL", std::move(friends)},
                       {"LB_CLAN", std::move(clans)}})
      .Dump();
}

}  // namespace

GenerousBackend::GenerousBackend(Generosity generosity)
    : m_server({.databaseFile = *Files::Resolve("backend/backend.db"),
                .hashCost = Backend::HashCost::Minimal,
                .content = Resources::Table()}),
      m_boards(Boards(generosity)) {}

int GenerousBackend::Asked(const std::string& name) const {
  const std::scoped_lock lock(m_mutex);
  const auto found = m_asked.find(name);
  return found == m_asked.end() ? 0 : found->second;
}

Json GenerousBackend::Exchange(const Json& batch, DateTime now) {
  const std::vector<Json>& requests = batch["requests"].Items();
  {
    const std::scoped_lock lock(m_mutex);
    for (const Json& request : requests) ++m_asked[request["name"].AsString()];
  }
  const Json answered = m_server.Exchange(batch, now);
  Json answers = Json::Array();
  for (std::size_t index = 0; index < answered["answers"].Size(); ++index) {
    Json answer = answered["answers"].At(index);
    if (index < requests.size() && requests[index]["name"] == Json("GetLeaderboards") && !answer.Has("error")) {
      const auto start = std::chrono::steady_clock::now();
      answer.Set("scriptData", Json::Parse(m_boards).value());
      m_secondsReading += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    answers.Push(std::move(answer));
  }
  return Json::Object({{"answers", std::move(answers)}});
}

}  // namespace Quindle

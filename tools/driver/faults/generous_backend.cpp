/*
 * Answers leaderboard requests with a huge, well-formed result and leaves all else to a real
 * server. The constructor writes the lists as text once; `Exchange` lets the server answer first,
 * then puts the freshly parsed text in place of its leaderboard data. The counts of requests have
 * a mutex, since they are read and written from different threads.
 */
#include "driver/faults/generous_backend.h"

#include <fmt/core.h>

#include <chrono>

#include "driver/faults/hostile_backend.h"
#include "platform/data/resources.h"

namespace Quindle {
namespace {

// Written as text, row by row: a tree of them all would leave the process holding its memory before the game begins.
void Pad(std::string& row, int rowBytes) {
  // The 12 are the bytes of the empty `about` field and the closing brace. A row of 200 bytes with
  // a target of 506 gets 294 letters and ends at exactly 506. A row too long for that gets only
  // its brace and may pass the target.
  const int rest = rowBytes - static_cast<int>(row.size()) - 12;
  if (rest > 0) row += fmt::format(R"(,"about":"{}")", std::string(rest, 'x'));
  row += '}';
}

std::string PlayerRow(int number, int rank, int rowBytes) {
  std::string row =
      fmt::format(R"({{"rank":{},"userId":"player-{:08}","userName":"Player {}","totalStars":{},"currentLevel":{},)"
                  R"("externalIds":{{"FB":"{:015}"}})",
                  rank, number, number, 300'000 - number, 100 - number % 100, number);
  // Every third player is in a clan: number 9 is in clan 3 and has badge 10.
  if (number % 3 == 0)
    row += fmt::format(R"(,"clanId":"clan-{:08}","clanName":"Clan {}","clanBadge":"clan_badge_{}")", number / 3,
                       number / 3, 1 + number % 19);
  Pad(row, rowBytes);
  return row;
}

std::string ClanRow(int number, int rank, int rowBytes) {
  std::string row = fmt::format(
      R"({{"rank":{},"teamId":"clan-{:08}","teamName":"Clan {}","LAST-clanBadge":"clan_badge_{}","LAST-score":{})",
      rank, number, number, 1 + number % 19, 9'000'000 - number);
  Pad(row, rowBytes);
  return row;
}

std::string Boards(const Generosity& generosity) {
  // The division drops a remainder: 10 rows make lists of 2. With 100,000 the player lists start
  // at numbers 0, 25,000 and 50,000, so no player is in two of them, and the player's own row is
  // number 100,000, outside them all.
  const int each = generosity.rows / 4;
  std::string text = "{";
  const auto list = [&](const char* name, int first, auto row) {
    text += fmt::format(R"("{}":[)", name);
    for (int number = 0; number < each; ++number) {
      if (number > 0) text += ',';
      text += row(first + number, generosity.firstRank + number, generosity.rowBytes);
    }
    // The comma may always follow, because the player's own rows come after the last list.
    text += "],";
  };
  list("LB_WORLD", 0, PlayerRow);
  list("LB_COUNTRY", each, PlayerRow);
  list("LB_SOCIAL", 2 * each, PlayerRow);
  list("LB_CLAN", 0, ClanRow);
  const std::string self = PlayerRow(4 * each, generosity.firstRank, generosity.rowBytes);
  text += fmt::format(R"("LB_WORLD_SELF":[{}],"LB_COUNTRY_SELF":[{}]}})", self, self);
  return text;
}

}  // namespace

GenerousBackend::GenerousBackend(Generosity generosity)
    : m_server({.databaseFile = FaultBackendDatabase(),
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
    // Held for the counting alone, so that `Asked` needn't wait while the server works.
    const std::scoped_lock lock(m_mutex);
    for (const Json& request : requests) ++m_asked[request["name"].AsString()];
  }
  const Json answered = m_server.Exchange(batch, now);
  Json answers = Json::Array();
  for (std::size_t index = 0; index < answered["answers"].Size(); ++index) {
    Json answer = answered["answers"].At(index);
    // Answers are matched to requests by position. One that holds an error is left alone, so a
    // refused request stays refused.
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

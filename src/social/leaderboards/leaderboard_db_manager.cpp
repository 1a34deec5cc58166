/*
 * Reports the player's progress to the backend and fetches the rankings. One answer carries all
 * the lists; TakeAnswer replaces them together and ListsReplaced is raised only after that, so
 * listeners find them complete. Nothing is sent in either direction while the player is signed
 * out.
 */
#include "social/leaderboards/leaderboard_db_manager.h"

#include "core/account/answer_rows.h"
#include "core/player/local_data_manager.h"
#include "platform/base/launch.h"
#include "platform/base/log.h"
#include "platform/outside/backend_client.h"

namespace Quindle {
namespace {

IBackendClient& Client() { return Service<IBackendClient>(); }

template <class Row>
void ReadRows(std::vector<Row>& rows, const Json& entries, std::string_view what) {
  const std::span<const Json> kept = FirstRows(entries, LeaderboardDBManager::ROWS, what);
  rows = std::vector<Row>(kept.begin(), kept.end());
}

// An empty answer leaves the row as it was and doesn't clear it.
void ReadOwnRow(std::optional<LeaderboardUserData>& row, const Json& entries) {
  if (!entries.Items().empty()) row.emplace(entries.At(0));
}

}  // namespace

void LeaderboardDBManager::OnCreate() {
  // A later manager leaves an existing instance in place.
  if (!Instance()) TakeOverInstance();
}

void LeaderboardDBManager::PushScore() {
  if (!Client().IsAuthenticated()) return;
  UserData& player = LocalDataManager::Instance().UserData();
  const int level = player.CurrentMatchThreeLevel();
  // Has to come before the event is built, so that the total sent includes the change. It applies
  // from level 3 on, and only to a player without stars.
  if (player.TotalStars() <= 0 && level > 2) player.AddToTotalStars(level, 0);
  Client().SendDurableEvent("UpdatePlayerScore", Json::Object({{"country", player.PlayerCountry()},
                                                               {"totalStars", player.TotalStars()},
                                                               {"currentLevel", level}}));
}

void LeaderboardDBManager::UpdateLeaderboardData() {
  // The world list also serves as the sign that the rankings are here. A failed answer leaves it
  // empty, so the next call asks again.
  if (!Client().IsAuthenticated() || !worldLbList.empty()) return;
  const auto answered = [this](const BackendResponse& response) {
    m_dataLoaded = true;
    // After an error the old lists stay and no event is raised; only DataLoaded tells that an
    // answer came.
    if (response.HasErrors()) return Log::Warning("The rankings could not be fetched: {}", response.errors.Dump());
    TakeAnswer(response.scriptData);
    ListsReplaced.Raise();
  };
  const std::string& country = LocalDataManager::Instance().UserData().PlayerCountry();
  Client().SendEvent("GetLeaderboards", Json::Object({{"country", country}}), BoundTo(*this, answered));
}

void LeaderboardDBManager::TakeAnswer(const Json& answer) {
  ReadRows(worldLbList, answer["LB_WORLD"], "rows of the world's ranking");
  ReadOwnRow(selfWorldRank, answer["LB_WORLD_SELF"]);
  ReadRows(countryLbList, answer["LB_COUNTRY"], "rows of the country's ranking");
  // The player's own country row is taken only along with a country list, so it can't appear
  // without one.
  if (answer.Has("LB_COUNTRY")) ReadOwnRow(selfCountryRank, answer["LB_COUNTRY_SELF"]);
  ReadRows(fbLbList, answer["LB_SOCIAL"], "rows of the friends' ranking");
  ReadRows(m_clbList, answer["LB_CLAN"], "rows of the clans' ranking");
}

}  // namespace Quindle

/*
 * Fetches the running and the last finished tournament, keeps the running one on the device for
 * offline use, and sends the stars won and the rewards collected to the backend. An answer passes
 * through `TakeAnswer`, which reads both tournaments and ranks their groups. Stars won offline
 * wait in the preferences until a later win finds a connection. The id of the last collected
 * tournament lives in the custom data, so a reward already taken can be recognised.
 */
#include "social/tournament/star_tournament_manager.h"

#include "core/account/answer_rows.h"
#include "core/account/offline_gs_manager.h"
#include "core/player/local_data_manager.h"
#include "core/player/user_data.h"
#include "core/save/custom_data_manager.h"
#include "platform/base/log.h"
#include "platform/data/prefs.h"
#include "platform/outside/backend_client.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

// More than the backend's groups hold (30): a group of more is not one that the popup can show, nor one to keep on the
// device.
constexpr std::size_t MOST_PLAYERS = 100;

// No object means no tournament. The id comes from a field beside the record and replaces any id
// inside it.
std::optional<StarTournamentData> ReadTournament(const Json& record, const Json& id, const Json& group) {
  if (!record.IsObject()) return std::nullopt;
  auto tournament = FromJson<StarTournamentData>(record);
  tournament.TournamentId = id.AsString();
  // Ranks beyond the group win nothing.
  if (tournament.Rewards.size() > MOST_PLAYERS) tournament.Rewards.resize(MOST_PLAYERS);
  if (tournament.PoolRange.size() > MOST_PLAYERS) tournament.PoolRange.resize(MOST_PLAYERS);
  if (group.IsObject()) {
    TournamentGroupData& read = tournament.GroupData.emplace();
    for (const Json& entry : FirstRows(group["Players"], MOST_PLAYERS, "players of a tournament group"))
      read.Players.push_back(FromJson<PlayerEntryData>(entry));
  }
  // Has to follow the reading of the players. It also replaces whatever rank the record brought
  // along.
  tournament.RankGroup(OfflineGSManager::Instance()->UserID());
  return tournament;
}

}  // namespace

bool StarTournamentManager::IsOnline() {
  return OfflineGSManager::IsInternetReachable() && Service<IBackendClient>().IsSignedIn();
}

int StarTournamentManager::CachedStars() const { return Prefs::GetInt(CACHED_STARS); }

void StarTournamentManager::SetCachedStars(int stars) { Prefs::SetInt(CACHED_STARS, stars); }

void StarTournamentManager::GetStarTournamentDetails(std::function<void()> callback) {
  // Offline the callback runs before this method returns, online it runs later, and it runs after
  // an error too. Callers must cope with both orders and with no tournament at all, as the device
  // may hold none.
  if (!IsOnline()) {
    m_currentTournament = StarTournamentData::GenerateFromSave();
    return callback();
  }
  const auto answered = [this, callback = std::move(callback)](const BackendResponse& response) {
    if (response.HasErrors()) {
      Log::Warning("The star tournament could not be fetched: {}", response.errors.Dump());
      m_currentTournament = StarTournamentData::GenerateFromSave();
    } else {
      TakeAnswer(response.scriptData);
    }
    callback();
  };
  Service<IBackendClient>().SendEvent("GetStarTournament", Json::Object(), BoundTo(*this, answered));
}

void StarTournamentManager::TakeAnswer(const Json& answer) {
  // The running tournament comes first: without one, `ClearTorunamentData` clears the finished one
  // too, and would wipe it if that had been read already.
  m_currentTournament =
      ReadTournament(answer["currentTournament"], answer["currentTournamentId"], answer["currentGroup"]);
  if (m_currentTournament) {
    StarTournamentData::SaveLocalCurrentTournament(*m_currentTournament);
  } else {
    ClearTorunamentData();
  }

  // An answer without a finished tournament also drops the one held: another device may have taken its reward, and
  // this one would grant it again.
  m_oldTournamentData = ReadTournament(answer["oldTournament"], answer["oldTournamentId"], answer["oldGroup"]);
  if (!m_oldTournamentData) return;
  // Set before the check below, because a repeated report sends the group's id along.
  m_oldTournamentData->GroupId = answer["oldGroupId"].AsString();
  // The backend has missed the first report.
  if (IsCollected(m_oldTournamentData->TournamentId))
    ReportCollected(m_oldTournamentData->TournamentId, m_oldTournamentData->GroupId);
}

void StarTournamentManager::UpdateTournamentStars(int level, int starsCollected) {
  // Without a running tournament the stars are dropped, not cached.
  if (!m_currentTournament) return;
  // Offline wins of 3 and 5 stars leave 8 in the cache; a win of 2 with a connection then sends
  // 10. The cache is zeroed as they go out, or the next win would send the 8 again.
  const int stars = CachedStars() + starsCollected;
  if (!IsOnline()) return SetCachedStars(stars);
  SetCachedStars(0);
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  Service<IBackendClient>().SendWrite(
      "UpdateStarTournamentScore", Json::Object({{"PlayerName", LocalDataManager::Instance().UserData().PlayerName()},
                                                 {"StarsToAdd", stars},
                                                 {"ClanId", clan ? clan->ClanId() : ""},
                                                 {"ClanName", clan ? clan->ClanName() : ""},
                                                 {"LastLevel", level},
                                                 {"TournamentId", m_currentTournament->TournamentId}}));
}

bool StarTournamentManager::IsCollected(const std::string& tournamentId) const {
  // One id is held, so this knows the latest collected tournament and no earlier one.
  return CustomDataManager::Instance()->GetString(LAST_TOURNAMENT_COLLECTED) == tournamentId;
}

void StarTournamentManager::ReportCollected(const std::string& tournamentId, const std::string& groupId) {
  // Noted before the report goes out: if the backend still lists the tournament later,
  // `TakeAnswer` finds the id here and reports it again.
  CustomDataManager::Instance()->SetString(LAST_TOURNAMENT_COLLECTED, tournamentId);
  Json attributes = Json::Object({{"TournamentId", tournamentId}});
  if (!groupId.empty()) attributes.Set("GroupId", groupId);
  Service<IBackendClient>().SendDurableEvent("StarTournamentRewardCollected", std::move(attributes));
  // Last on purpose: `TakeAnswer` passes references to strings inside the old tournament, which
  // must live until the event has been built.
  ClearOldTournamentData();
}

// Cached stars go too, so that those won in one tournament don't count towards the next.
void StarTournamentManager::ClearTorunamentData() {
  m_currentTournament.reset();
  ClearOldTournamentData();
  Prefs::DeleteKey(CACHED_STARS);
  StarTournamentData::ClearLocalCurrentTournament();
}

}  // namespace Quindle

/*
 * Ranks a tournament's group, looks up rewards by rank, works out the time left and keeps one
 * tournament on the device as JSON under a single key, so that each save replaces the last.
 */
#include "social/tournament/star_tournament_data.h"

#include <algorithm>
#include <list>

#include "core/account/server_time.h"
#include "platform/data/numbers.h"
#include "platform/data/prefs.h"

namespace Quindle {
namespace {

constexpr char LOCAL_KEY[] = "LocalStarCurrentTournament";

}  // namespace

const GenericRewardData* RankReward(const std::vector<GenericRewardData>& rewards, int rank) {
  // With three rewards, rank 3 gives the entry at index 2, while 0 and 4 give null. The pointer
  // leads into the vector and lasts only while that is unchanged.
  return rank >= 1 && rank <= std::ssize(rewards) ? &rewards[rank - 1] : nullptr;
}

const GenericRewardData* StarTournamentData::RewardOf(int rank) const { return RankReward(Rewards, rank); }

DateTime StarTournamentData::EndDateTime() const {
  // A text that is no number counts as 0, the start of 1970, so such a tournament reads as over.
  return DateTime::FromUnixMilliseconds(ParseInt64(EndTime).value_or(0));
}

std::int64_t StarTournamentData::SecondsLeft() const {
  return static_cast<std::int64_t>((EndDateTime() - ServerTime::Instance()->GetServerUTCTime()).TotalSeconds());
}

void StarTournamentData::RankGroup(const std::string& playerId) {
  // Reset first, so a missing group or player leaves 0. Stars 5, 8, 5 with entry numbers 2, 3, 1
  // sort to entries 3, 1, 2, and the player with entry 2 gets rank 3.
  Rank = 0;
  if (!GroupData) return;
  auto& players = GroupData->Players;
  // A list's sort keeps the backend's order among equals.
  std::list<PlayerEntryData> ranking(players.begin(), players.end());
  ranking.sort([](const PlayerEntryData& a, const PlayerEntryData& b) {
    return a.StarCount != b.StarCount ? a.StarCount > b.StarCount : a.EntryNumber < b.EntryNumber;
  });
  players.assign(ranking.begin(), ranking.end());
  const auto own = std::ranges::find(players, playerId, &PlayerEntryData::PlayerId);
  if (own != players.end()) Rank = static_cast<int>(own - players.begin()) + 1;
}

std::optional<StarTournamentData> StarTournamentData::GenerateFromSave() {
  return FromJsonText<StarTournamentData>(Prefs::GetString(LOCAL_KEY));
}

void StarTournamentData::SaveLocalCurrentTournament(const StarTournamentData& data) {
  Prefs::SetString(LOCAL_KEY, ToJsonText(data));
}

void StarTournamentData::ClearLocalCurrentTournament() { Prefs::DeleteKey(LOCAL_KEY); }

}  // namespace Quindle

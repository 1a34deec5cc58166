// One star tournament as the backend tells of it, with the player's group.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/vocabulary/generic_reward_data.h"
#include "platform/time/date_time.h"

namespace Quindle {

struct PlayerEntryData {
  std::string PlayerId{};
  std::string PlayerName{};
  int LastLevel = 0;
  int StarCount = 0;
  std::string ClanId{};
  std::string ClanName{};
  int EntryNumber = 0;  // breaks ties
};
QUINDLE_RECORD(PlayerEntryData, PlayerId, PlayerName, LastLevel, StarCount, ClanId, ClanName, EntryNumber)

struct TournamentGroupData {
  std::vector<PlayerEntryData> Players{};
};
QUINDLE_RECORD(TournamentGroupData, Players)

struct StarTournamentData {
  std::string TournamentId{};
  std::string StartTime{};  // Unix milliseconds
  std::string EndTime{};
  int PoolSize = 0;
  std::vector<int> PoolRange{};
  std::vector<GenericRewardData> Rewards{};        // rank 1 first
  std::optional<TournamentGroupData> GroupData{};  // none until the player has scored
  std::string GroupId{};
  int Rank = 0;  // 0: the player is not in the group

  bool HasPlayers() const { return GroupData && !GroupData->Players.empty(); }
  // Null for a rank that wins nothing.
  const GenericRewardData* RewardOf(int rank) const;
  DateTime EndDateTime() const;
  // On the server's clock.
  std::int64_t SecondsLeft() const;
  // Sorts the group and finds the player's rank in it.
  void RankGroup(const std::string& playerId);

  // The device's copy of the running tournament, for when the backend is out of reach.
  static std::optional<StarTournamentData> GenerateFromSave();
  static void SaveLocalCurrentTournament(const StarTournamentData& data);
  static void ClearLocalCurrentTournament();
};
// Entry k-1 is the reward of rank k. Null for a rank that wins nothing.
const GenericRewardData* RankReward(const std::vector<GenericRewardData>& rewards, int rank);

QUINDLE_RECORD(StarTournamentData, TournamentId, StartTime, EndTime, PoolSize, PoolRange, Rewards, GroupData, GroupId,
               Rank)

}  // namespace Quindle

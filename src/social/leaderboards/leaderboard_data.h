// The rows of the rankings, as the backend sends them. Plain values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/data/json.h"

namespace Quindle {

// A player's row in the world, country and friends' rankings, read out of the JSON entry once,
// when it is built. The constructor takes a single entry, which lets LeaderboardDBManager make a
// whole list straight from a range of entries.
struct LeaderboardUserData {
  explicit LeaderboardUserData(const Json& entry)
      : Rank(entry["rank"].AsInt()),
        GSUserID(entry["userId"].AsString()),
        FacebookId(entry.Has("externalIds") ? entry["externalIds"]["FB"].AsString() : "undefined"),
        UserName(entry["userName"].AsString()),
        TotalStars(entry["totalStars"].AsInt()),
        CurrentLevel(entry["currentLevel"].AsInt()),
        ClanId(entry["clanId"].AsString()),
        ClanName(entry["clanName"].AsString()),
        ClanBadge(entry["clanBadge"].AsString()) {}

  int Rank;
  std::string GSUserID;
  // Holds the word "undefined", not an empty text, if the entry has no externalIds.
  std::string FacebookId;
  std::string UserName;
  int TotalStars;
  int CurrentLevel;
  // All three are empty for a player without a clan.
  std::string ClanId;
  std::string ClanName;
  std::string ClanBadge;
};

// A clan's row, whose keys differ from those of a player's. Score and rank have 64 bits here, so
// code shared with the player rows mustn't narrow them to int: a score above 2147483647 wouldn't
// fit.
class ClanLeaderboardItemInfo {
 public:
  explicit ClanLeaderboardItemInfo(const Json& entry)
      : m_clanId(entry["teamId"].AsString()),
        m_clanName(entry["teamName"].AsString()),
        m_clanBadge(entry["LAST-clanBadge"].AsString()),
        m_score(entry["LAST-score"].AsInt64()),
        m_rank(entry["rank"].AsInt64()) {}

  const std::string& ClanId() const { return m_clanId; }
  const std::string& ClanName() const { return m_clanName; }
  const std::string& ClanBadge() const { return m_clanBadge; }
  std::int64_t Score() const { return m_score; }
  std::int64_t Rank() const { return m_rank; }

 private:
  std::string m_clanId;
  std::string m_clanName;
  std::string m_clanBadge;
  std::int64_t m_score;
  std::int64_t m_rank;
};

}  // namespace Quindle

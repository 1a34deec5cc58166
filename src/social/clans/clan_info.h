// What the backend tells of a clan and of its members. Plain values; nothing in them is saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/enum_names.h"
#include "platform/time/date_time.h"

namespace Quindle {

class Json;

// Joining a closed clan takes an application that its leader accepts. On the wire a type is its name.
enum class eClanType { Open, Close };
QUINDLE_ENUM_NAMES(eClanType, Open, Close)

class ClanMemberInfo {
 public:
  explicit ClanMemberInfo(const Json& data);
  ClanMemberInfo(std::string id, std::string name) : m_id(std::move(id)), m_name(std::move(name)) {}

  const std::string& ID() const { return m_id; }
  const std::string& Name() const { return m_name; }
  int Level() const { return m_level; }
  // Of a lifetime; in the clan chest's ranking, those that were given to the chest.
  std::int64_t TotalStars() const { return m_totalStars; }

  int Rank() const { return m_rank; }
  void SetRank(int rank) { m_rank = rank; }
  bool IsOwner() const { return m_isOwner; }
  void SetIsOwner(bool isOwner) { m_isOwner = isOwner; }
  bool IsOnline() const { return m_isOnline; }
  void SetIsOnline(bool isOnline) { m_isOnline = isOnline; }
  int WeeklyHelp() const { return m_weeklyHelp; }
  void SetWeeklyHelp(int lives) { m_weeklyHelp = lives; }
  // Seconds, as of when the record was built.
  double LastActivityDuration() const { return m_lastActivityDuration; }
  void SetLastActivityDuration(double seconds) { m_lastActivityDuration = seconds; }

 private:
  int m_rank = 0;
  std::string m_id;
  std::string m_name;
  int m_level = 1;
  std::int64_t m_totalStars = 0;
  bool m_isOwner = false;
  bool m_isOnline = false;
  int m_weeklyHelp = 0;
  double m_lastActivityDuration = 0;
};

class ClanInfo {
 public:
  ClanInfo() = default;
  // A stub for CLAN_INFO_POPUP, which fetches the rest.
  ClanInfo(std::string id, std::string name) : m_clanId(std::move(id)), m_clanName(std::move(name)) {}
  explicit ClanInfo(const Json& teamData);

  const std::string& ClanId() const { return m_clanId; }
  const std::string& ClanName() const { return m_clanName; }
  const std::string& ClanBadge() const { return m_clanBadge; }
  int MemberCount() const { return m_memberCount; }
  int Score() const { return m_score; }
  const std::string& OwnerId() const { return m_ownerId; }
  // In ranking order; empty in the records of a search.
  const std::vector<ClanMemberInfo>& Members() const { return m_members; }

  const std::string& ClanDesc() const { return m_clanDesc; }
  void SetClanDesc(std::string description) { m_clanDesc = std::move(description); }
  eClanType ClanType() const { return m_clanType; }
  void SetClanType(eClanType type) { m_clanType = type; }
  int RequiredLevel() const { return m_requiredLevel; }
  void SetRequiredLevel(int level) { m_requiredLevel = level; }
  // The player's own last request, on the server's clock.
  DateTime LastAskLivesTime() const { return m_lastAskLivesTime; }
  void SetLastAskLivesTime(DateTime utc) { m_lastAskLivesTime = utc; }
  int WeeklyHelp() const { return m_weeklyHelp; }
  void SetWeeklyHelp(int lives) { m_weeklyHelp = lives; }

 private:
  std::string m_clanId;
  std::string m_clanName;
  std::string m_clanBadge;
  std::string m_clanDesc;
  eClanType m_clanType = eClanType::Open;
  int m_requiredLevel = 0;
  int m_memberCount = 0;
  int m_score = 0;
  std::string m_ownerId;
  std::vector<ClanMemberInfo> m_members;
  DateTime m_lastAskLivesTime;
  int m_weeklyHelp = 0;
};

}  // namespace Quindle

// One week's clan chest, as the backend last told of it or as the save store remembers it. A plain value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vocabulary/generic_reward_data.h"
#include "social/clans/clan_info.h"

namespace Quindle {

class ClanChestRewardItem {
 public:
  ClanChestRewardItem() = default;
  ClanChestRewardItem(std::string type, int quantity) : m_rewardType(std::move(type)), m_quantity(quantity) {}

  // "Coin", or the name of a booster.
  const std::string& RewardType() const { return m_rewardType; }
  int Quantity() const { return m_quantity; }

 private:
  std::string m_rewardType;
  int m_quantity = 0;
};

class ClanChestEventInfo {
 public:
  // Save keys: the event that the waiting stars were won for, and their number.
  static constexpr const char* EVENT_ID_KEY = "ClanChestEventID";
  static constexpr const char* OFFLINE_STARS_KEY = "StarsCollectedOffline";
  static constexpr const char* HIDE_KEY = "HideClanChest";

  // An event that does not run.
  ClanChestEventInfo() = default;
  explicit ClanChestEventInfo(const Json& scriptData);
  // The end, the week and the clan of the last event that was saved; no event id, stars, rewards or members.
  static ClanChestEventInfo Offline();
  // Stars that were waiting for an earlier event are forgotten.
  void Save() const;

  // Refreshes TimeLeft. Once it has been false it stays so.
  bool IsEventRunning();
  bool IsTargetAchieved() const { return m_targetStars > 0 && m_currentStars >= m_targetStars; }
  // Items that this game does not know are left out.
  GenericRewardData Reward() const;

  DateTime EventEndDateTime() const { return m_eventEndDT; }
  std::int64_t TimeLeft() const { return m_timeLeft; }
  const std::string& EventWeekId() const { return m_eventWeekId; }
  const std::string& EventId() const { return m_eventId; }
  const std::string& ClanId() const { return m_clanId; }
  const std::string& ClanName() const { return m_clanName; }
  int CurrentStars() const { return m_currentStars; }
  int TargetStars() const { return m_targetStars; }
  const std::vector<ClanChestRewardItem>& RewardList() const { return m_rewardList; }
  // The best giver first.
  const std::vector<ClanMemberInfo>& Members() const { return m_members; }

  bool IsRewardCollected() const { return m_isRewardCollected; }
  // True is saved for the week, and false does not take that back.
  void SetIsRewardCollected(bool collected);
  bool HideIcon() const { return m_hideIcon; }
  void SetHideIcon(bool hide) { m_hideIcon = hide; }

 private:
  bool m_isEventRunning = false;
  DateTime m_eventEndDT;
  std::string m_eventWeekId;
  std::string m_eventId;
  std::string m_clanId;
  std::string m_clanName;
  int m_currentStars = 0;
  int m_targetStars = 0;
  std::vector<ClanChestRewardItem> m_rewardList;
  std::vector<ClanMemberInfo> m_members;
  bool m_isRewardCollected = false;
  bool m_hideIcon = false;
  std::int64_t m_timeLeft = 0;
};

}  // namespace Quindle

/*
 * Turns the backend's answer into a clan chest record, ranks the members, and keeps a few fields
 * in the save store for when no answer can be had. The constructor reads an answer, Save writes
 * the event's identity and end, and Offline rebuilds a smaller record from the store. The
 * collected mark has a save key of its own, written by SetIsRewardCollected and read by the
 * constructor.
 */
#include "social/clan_chest/clan_chest_event_info.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/account/answer_rows.h"
#include "core/account/server_time.h"
#include "core/save/custom_data_manager.h"
#include "core/save/stored.h"
#include "platform/base/log.h"
#include "platform/outside/clan_protocol.h"

namespace Quindle {
namespace {

constexpr const char* END_KEY = "ClanChestEventEndDT";
constexpr const char* WEEK_KEY = "ClanChestWeekID";
constexpr const char* CLAN_ID_KEY = "ClanID";
constexpr const char* CLAN_NAME_KEY = "ClanName";
constexpr const char* COLLECTED_WEEK_KEY = "ClanChestRewardCollectedWeekId";
constexpr int REWARD_COUNT = 3;

CustomDataManager& Store() { return *CustomDataManager::Instance(); }

// The givers may include members who have left; only the clan's own are ranked, and a clan has no more than 50.
std::vector<ClanMemberInfo> RankMembers(const Json& members, const Json& givers) {
  std::vector<ClanMemberInfo> waiting;
  for (const Json& member : FirstRows(members, ClanRules::MAX_MEMBER_COUNT, "members of the clan chest"))
    waiting.emplace_back(member["id"].AsString(), member["displayName"].AsString());

  // The givers' order sets the ranks, and members who are not among them follow in their own
  // order. With members A, B, C and givers C, X, A the result is C 1, A 2, B 3. Taking each match
  // out of waiting also keeps a giver listed twice from being ranked twice.
  std::vector<ClanMemberInfo> ranked;
  for (const Json& entry : givers.Items()) {
    if (waiting.empty()) break;
    const std::string id = entry["userId"].AsString();
    if (std::erase_if(waiting, [&](const ClanMemberInfo& member) { return member.ID() == id; }) > 0)
      ranked.emplace_back(entry);
  }
  ranked.insert(ranked.end(), waiting.begin(), waiting.end());
  for (int rank = 1; ClanMemberInfo & member : ranked) member.SetRank(rank++);
  return ranked;
}

}  // namespace

ClanChestEventInfo::ClanChestEventInfo(const Json& scriptData) {
  const Json& event = scriptData["eventData"];
  m_isEventRunning = event["runningStatus"].AsBool();
  m_eventEndDT = DateTime::FromUnixMilliseconds(event["endDT"].AsInt64());
  m_eventWeekId = event["weekId"].AsString();
  m_eventId = event["eventId"].AsString();
  m_clanId = event["clanId"].AsString();
  m_clanName = event["clanName"].AsString();
  m_currentStars = event["currentStars"].AsInt();
  m_targetStars = event["targetStars"].AsInt();
  if (const Json* rewards = event.Find("rewards")) {
    for (int n = 1; n <= REWARD_COUNT; ++n) {
      m_rewardList.emplace_back((*rewards)[fmt::format("reward{}_id", n)].AsString(),
                                (*rewards)[fmt::format("reward{}_qty", n)].AsInt());
    }
  }
  m_members = RankMembers(event["members"], scriptData["eventLB"]);
  // Either source is enough, so a chest marked on this device counts as collected even if the
  // answer does not say so. A record without a week is not collected, as it could otherwise equal
  // an empty saved week.
  m_isRewardCollected = !m_eventWeekId.empty() && (event["clanChestRewardCollectedWeekId"] == m_eventWeekId ||
                                                   Store().GetString(COLLECTED_WEEK_KEY) == m_eventWeekId);
  m_hideIcon = event["hideClanChest"].AsBool();
}

ClanChestEventInfo ClanChestEventInfo::Offline() {
  ClanChestEventInfo info;
  info.m_eventWeekId = Store().GetString(WEEK_KEY);
  info.m_clanId = Store().GetString(CLAN_ID_KEY);
  info.m_clanName = Store().GetString(CLAN_NAME_KEY);
  // A saved end counts as running here even if it has passed; IsEventRunning settles that against
  // the server's time.
  info.m_isEventRunning = !Store().GetString(END_KEY).empty();
  if (info.m_isEventRunning) info.m_eventEndDT = DateTime::FromTicks(Stored<std::int64_t>(END_KEY).Get());
  info.m_hideIcon = Stored<int>(HIDE_KEY).Get() != 0;
  return info;
}

void ClanChestEventInfo::Save() const {
  // Has to come before EVENT_ID_KEY is overwritten, since afterwards the ids would match and old
  // stars would pass to the new event.
  if (Store().GetString(EVENT_ID_KEY) != m_eventId) Store().SetInt(OFFLINE_STARS_KEY, 0);
  Store().SetLong(END_KEY, m_eventEndDT.Ticks());
  Store().SetString(WEEK_KEY, m_eventWeekId);
  Store().SetString(EVENT_ID_KEY, m_eventId);
  Store().SetString(CLAN_ID_KEY, m_clanId);
  Store().SetString(CLAN_NAME_KEY, m_clanName);
}

bool ClanChestEventInfo::IsEventRunning() {
  if (!m_isEventRunning) return false;
  // The cast drops fractions, so with 0.8 s left the time is 0 and the event is over.
  m_timeLeft = static_cast<std::int64_t>((m_eventEndDT - ServerTime::Instance()->GetServerUTCTime()).TotalSeconds());
  m_isEventRunning = m_timeLeft > 0;
  return m_isEventRunning;
}

GenericRewardData ClanChestEventInfo::Reward() const {
  GenericRewardData reward;
  for (const ClanChestRewardItem& item : m_rewardList) {
    const auto booster = ParseEnum<BoostType>(item.RewardType());
    if (item.RewardType() == "Coin") {
      // Coins are set, not added up: of two coin items the later one counts, while each known
      // booster gets an entry of its own.
      reward.CoinReward = item.Quantity();
    } else if (booster && booster != BoostType::None) {
      reward.Boosters.push_back({*booster, item.Quantity()});
    } else {
      Log::Warning("The clan chest holds an unknown reward: \"{}\"", item.RewardType());
    }
  }
  return reward;
}

void ClanChestEventInfo::SetIsRewardCollected(bool collected) {
  m_isRewardCollected = collected;
  if (collected) Store().SetString(COLLECTED_WEEK_KEY, m_eventWeekId);
}

}  // namespace Quindle

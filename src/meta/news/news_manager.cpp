/*
 * Turns the backend's records into topics and grants their rewards to the player. The LoadData
 * that takes a callback sends the request, and its answer goes through the other LoadData, which
 * replaces the list and lets NewsTopic::From reject unusable records. Whether a topic was
 * collected is not kept in the topic but in the save store, so it outlasts a replaced list, and
 * Collect can be const.
 */
#include "meta/news/news_manager.h"

#include "core/account/answer_rows.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/analytics/reward_parameters.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/util/name_aliases.h"
#include "core/util/utility.h"
#include "platform/base/launch.h"
#include "platform/outside/backend_client.h"

namespace Quindle {
namespace {

constexpr char COINS[] = "Gems";
constexpr int REWARD_SLOTS = 4;
// What the inbox can show: the backend sends a few announcements, each of a few paragraphs and pictures.
constexpr std::size_t MOST_TOPICS = 20;
constexpr std::size_t MOST_ITEMS = 20;

// Tries the exact patterns first and the general parser last. A time of 1:05:00 PM fits the first
// pattern, 13:05:00 the second, and a bare date the third.
std::optional<DateTime> ParseCreatedOn(const std::string& text) {
  for (const char* pattern : {"M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm:ss", "M/d/yyyy"}) {
    if (const auto moment = DateTime::ParseExact(text, pattern)) return moment;
  }
  return DateTime::Parse(text);
}

}  // namespace

std::optional<NewsTopic> NewsTopic::From(const Json& data) {
  const auto createdOn = ParseCreatedOn(data["created_on"].AsString());
  if (!createdOn || data["topic_id"].AsString().empty()) return std::nullopt;
  NewsTopic topic{data["topic_id"].AsString(), data["topic_title"].AsString(), data["topic_subtitle"].AsString(),
                  *createdOn};

  // Slots count from 1, so the keys run from reward1_id to reward4_id. An empty slot is passed
  // over and the later ones are still read.
  for (int slot = 1; slot <= REWARD_SLOTS; ++slot) {
    const NewsRewardItem reward{data[fmt::format("reward{}_id", slot)].AsString(),
                                data[fmt::format("reward{}_quantity", slot)].AsInt()};
    // Because unknown names stop here, Reward and Collect can treat whatever is not coins as a
    // booster without checking again.
    if (reward.Quantity > 0 && (reward.RewardType == COINS || Util::FindBoostType(reward.RewardType)))
      topic.RewardList.push_back(reward);
  }
  for (const Json& element : FirstRows(data["contents"], MOST_ITEMS, "parts of a news topic")) {
    // An unknown category drops this element alone; the topic stays.
    const auto category = ParseEnum<eNewsItemCategory>(element["category"].AsString());
    if (category) topic.ItemList.push_back({element["text_id"].AsString(), *category, element["text"].AsString()});
  }
  return topic;
}

// Only the key's presence counts, not the value stored under it.
bool NewsTopic::IsCollected() const { return CustomDataManager::Instance()->HasKey(TopicID); }

GenericRewardData NewsTopic::Reward() const {
  GenericRewardData reward;
  for (const auto& [type, quantity] : RewardList) {
    if (type == COINS) {
      // Added in 64 bits and capped, since several coin slots could overflow an int: 2,000,000,000
      // plus 500,000,000 gives 2,147,483,647.
      reward.CoinReward = static_cast<int>(std::min<std::int64_t>(std::int64_t{reward.CoinReward} + quantity, INT_MAX));
    } else {
      // Boosters are not merged: two slots of the same type stay two entries.
      reward.Boosters.push_back({Util::GetBoostTypeFromStr(type), quantity});
    }
  }
  return reward;
}

void NewsTopic::Collect() const {
  if (!HasRewardToCollect()) return;
  UserData& player = LocalDataManager::Instance().UserData();
  // The event names the last coin reward of the topic, and every booster reward in its own pair of parameters.
  int coinsEarned = 0;
  GenericRewardData listed;
  for (const auto& [type, quantity] : RewardList) {
    if (type == COINS) {
      player.AddCoins(quantity, true, false);
      coinsEarned = quantity;
    } else {
      const BoostType booster = Util::GetBoostTypeFromStr(type);
      player.AddBooster(booster, quantity, false);
      listed.Boosters.push_back({booster, quantity});
    }
  }
  // Set after the grants and before the sync. From here on HasRewardToCollect is false, so a
  // second call grants nothing.
  CustomDataManager::Instance()->SetInt(TopicID, 1);
  // One sync, so that the grant and the mark reach the backend together.
  player.AddCoins(0, false, true);

  AnalyticsParameters parameters{{"gems_earned", coinsEarned}};
  AppendBoosterParameters(parameters, listed);
  CustomAnalyticsEvent::LogEvent("news_reward", parameters);
}

NewsManager& NewsManager::Instance() { return PerLaunch<NewsManager>(); }

int NewsManager::NewsItemCountWithRewardToCollect() const {
  return static_cast<int>(std::ranges::count_if(m_topicList, &NewsTopic::HasRewardToCollect));
}

// References into TopicList() do not survive this call; whoever needs a topic for longer must copy
// it.
void NewsManager::LoadData(const Json& records) {
  m_topicList.clear();
  for (const Json& record : FirstRows(records, MOST_TOPICS, "news topics")) {
    if (auto topic = NewsTopic::From(record["jsonData"])) {
      m_topicList.push_back(std::move(*topic));
    } else {
      Log::Warning("A news topic without an id or a date was skipped");
    }
  }
}

void NewsManager::LoadData(std::function<void()> callback) {
  IBackendClient& backend = Service<IBackendClient>();
  // Without a connection or a sign-in the old list is kept, and the callback still runs.
  if (!Utility::CheckInternet() || !backend.IsSignedIn()) return callback();
  // Emptied before the request leaves, so TopicList() has no topics until the answer comes.
  m_topicList.clear();
  backend.SendEvent("GetNewsAndAnnouncements", Json::Object({{"platform", "android"}}),
                    [callback = std::move(callback)](const BackendResponse& response) {
                      if (response.HasErrors()) Log::Warning("{}", response.errors.Dump());
                      // Instance() is asked again instead of capturing this, so the answer lands
                      // in the manager that is current when it arrives.
                      Instance().LoadData(response.scriptData["result"]);
                      callback();
                    });
}

}  // namespace Quindle

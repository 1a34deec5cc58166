// The backend's news, replaced at every sign-in. A topic's reward is collected once for each account: the mark is the
// topic's id as a key of the save store.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/vocabulary/generic_reward_data.h"
#include "platform/base/ref.h"
#include "platform/time/date_time.h"

namespace Quindle {

enum class eNewsItemCategory { heading, paragraph, imageURL };
QUINDLE_ENUM_NAMES(eNewsItemCategory, heading, paragraph, imageURL)

struct NewsItem {
  std::string ID;
  eNewsItemCategory Category;
  // The text, or a picture's address.
  std::string ItemValue;
};

struct NewsRewardItem {
  // "Gems", or the name of a booster.
  std::string RewardType;
  int Quantity;
};

struct NewsTopic {
  // None without an id or a readable date. A reward or an element that makes no sense is left out.
  static std::optional<NewsTopic> From(const Json& data);

  bool IsCollected() const;
  bool HasRewardToCollect() const { return !RewardList.empty() && !IsCollected(); }
  GenericRewardData Reward() const;
  // Grants the rewards, unless they have been collected.
  void Collect() const;

  std::string TopicID;
  std::string TopicTitle;
  std::string TopicSubTitle;
  DateTime CreatedOn;
  std::vector<NewsRewardItem> RewardList;
  std::vector<NewsItem> ItemList;
};

class NewsManager : public Object {
 public:
  static NewsManager& Instance();

  const std::vector<NewsTopic>& TopicList() const { return m_topicList; }
  int NewsItemCountWithRewardToCollect() const;

  void LoadData(const Json& records);
  // Asks the backend. The callback always runs, at once when there is no connection.
  void LoadData(std::function<void()> callback);

 private:
  std::vector<NewsTopic> m_topicList;
};

}  // namespace Quindle

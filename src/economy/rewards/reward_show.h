// What the reward popups share: items that come out onto a layout, and later fly to the top bar and the home page.
// It only shows; granting is its popup's business.
#pragma once

#include <functional>
#include <vector>

#include "economy/rewards/reward_items.h"
#include "platform/kit/place.h"
#include "platform/scene/node.h"

namespace Quindle {

class RewardShow : public Component {
 public:
  void SetItems(std::vector<RewardItem> items) { rewardValue = std::move(items); }
  // Brings the items out one by one. A second call does nothing.
  void Reveal();
  // Clears the backdrop, sends every item to its place, and calls back when the last has landed. A second call does
  // nothing.
  void Collect(std::function<void()> done);
  // A quick flight between two world positions, which counts as an item's arrival.
  void CollectItem(Node& obj, Vec2 start, Vec2 end);
  void RewardCollected() { ++rewardCollectionDone; }

  // None: there is no backdrop to clear.
  Ref<Node> darkLayerImg;
  // None: the items appear in their places.
  Ref<Node> spawnPoint;
  float timeToReachPanel = 0.35f;
  float waitTime = 0.16f;
  float waitTimeBetweenItems = 0.1f;

 private:
  friend RewardShow& AddRewardShow(Node& parent, const Kit::Place& place);

  Routine RevealItems();
  Routine CollectItems(std::function<void()> done);
  void SendHome(const RewardItem& item, Node& panel);

  Ref<Node> rewardParent;
  std::function<void(Node& root, const RewardItem& item)> m_itemLayout;
  std::vector<RewardItem> rewardValue;
  int rewardCollectionDone = 0;
  RoutineHandle m_reveal;
  bool m_revealed = false;
  bool m_collected = false;
};

// The items come to rest round the middle of `place`, three to a row.
RewardShow& AddRewardShow(Node& parent, const Kit::Place& place);

}  // namespace Quindle

// STARS_COLLECTION: replays a won level's stars, chest progress and coins on the home page. It grants nothing: the
// level has. Data: [stars], or none for those of the hand-over.
#pragma once

#include "economy/rewards/reward_popup.h"
#include "economy/rewards/reward_show.h"

namespace Quindle {

class HomeScreen;

// A chest's progress as it is on display.
struct ChestProgress {
  // Works back from the saved state to the one before `earned` were added.
  static ChestProgress Before(int earned, int saved, int stacked, int goal);
  void Add();

  int count = 0;
  int stacked = 0;
  int goal = 0;
};

class StarCollectionNew : public RewardPopup {
 public:
  void InitData() override;
  int StarsEarned() const { return starEarned; }

  // The events of the star clips. Stars count from 1.
  void RewardInit() { show->Reveal(); }
  void StarCollected(int starNum);
  void LevelCollected();
  void GiftBoxShakeSFX();
  void GiftBoxShakeOpen();
  void UpdateDisplayStars();
  void UpdateDisplayLevel();
  void InitCoinsAndItemsCollection();
  void OnExitComplete();

  Ref<Node> baseObject;
  Ref<RewardShow> show;

 private:
  void UpdateStarBox();
  void UpdateLevelChest();

  int starEarned = 0;
  Ref<HomeScreen> homeScreenRef;
  ChestProgress m_starBox;
  ChestProgress m_levelChest;
};

void StarCollectionLayout(Node& root);

}  // namespace Quindle

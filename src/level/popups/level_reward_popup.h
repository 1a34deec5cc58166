// "MetaRewardPopup", the screen of a won level. InitRewards grants all that the win earns before anything plays, so
// leaving early loses nothing. It is no BasePopup: it ends with the scene.
#pragma once

#include <optional>

#include "core/vocabulary/generic_reward_data.h"
#include "platform/scene/node.h"

namespace Quindle {

class Text;

class LevelRewardPopup : public Component {
 public:
  void InitRewards();

  // The events of its clips.
  void HideRelevantStars();
  void PlayStarSfx(int starNum);
  void ExitComplete();
  void SkipFuncSetActive(bool active);

  void OnSkipBtn();
  void OnCollectButton();
  void OnLike() { Rate(1); }
  void OnDislike() { Rate(0); }

  void OnUpdate() override;

  Ref<Text> title;
  Ref<Text> scoreText;
  // The coin reward line is made from its template under rewardParent, where the first child of objlayoutRef has been
  // placed by the layout.
  Layout coinRewardLine;
  Ref<Node> rewardParent;
  Ref<Node> objlayoutRef;
  // Its children are the three earned stars.
  Ref<Node> starsPanel;
  Ref<Node> skipButton;
  Ref<Node> skipText;
  Ref<Node> likeButton;
  Ref<Node> dislikeButton;

 private:
  Routine ShowRewards();
  void Rewards();
  void StartRewardAnim();
  void Rate(int rating);

  int starsCollected = 0;
  int coinsCollected = 0;
  int suppliesCollected = 0;
  // Handed to the home screen as the level's reward; set by the scene, if at all.
  std::optional<GenericRewardData> rewardData;
  bool m_leaving = false;
};

LevelRewardPopup& LevelRewardPopupLayout(Node& root);

}  // namespace Quindle

// The power rush on the home page: the tier's badge on the play button, and the event's button with its time left.
#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace Quindle {

class Text;

// The star collection hides the play button, and so the badge; a tier that was won plays its change when it is back.
class PowerRushIcon : public Component {
 public:
  struct TierChange {
    int from;
    int to;
  };

  void UpdateTierPanel();
  void EnableTierImage(int tier);
  void InitAnim(TierChange change);
  void OpenTierChangePopup();

  // The clips' events.
  void ChangeSpriteToNewTier() { EnableTierImage(currTier); }
  void PlayThunderSound();

  void OnEnable() override;

  // Its children are the badges of the three tiers.
  Ref<Node> tierImage;

 private:
  std::optional<TierChange> animScheduleData;
  int oldTier = 0;
  int currTier = 0;
};

class PowerRushEventPanel : public Component {
 public:
  void EventsDataUpdate();
  void OnPowerRushClick();

  void OnStart() override;

  Ref<Node> button;
  Ref<Text> eventText;
};

PowerRushIcon& AddPowerRushBadge(Node& playButton);
void AddPowerRushButton(Node& column);

}  // namespace Quindle

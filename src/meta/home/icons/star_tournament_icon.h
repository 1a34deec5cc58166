// The home page's icon of the star tournament, with the player's rank and the time left. It also asks for the
// tournament's popups on arrival.
#pragma once

#include "platform/scene/component.h"

namespace Quindle {

class CountDownTimer;
class Text;

class StarTournamentIcon : public Component {
 public:
  // The introduction opens by itself only at `gameLaunch`.
  void UpdateStartTournamentDetails(bool gameLaunch);
  void StarTournamentTimeup();
  void OnStarTournamentIcon();

  void OnEnable() override;

  Ref<Node> starTournamentEventIcon;
  // Its parent is hidden while the player has no rank.
  Ref<Text> starTournamentEventRank;
  Ref<CountDownTimer> starTournamentTimer;

 private:
  void ShowDetails(bool gameLaunch);
  void CountDown();
};

StarTournamentIcon& AddStarTournamentIcon(Node& column);

}  // namespace Quindle

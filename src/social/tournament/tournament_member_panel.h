// One player's row in a star tournament's ranking.
#pragma once

#include <functional>

#include "platform/kit/indicators.h"
#include "platform/scene/component.h"
#include "social/tournament/star_tournament_data.h"

namespace Quindle {

class ContextButton;

class TournamentMemberPanel : public Component {
 public:
  // Without a context button the row does not answer taps. The callback runs before the clan is shown.
  void FillDetail(const PlayerEntryData& player, int rank, const GenericRewardData* rewardData,
                  Ref<ContextButton> clanButton, std::function<void()> clanBttnCb);
  void ViewClanDelegate();

  Ref<Image> panelBg;
  Sprite highlighted;
  Ref<Text> rankTxt;
  Ref<Text> nameTxt;
  Ref<Text> starsTxt;
  Ref<Node> goldBadge;
  Ref<Node> silverBadge;
  Ref<Node> bronzeBadge;
  Kit::TileParts rewardPanel;

 private:
  std::string clanId;
  std::string clanName;
  Ref<ContextButton> viewClanButton;
  std::function<void()> viewClanButtonCallback;
};

void TournamentMemberLayout(Node& root);

// Shows the prize's coins, or else its first booster. With neither, the tile is hidden.
void ShowPrize(const Kit::TileParts& tile, const GenericRewardData* prize);

}  // namespace Quindle

/*
 * Builds the coin popup and hands it the three parts it uses later: the value and heading start
 * without text for InitData to fill, and the coin picture is where the flight to the top bar
 * starts.
 */
#include "economy/rewards/generic_coin_reward_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {

void CoinRewardLayout(Node& root) {
  auto& popup = root.Stretch().Add<GenericCoinRewardPopup>();
  Kit::Dim(root, "Dim", 0.45f);
  const Ref<Node> prize = Kit::Group(root, "Prize", {.size = {900, 900}});
  Kit::Rays(prize, "Rays", {.size = {900, 900}});
  popup.coinObject = Kit::Picture(prize, "Coins", "kit/coins", {.size = {280, 280}})->GetNode();
  popup.coinsValue =
      Kit::Number(prize, "Value", {.at = {0, -200}, .size = {600, 150}}, {}, {.size = 130, .color = Kit::SUNSHINE});
  popup.headingTxt = Kit::Title(prize, "Heading", {.at = {0, 260}, .size = {900, 130}}, {}, {.size = 100});
  Kit::PopIn(prize);
}

}  // namespace Quindle

/*
 * Turns a reward into a row of icons with counts, and plays the show that follows a purchase.
 * FillPackContents orders and sizes the items for the given width; ShowCollectFeedback works on
 * the finished row and the top bar, and copes with either being absent.
 */
#include "economy/store/pack_contents.h"

#include "core/sound/sound_base.h"
#include "core/util/utility.h"
#include "economy/rewards/reward_items.h"
#include "economy/top_bar/top_hud_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"

namespace Quindle {

Node& AddPackContents(Node& parent, const GenericRewardData& reward, int pile, float width) {
  Node& row = Kit::Row(parent, "RewardPanel", {.at = {0, 4}}, 0)->GetNode();
  FillPackContents(row, reward, pile, width);
  return row;
}

void FillPackContents(Node& row, const GenericRewardData& reward, int pile, float width) {
  constexpr float COINS_WIDTH = 250;
  std::vector<RewardItem> items = ItemsOf(reward);
  // A pack spells its time of infinite lives out in hours and minutes, where a chest rounds it to the largest unit;
  // and it comes before the boosters.
  for (RewardItem& item : items) {
    if (item.kind == RewardItem::Kind::InfiniteLives) item.text = Utility::FormatTime(item.amount);
  }
  const auto lives = std::ranges::find(items, RewardItem::Kind::InfiniteLives, &RewardItem::kind);
  const auto boosters = std::ranges::find(items, RewardItem::Kind::Boosters, &RewardItem::kind);
  // Moves the lives in front of the first booster and keeps the boosters' order: coins, A, B,
  // lives becomes coins, lives, A, B. Nothing moves when there are no lives.
  if (boosters < lives && lives != items.end()) std::rotate(boosters, lives, lives + 1);
  // Coins take 250 and the other items share the rest, up to 160 apiece. At width 920, four items
  // give 670 / 3 = 223, cut to 160; six give 670 / 5 = 134. The inner max avoids a division by
  // zero for coins alone.
  const float tile = std::min((width - COINS_WIDTH) / std::max<float>(items.size() - 1, 1), 160.f);
  for (const RewardItem& item : items) {
    const bool coins = item.kind == RewardItem::Kind::Coins;
    Kit::IconCount(row, "Item", "", {.size = coins ? Vec2(COINS_WIDTH, 210) : Vec2(tile)}, Kit::Literal(item.text))
        .icon->SetSprite(coins ? Sprite::Named(fmt::format("economy/coins_{}", std::min(pile, 4))) : item.picture);
  }
}

void ShowCollectFeedback(const Ref<Node>& rewardPanel, int coins) {
  TopHudManager* bar = TopHudManager::Instance();
  if (!rewardPanel || !rewardPanel->ActiveInHierarchy()) return bar ? bar->UpdateGems() : void();
  if (bar) bar->PlayCoinsAnimation(*rewardPanel, {}, coins);
  SoundBase::PlayOneShot(SoundBase::Clips().cardsCollected);
  // The animation plays on a copy, so the row itself stays intact; the copy destroys itself at 0.7
  // seconds, when its alpha reaches 0.
  Node& copy = rewardPanel->CopyLooks(rewardPanel->Parent()).SetSorting(Layer::TopPopups, 90);
  copy.Add<ClipPlayer>(Clip("CollectFadeAnim")
                           .Scale("", {{0, 1}, {0.7f, 1.4f}})
                           .Alpha("", {{0.2f, 1}, {0.7f, 0}})
                           .Event(0.7f, [](Node& node) { node.Destroy(); }));
}

}  // namespace Quindle

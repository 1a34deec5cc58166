/*
 * Brings a reward's items out one by one and later flies them home, as two routines. Collect waits
 * for the reveal to finish, clears the backdrop, and sends each panel off through SendHome. Each
 * landing raises rewardCollectionDone, and when that reaches the number of items the caller's
 * callback runs. SetItems must come before Reveal, and the list must not change afterwards.
 */
#include "economy/rewards/reward_show.h"

#include "core/shell/shell_roles.h"
#include "core/sound/sound_base.h"
#include "core/util/paths.h"
#include "economy/lives/lives_manager.h"
#include "economy/top_bar/top_hud_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

constexpr float FADE_SECONDS = 0.1f;
constexpr int ITEMS_IN_A_ROW = 3;
constexpr Vec2 ITEM_SPACING{290, 300};

// Rows are filled from the top, and each is centred.
Vec2 RestingPlace(int index, int count) {
  // With 5 items there are 2 rows, the second with 2 items: index 3 rests at (-145, -150) and
  // index 4 at (145, -150).
  const int row = index / ITEMS_IN_A_ROW, rows = (count - 1) / ITEMS_IN_A_ROW + 1;
  const int inRow = std::min(count - row * ITEMS_IN_A_ROW, ITEMS_IN_A_ROW);
  return Vec2(index % ITEMS_IN_A_ROW - (inRow - 1) / 2.f, (rows - 1) / 2.f - row) * ITEM_SPACING;
}

}  // namespace

void RewardShow::Reveal() {
  if (!std::exchange(m_revealed, true)) m_reveal = StartRoutine(RevealItems());
}

Routine RewardShow::RevealItems() {
  const int count = static_cast<int>(rewardValue.size());
  for (int i = 0; i < count; ++i) {
    Node& panel = Instantiate("RewardItem", [&](Node& root) { m_itemLayout(root, rewardValue[i]); }, rewardParent);
    panel.SetLocalPosition(RestingPlace(i, count)).SetLocalScale(0);
    Tween::Scale(panel, 1, timeToReachPanel).SetEase(Ease::OutBack);
    if (spawnPoint) {
      // Reads the resting place as the target before the panel is moved to the spawn point; the
      // other way round it would fly nowhere.
      Tween::MoveLocal(panel, panel.LocalPosition(), timeToReachPanel).SetEase(Ease::OutCubic);
      panel.SetPosition(spawnPoint->Position());
    }
    co_await RealSeconds{waitTime};
  }
}

void RewardShow::Collect(std::function<void()> done) {
  if (!std::exchange(m_collected, true)) StartRoutine(CollectItems(std::move(done)));
}

Routine RewardShow::CollectItems(std::function<void()> done) {
  // Starts the reveal if nothing has yet, so that m_reveal is a started routine to wait for.
  Reveal();
  co_await m_reveal;
  if (darkLayerImg) {
    Tween::Alpha(*darkLayerImg, 0, FADE_SECONDS);
    co_await RealSeconds{FADE_SECONDS};
  }
  const int count = static_cast<int>(rewardValue.size());
  for (int i = 0; i < count; ++i) {
    // Child i shows item i, because RevealItems adds the panels in order.
    Node& panel = rewardParent->Child(i);
    SendHome(rewardValue[i], panel);
    Tween::Scale(panel, 0, 0.25f)
        .SetEase(Ease::InBack)
        .SetDelay(rewardValue[i].kind == RewardItem::Kind::Coins ? 0.5f : 0);
    co_await RealSeconds{waitTimeBetweenItems};
  }
  // A reward without items passes here, as 0 has already reached 0.
  co_await Until{[this, count] { return rewardCollectionDone >= count; }};
  done();
}

void RewardShow::SendHome(const RewardItem& item, Node& panel) {
  const Ref<TopHudManager> bar = TopHudManager::Instance();
  const auto& home = Role<IHomePage>::Get();
  const bool lives = item.kind == RewardItem::Kind::InfiniteLives;
  const std::function<void()> landed = BoundTo(*this, [this, bar, lives] {
    RewardCollected();
    if (!lives) return;
    LivesManager::Init().AddInfinityLives();
    if (bar) bar->LivesPanel().Get<ClipPlayer>()->Play("GoldPanelAnimation");
  });
  // With nowhere to fly, the item counts as landed at once, or Collect would wait for ever.
  // Infinite lives are still started.
  if (!bar || !home) return landed();

  if (item.kind == RewardItem::Kind::Coins) return bar->PlayCoinsAnimation(panel, landed, item.amount, &GetNode());
  const Node& target = lives ? bar->LivesPanel().Child(1) : home->ItemCollectionObj();
  StartRoutine(TopHudManager::GenericCollectItem(panel.Child("Icon"), landed, GetNode(), panel.Position(),
                                                 target.Position(), 1));
}

void RewardShow::CollectItem(Node& obj, Vec2 start, Vec2 end) {
  Util::GetBezierPath(start, end, 8).Fly(obj, 0.5f).SetEase(Ease::InOutQuad).OnComplete(*this, [this, &obj] {
    SoundBase::PlayOneShot(SoundBase::Clips().cardsCollected);
    obj.Destroy();
    RewardCollected();
  });
}

}  // namespace Quindle

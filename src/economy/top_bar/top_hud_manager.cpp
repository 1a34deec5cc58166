/*
 * Keeps the bar's texts in step with the lives and the balance, and flies icons when rewards are
 * collected. After OnStart both texts follow callbacks; during a coin flight the landing coins
 * write interim counts, and the balance is written again at the end. Both kinds of flight share
 * Fly for the motion and AllGone for the wait, and call back once the last icon is gone.
 */
#include "economy/top_bar/top_hud_manager.h"

#include "core/player/local_data_manager.h"
#include "core/shell/shell_roles.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/util/paths.h"
#include "economy/lives/lives_manager.h"
#include "economy/store/shop_screen.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

constexpr float FLIGHT_SECONDS = 1;
constexpr float SECONDS_BETWEEN_ICONS = 0.1f;
constexpr float CURVE_PERCENTAGE = 8;

int Balance() { return LocalDataManager::Instance().UserData().CoinsCount(); }

Tween Fly(Node& icon, const Util::BezierPath& path) {
  icon.SetLocalScale(1).SetPosition(path.start).SetActive(true);
  return path.Fly(icon, FLIGHT_SECONDS).SetEase(Ease::InOutQuad);
}

// An icon that was destroyed with its parent counts as landed, so that nothing waits for it for ever.
Until AllGone(const std::vector<Ref<Node>>& icons) {
  // Holds the list by reference, so the list must outlive the wait; both callers keep it in their
  // own routine.
  return {[&icons] { return std::ranges::all_of(icons, [](const Node* icon) { return !icon; }); }};
}

}  // namespace

void TopHudManager::OnCreate() {
  // Must come before the takeover, after which Instance() would be this bar itself.
  if (const Ref<TopHudManager> previous = Instance()) previous->GetNode().Destroy();
  TakeOverInstance();
}

void TopHudManager::OnStart() {
  LivesManager::Init().LivesUIUpdate.Add(*this, &TopHudManager::UpdateLivesUI);
  LocalDataManager::Instance().UserData().MainUIUpdateCallback.Add(*this, [this] { UpdateGems(); });
  UpdateLivesUI();
  UpdateGems();
}

void TopHudManager::UpdateLivesUI() {
  const LivesManager* lives = LivesManager::Instance();
  if (!lives) return;
  const bool infinite = !lives->InfiniteTimeLeft().empty();
  infinity->SetActive(infinite);
  livesCount->SetText(infinite ? "" : std::to_string(lives->LivesCount()));
  // Infinite lives win over the refill timer, and that wins over the full sign. If none applies,
  // the timer text stays as it was.
  if (infinite) {
    livesTimes->SetText(lives->InfiniteTimeLeft());
  } else if (!lives->LivesTimeLeft().empty()) {
    livesTimes->SetText(lives->LivesTimeLeft());
  } else if (lives->IsLivesFull()) {
    livesTimes->SetText(Localized("strFull"));
  }
}

void TopHudManager::UpdateGems() { UpdateGems(Balance()); }

void TopHudManager::UpdateGems(int specificCount) { gemsCount->SetText(std::to_string(specificCount)); }

void TopHudManager::OnAddGemsButton() {
  if (ShopScreen* shop = ShopScreen::Instance()) shop->GotoShopGemsPack();
}

void TopHudManager::ShowAddSigns(bool shown) {
  for (Node* panel : {&*livesPanel, &*gemsPanel}) panel->Child(2).SetActive(shown);
  SetButtonsInteractable(shown);
}

void TopHudManager::OnAddLivesButton() {
  if (const auto& shell = Role<IMetaShell>::Get()) shell->OnAddLivesBtn();
}

void TopHudManager::SetButtonsInteractable(bool interactable) {
  for (Button* button : actionBtns) button->SetInteractable(interactable);
}

int TopHudManager::GetNumberOfAnimatedIteration(int value) {
  // For example, 3 gives 3 icons, 40 gives 5, 120 gives 8 and 1000 gives 10.
  if (value < 5) return value;
  if (value <= 50) return 5;
  return value <= 500 ? 8 : 10;
}

void TopHudManager::PlayCoinsAnimation(const Node& coinPackPanel, std::function<void()> cb, int value, Node* parent) {
  // Nothing to fly, so the callback runs at once. Without a callback the routine still runs, with
  // no coins, and just refreshes the count.
  if (value <= 0 && cb) return cb();
  StartRoutine(FlyCoins(coinPackPanel.Position(), std::move(cb), value, parent));
}

Routine TopHudManager::FlyCoins(Vec2 from, std::function<void()> cb, int value, Ref<Node> parent) {
  const int count = GetNumberOfAnimatedIteration(value);
  const Util::BezierPath path = Util::GetBezierPath(from, gemsPanel->Child("icon").Position(), CURVE_PERCENTAGE);
  // Coins may have been spent again since they were added.
  const int before = std::max(Balance() - value, 0);
  std::vector<Ref<Node>> coins;
  for (int i = 0; i < count; ++i) {
    Node& coin = Instantiate("Coin", m_coinIcon, parent ? parent : gemsPanel);
    coins.emplace_back(coin);
    // With 52 coins added to reach 1052, 8 icons fly and each adds 52 / 8 = 6, so the count goes
    // 1006, 1012 and on to 1048; the UpdateGems after the wait brings the last 4. The bar is held
    // by Ref because it may be destroyed while a coin is in the air.
    Fly(coin, path)
        .SetClock(Clock::Real)
        .OnComplete([bar = Ref(this), &coin, shown = before + value / count * (i + 1)] {
          SoundBase::PlayOneShot(SoundBase::Clips().gemCollected);
          coin.Destroy();
          if (!bar) return;
          bar->UpdateGems(shown);
          bar->gemsPanel->Get<ClipPlayer>()->Play("GoldPanelAnimation");
        });
    co_await RealSeconds{SECONDS_BETWEEN_ICONS};
  }
  co_await AllGone(coins);
  UpdateGems();
  if (cb) cb();
}

Routine TopHudManager::GenericCollectItem(Ref<Node> obj, std::function<void()> cb, Ref<Node> parent, Vec2 startPos,
                                          Vec2 endpos, int itemCount) {
  const Util::BezierPath path = Util::GetBezierPath(startPos, endpos, CURVE_PERCENTAGE);
  std::vector<Ref<Node>> copies;
  // Stops early if the source is destroyed between two copies; those already flying are still
  // awaited, and the callback runs.
  for (int i = 0; i < itemCount && obj; ++i) {
    Node& copy = obj->CopyLooks(parent);
    copies.emplace_back(copy);
    Fly(copy, path).OnComplete([&copy] {
      SoundBase::PlayOneShot(SoundBase::Clips().cardsCollected);
      copy.Destroy();
    });
    co_await Seconds{SECONDS_BETWEEN_ICONS};
  }
  co_await AllGone(copies);
  if (cb) cb();
}

}  // namespace Quindle

/*
 * Offers the player who has run out of moves or time a way to go on, for coins or for watched ads,
 * and otherwise leads on to the retry popup. OnStart fetches the continue on offer, and the
 * buttons and prices are filled from it. Each way out sets m_decided, so only the first one
 * counts. Continuing and viewing the board close through the base class, because this class's own
 * ClosePopup stands for giving up.
 */
#include "level/popups/pre_failed_new.h"

#include <algorithm>

#include "core/account/server_time.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/popups/popup_manager.h"
#include "core/texts/language_manager.h"
#include "economy/ads/ads_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/power_rush/power_rush_picture.h"
#include "level/current_level.h"
#include "level/flow/level_roles.h"
#include "level/hud/goal_row.h"
#include "level/menus/animation_manager.h"
#include "level/menus/gui_events.h"
#include "level/rules/level_rules.h"
#include "platform/kit/texts.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

int TierAtStake() { return MetaIngameDataBridge::Instance().PowerRushTierBeforeLevel; }

// A timed level is extended in seconds, others in moves; the icon and the amount follow the same
// test.
void ShowGain(const PreFailedNew::Choice& choice, int moves, int seconds) {
  choice.icon->SetSprite(std::string_view(Level().IsTimed() ? "level/time" : "level/moves"));
  choice.amount->SetText(Format("+{0}", Level().IsTimed() ? seconds : moves));
}

}  // namespace

void PreFailedNew::InitData() {
  // The record is optional; without it ClosePopup logs no report and the board view gets an empty
  // one.
  if (const auto* record = additionalData.Find<EventLevelOverEventArgs>(0)) levelOverArgs = *record;
}

void PreFailedNew::OnStart() {
  title->SetText(Localized(Level().IsTimed() ? "strOutOfTime" : "strOutOfMoves"));
  UpdateTargets();
  // Not every layout has this picture, so it is tested first.
  if (tierSprite) tierSprite->SetSprite(Sprite::Named(PowerRushPicture(TierAtStake())));
  continueConfig = Level().continues.GetContinueConfingNew();
  if (!continueConfig) {
    Log::Warning("No continue is configured");
    coins.panel->SetActive(false);
    ads.panel->SetActive(false);
    // With no continue to offer, this goes straight to the retry popup: ClosePopup skips the
    // power-rush step when continueConfig is null. The return keeps the updates below from reading
    // it.
    ClosePopup(false);
    return;
  }
  AdsButtonUpdate();
  UpdateBoosts();
}

void PreFailedNew::AdsButtonUpdate() {
  // The panel needs an ad count above 0, the level's consent and a video ready to show. Within it,
  // the button also waits for the server time, and a note stands in its place until then.
  ads.panel->SetActive(continueConfig->AdCount > 0 && Level().continues.ShouldShowExtraMovesAds &&
                       AdsManager::isRewardedVideoAvailable());
  ads.price->SetText(Format("x{0}", continueConfig->AdCount));
  const bool adsAvailable = ServerTime::Instance() && ServerTime::Instance()->IsServerTimeReady();
  ads.button->SetActive(adsAvailable);
  adsPanelAdsNoAds->SetActive(!adsAvailable);
}

void PreFailedNew::UpdateTargets() {
  float done = 0;
  float total = 0;
  for (const TargetData& goal : Level().LC->targets) {
    const int left = Level().goals.Left(goal);
    AddGoal(*goalsPanel, goal.type, left);
    // Clamped so that a goal with more left than it asked for takes nothing away from the others.
    done += std::max(0, goal.count - left);
    total += goal.count;
  }
  // Goals of 10 and 5 with 4 and 0 left make 11 of 15 done: the bar stands at about 0.73 and the
  // label, cut to a whole number, says 73.
  const float percent = PercentOf(done, total);
  goalsProgressBar->SetValue(percent / 100);
  Kit::LabelOf(goalsProgressBar)->SetText(Localized("strGoalsProgress", static_cast<int>(percent)));
}

void PreFailedNew::UpdateBoosts() {
  ShowGain(coins, continueConfig->ExtraMovesWithCoins, continueConfig->ExtraSecWithCoins);
  ShowGain(ads, continueConfig->ExtraMovesWithAds, continueConfig->ExtraSecWithAds);
  coins.price->SetText(std::to_string(continueConfig->CoinsCost));
  const auto catalogue = LoadedGameConfigurations::Instance().BoosterConfig();
  for (const BoostType boost : continueConfig->Boosts) {
    // A booster without a catalogue row is logged and left out; the others are still shown.
    if (const BoosterData* row = catalogue->Find(boost)) {
      AddBonusBooster(*bonusBoosters, Sprite::Find(row->SpritePathInGame));
    } else {
      Log::Error("Config Missing for {}", EnumName(boost));
    }
  }
}

void PreFailedNew::Continue() {
  if (m_decided || !continueConfig) return;
  UserData& player = LocalDataManager::Instance().UserData();
  if (player.CoinsCount() < continueConfig->CoinsCost) {
    // The popup stays open and undecided, so the player can try again after buying coins.
    OpenPopup(eGamePopups::SHOP_INGAME, {}, false, true);
    return;
  }
  Level().continues.ChooseCoins(*continueConfig);
  player.AddCoins(-continueConfig->CoinsCost);
  PlayOn();
}

void PreFailedNew::OnAdClick() {
  if (m_decided || !continueConfig) return;
  std::vector<std::string> placements;
  for (int ad = 1; ad <= continueConfig->AdCount; ++ad) {
    // On attempt 1 with two ads the names are ExtraMovesAdwatch11 and ExtraMovesAdwatch12.
    placements.push_back(Format("ExtraMovesAdwatch{0}{1}", Level().continues.nRetryAttempt, ad));
  }
  // The lambda holds a bare pointer to this popup, so the callback is bound to it.
  const std::function<void(int)> watched = BoundTo(*this, [this](int count) { OnAdsWatched(count); });
  OpenPopup(eGamePopups::MULTIPLE_AD_VIEW, {continueConfig->AdCount, watched, placements}, true, true);
}

void PreFailedNew::OnAdsWatched(int count) {
  // Checked again because the ads run in another popup, and this one may have been decided
  // meanwhile.
  if (m_decided) return;
  Level().continues.ChooseAds(*continueConfig, count);
  PlayOn();
}

void PreFailedNew::PlayOn() {
  m_decided = true;
  AnimationManager::GoOnFailed();
  // The override would return at once now that m_decided is set, and the popup would stay open.
  BasePopup::ClosePopup(true);
}

void PreFailedNew::TapToViewDelegate() {
  if (std::exchange(m_decided, true)) return;
  if (const auto& boosters = Role<ILevelBoosters>::Get()) boosters->HighlightBoard();
  // Passes on which popup this was and its record, as the player is only looking at the board and
  // has not given up.
  GUIEvents::Instance()->ActivateTapToReturn(popup, levelOverArgs.value_or(EventLevelOverEventArgs()));
  BasePopup::ClosePopup(false);
}

void PreFailedNew::ClosePopup(bool playSound) {
  using enum eGamePopups;
  if (std::exchange(m_decided, true)) return;
  // With a tier at stake, the first refusal opens a second popup with the same data. That one has
  // a different id, so refusing again takes the other branch and ends in the loss.
  if (TierAtStake() > 0 && popup == PREFAILED_INGAME && continueConfig) {
    OpenPopup(PREFAILED_INGAME_POWERRUSH, additionalData);
  } else {
    if (levelOverArgs) Level().report.Log(*levelOverArgs);
    OffersManager::Instance().CheckForAutoPlacement(ePlacementForOffer::INGAME_LEVEL_LOSS);
    // The retry popup comes in the variant for the level's difficulty.
    OpenPopup(Level().GetLevelDifficulty() == LevelDifficulty::HARD ? LEVEL_RETRY_HARD : LEVEL_RETRY);
  }
  BasePopup::ClosePopup(playSound);
}

}  // namespace Quindle

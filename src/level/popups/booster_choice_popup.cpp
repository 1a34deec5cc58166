#include "level/popups/booster_choice_popup.h"

#include <algorithm>

#include "core/analytics/custom_analytics_event.h"
#include "core/config/game_items_name_pics.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/boosters_list.h"
#include "core/config/records/rewards_data.h"
#include "core/dialogs/dialogs.h"
#include "core/notifications/local_notification_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/transition/loading_screen.h"
#include "core/vocabulary/level_text_keys.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/ads/ads_manager.h"
#include "level/rules/boost_kinds.h"
#include "platform/kit/kit.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

constexpr char AD_PLACEMENT[] = "FreeBooster";

MetaIngameDataBridge& HandOver() { return MetaIngameDataBridge::Instance(); }

// None for a kind that the catalogue lacks.
std::optional<Sprite> PictureOf(BoostType boost) {
  const auto catalogue = LoadedGameConfigurations::Instance().BoosterConfig();
  const BoosterData* row = catalogue->Find(boost);
  return row ? std::optional(Sprite::Find(row->SpritePathPreGame)) : std::nullopt;
}

// A tile is offered for it: the in-level kinds are chosen on the board, not here.
bool HasTile(BoostType boost) { return !IsInGameBoostType(boost) && PictureOf(boost).has_value(); }

// The first level after this one whose text offers a booster to choose here, if any.
std::optional<int> NextLevelWithTiles(int level) {
  for (int next = level + 1;; ++next) {
    const std::optional<std::string> text = LocalDataManager::Instance().GetLevelTextAsset(next);
    if (!text) return std::nullopt;
    if (std::ranges::any_of(LevelTextKeys::AvailableBoosts(*text), HasTile)) return next;
  }
}

}  // namespace

std::string BoosterChoicePopup::ShowCurrentLevel() {
  const int level = Player().CurrentMatchThreeLevel();
  LevelId->SetText(Localized("strLevelTitle", level));
  const std::string text = LocalDataManager::Instance().GetLevelTextAsset(level).value_or("");
  boostsAvailable = LevelTextKeys::AvailableBoosts(text);
  if (!Player().IsFtueRunning() && Player().CanGetFreeBoosterAd() && AdsManager::isRewardedVideoAvailable())
    EnableAds();
  UpdateUI();
  return text;
}

void BoosterChoicePopup::UpdateUI() {
  for (const auto& [boost, tile] : boosterObjList) tile->SetActive(false).Destroy();
  boosterObjList.clear();
  // A free booster that the level does not list is shown all the same: it is the player's for this level.
  std::vector<BoostType> shown = boostsAvailable;
  if (HandOver().FreeBooster != BoostType::None) shown.push_back(HandOver().FreeBooster);
  for (const BoostType boost : shown) {
    if (!HasTile(boost) || boosterObjList.contains(boost)) continue;
    Node& tile = AddBoosterTile(*boostersPanel, boost, *PictureOf(boost));
    tile.Child(COUNT_BADGE).Get<Button>()->onClick.Add(*this, [this, boost] {
      SelectBooster(boost, false);
      SoundBase::PlayClick();
    });
    tile.Child(BUY_BUTTON).Get<Button>()->onClick.Add(*this, [this, boost] { BuyBoost(boost); });
    boosterObjList[boost] = tile;
    ShowChoice(boost);
  }
  noBoostersNote->SetActive(boosterObjList.empty());
  if (boosterObjList.empty()) ShowWhenBoostersCome();
}

// The boosters used on the board come earlier, and a free one may be won here now: the note speaks only of the
// choice, and says when it comes.
void BoosterChoicePopup::ShowWhenBoostersCome() {
  const std::optional<int> next = NextLevelWithTiles(Player().CurrentMatchThreeLevel());
  noBoostersText->SetText(next ? Localized("strLevelBoostersFrom", *next) : Localized("strLevelNoBoosters"));
}

void BoosterChoicePopup::ShowChoice(BoostType boost) {
  const auto found = boosterObjList.find(boost);
  if (found == boosterObjList.end()) return;
  const Node& tile = *found->second;
  const int owned = Player().BoosterQuantity(boost);
  const bool free = boost == HandOver().FreeBooster;
  const bool selected = free || (owned > 0 && HandOver().PreGameBoosterContains(boost));
  Node& badge = tile.Child(COUNT_BADGE).SetActive(owned > 0);
  badge.GetInChildren<Text>()->SetText(std::to_string(owned));
  badge.Child(0).SetActive(!selected);
  tile.Child(BUY_BUTTON).SetActive(owned < 1 && !free);
  tile.Child(SELECTED_MARK).SetActive(selected);
  tile.Child(FREE_MARK).SetActive(free);
}

void BoosterChoicePopup::SelectBooster(BoostType boost, bool isFree) {
  if (isFree) {
    HandOver().RemovePreGameBooster(boost);
    HandOver().FreeBooster = boost;
  } else if (boost == HandOver().FreeBooster) {
    return;
  } else if (!HandOver().AddPreGameBooster(boost)) {
    HandOver().RemovePreGameBooster(boost);
  }
  ShowChoice(boost);
  SoundBase::PlayPreLevelBoosterSelectSound();
}

void BoosterChoicePopup::BuyBoost(BoostType boost) {
  if (boost == HandOver().FreeBooster) return;
  const Action bought = BoundTo(*this, [this, boost] {
    UpdateUI();
    SelectBooster(boost, false);
  });
  OpenPopup(eGamePopups::BOOST_BUY_POPUP, PurchaseData(boost, bought), false, true);
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void BoosterChoicePopup::OnBoosterAd() {
  SoundBase::PlayClick();
  if (std::exchange(m_adRequested, true)) return;
  AdsManager::ShowRewardedAd(BoundTo(*this, [this](bool error) { AdCallback(error); }), AD_PLACEMENT);
}

void BoosterChoicePopup::AdCallback(bool error) {
  if (!error) {
    const BoostType drawn = LoadedGameConfigurations::Instance().RewardConfig()->FreePreBoosterConfig.GenerateReward();
    SelectBooster(drawn, true);
    ShowFreeBooster(drawn);
    Player().UpdateFreeBoosterAdWatch();
    CustomAnalyticsEvent::LogEvent(
        "event_adwatch", AnalyticsParameters{{"booster_earned", EnumName(drawn)}, {"placement", AD_PLACEMENT}});
  }
  DisableAds();
}

void BoosterChoicePopup::ShowFreeBooster(BoostType boost) {
  if (!boosterObjList.contains(boost)) UpdateUI();
  if (const auto tile = boosterObjList.find(boost); tile != boosterObjList.end()) Kit::Punch(*tile->second);
  if (const auto* named = GameItemsNamePics::ItemsPicAndName().Find(boost))
    ShowToast("strLevelFreeBoosterWon", {Localized(named->StringID)});
}

void BoosterChoicePopup::EnableAds() {
  adsPanel->SetActive(true);
  baseRect->SetSize({baseRect->Size().x, rectMaxHeight});
}

void BoosterChoicePopup::DisableAds() {
  adsPanel->SetActive(false);
  baseRect->SetSize({baseRect->Size().x, rectMinHeight});
}

bool BoosterChoicePopup::StartLevel() {
  // The cover's scene comes a few frames after home. A Play before it changes nothing and can be pressed again.
  const Ref<LoadingScreen> cover = LoadingScreen::Instance();
  if (!cover || std::exchange(m_decided, true)) return false;
  SoundBase::PlayClick();
  cover->LoadingAction(false, true);
  LocalNotificationManager::CancelNotification(eLocalNotification::GOT_LIFE);
  LocalNotificationManager::CancelNotification(eLocalNotification::LIVES_FULL);
  return true;
}

void BoosterChoicePopup::ClosePopup(bool) {
  if (m_decided) return;
  if (HandOver().FreeBooster == BoostType::None) {
    m_decided = true;
    HandOver().ClearPregameBoosterList();
    BasePopup::ClosePopup(true);
    OnAbandoned();
    return;
  }
  const Action giveUp = BoundTo(*this, [this] {
    HandOver().FreeBooster = BoostType::None;
    ClosePopup(true);
  });
  Dialogs::ShowPictureMessage({.titleId = "strAreYouSure",
                               .messageId = "strBoosterLooseMsg",
                               .buttonId = "strContinue",
                               .picture = PictureOf(HandOver().FreeBooster).value_or(Sprite()),
                               .action = giveUp},
                              Dialogs::FORCED);
}

}  // namespace Quindle

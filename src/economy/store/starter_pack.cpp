#include "economy/store/starter_pack.h"

#include "core/account/server_time.h"
#include "core/config/loaded_game_configurations.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/timers/seconds_timer.h"
#include "core/util/time_stamps.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/store/iap_manager.h"
#include "economy/store/pack_contents.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr float FEEDBACK_SECONDS = 0.8f;

std::string TimeText(std::int64_t seconds) { return Util::ConvertSecondsToReadableTime(seconds, true); }

}  // namespace

std::optional<std::int64_t> StarterPackSecondsLeft() {
  const auto start = Util::ParseFileTime(Player().StarterPackInitTimestamp());
  if (!start) return std::nullopt;
  const ServerTime& server = *ServerTime::Instance();
  const DateTime now = server.IsServerTimeReady() ? server.GetServerUTCTime() : WallClock::UtcNow();
  return static_cast<std::int64_t>(
      (start->AddSeconds(LoadedGameConfigurations::Instance().StoreIAPConfig()->StarterPackDuration) - now)
          .TotalSeconds());
}

void StarterPackPanel::OnStart() {
  SecondsTimer::Init().SecondUpdate.Add(*this, &StarterPackPanel::SecondsUpdate);
  Player().StarterPackStarted.Add(*this, &StarterPackPanel::SecondsUpdate);
  // The first look is left to the tick, so that an expiry does not get ahead of the arrival's popups.
  if (StarterPackSecondsLeft() > 0) SecondsUpdate();
}

void StarterPackPanel::SecondsUpdate() {
  const auto left = StarterPackSecondsLeft();
  mainPanel->SetActive(left.has_value());
  if (!left) return;
  eventText->SetText(*left > 0 ? TimeText(*left) : Localized("strExpired"));
  if (*left <= 0 && !std::exchange(isExpired, true)) OnClick();
}

void StarterPackPanel::OnClick() {
  if (PopupManager::Instance()->IsPopupOpened(eGamePopups::STARTER_PACK_POPUP)) return;
  OpenPopup(eGamePopups::STARTER_PACK_POPUP);
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void StarterPackPopup::InitData() {
  SecondsTimer::Init().SecondUpdate.Add(*this, &StarterPackPopup::UpdateTime);
  UpdateTime();
}

void StarterPackPopup::UpdateTime() {
  const auto left = StarterPackSecondsLeft();
  if (left > 0 && iapData) return timerText->SetText(Localized("strOfferEndsIn", TimeText(*left)));
  timerText->SetText(Localized("strExpired"));
  buyBttn->SetInteractable(false);
  Player().ExpireStarterPack();
}

void StarterPackPopup::OnBuyPack() {
  IAPManager::Instance()->OnPurchaseClicked(
      iapData->ProductIDAndroid, [popup = Ref(this), panel = rewardPanel, coins = iapData->Contents().CoinReward](
                                     const std::string&, bool successful, PurchaseFailureReason) {
        if (!successful) return ShowFailureFeedback();
        ShowToast("strPurchaseSuccessfull");
        ShowCollectFeedback(panel, coins);
        if (!popup) return;
        SecondsTimer::Init().SecondUpdate.Remove(*popup);
        popup->buyBttn->SetInteractable(false);
        popup->CallLater(FEEDBACK_SECONDS, [popup] { popup->ClosePopup(true); });
      });
}

}  // namespace Quindle

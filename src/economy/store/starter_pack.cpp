/*
 * Runs the starter pack's countdown, its panel and its popup. The start time is kept with the
 * player, and the end follows from it and the configured duration. The panel updates on the
 * seconds timer until the end, then marks itself expired and opens the popup; the popup takes its
 * state from the panel, or from the clock when there is no panel. Expiry and a finished purchase
 * both lead to OnExpire, which ends the pack for the player and removes the panel.
 */
#include "economy/store/starter_pack.h"

#include "core/account/server_time.h"
#include "core/config/loaded_game_configurations.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/timers/seconds_timer.h"
#include "core/util/time_stamps.h"
#include "economy/store/pack_contents.h"
#include "economy/store/shop_list.h"
#include "economy/store/shop_screen.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr float FEEDBACK_SECONDS = 0.8f;

std::string TimeText(std::int64_t seconds) { return Util::ConvertSecondsToReadableTime(seconds, true); }

// The server's clock once it is known; the pack ends as long after its start in every time zone.
DateTime Now() {
  const ServerTime& server = *ServerTime::Instance();
  return server.IsServerTimeReady() ? server.GetServerUTCTime() : WallClock::UtcNow();
}

float Duration() { return LoadedGameConfigurations::Instance().StoreIAPConfig()->StarterPackDuration; }

// The panel says so once it has shown the end. Without one, the popup goes by the clock.
bool HasEnded() {
  const Ref<StarterPackPanel> panel = StarterPackPanel::Instance();
  // An empty optional is not greater than 0, so a pack without a readable start counts as ended.
  return panel ? panel->IsExpired() : !(StarterPackSecondsLeft() > 0);
}

}  // namespace

std::optional<std::int64_t> StarterPackSecondsLeft() {
  const auto start = Util::ParseFileTime(Player().StarterPackInitTimestamp());
  if (!start) return std::nullopt;
  // A start at 12:00:00 with a duration of 3600 gives 30 at 12:59:30. The cast drops fractions, so
  // the last part of a second already gives 0.
  return static_cast<std::int64_t>((start->AddSeconds(Duration()) - Now()).TotalSeconds());
}

void StarterPackPanel::OnStart() {
  if (CheckAndDestroy()) return;
  Player().StarterPackStarted.Add(*this, [this] { ShowPanel(false); });
  // A pack on sale since an earlier launch shows again. Its end is left to the tick, so that an expiry does not get
  // ahead of the arrival's popups.
  if (!Player().StarterPackInitTimestamp().empty()) ShowPanel(false);
}

bool StarterPackPanel::CheckAndDestroy() {
  // The panel is kept, hidden, for a pack that has started or may yet start while IsFtueRunning
  // holds. Otherwise it is removed, and OnStart must stop at once.
  if (Player().IsFtueRunning() || !Player().StarterPackInitTimestamp().empty()) {
    mainPanel->SetActive(false);
    return false;
  }
  mainPanel->Destroy();
  DestroyComponent();
  return true;
}

void StarterPackPanel::ShowPanel(bool forceShowPopup) {
  const auto start = Util::ParseFileTime(Player().StarterPackInitTimestamp());
  if (!start) return;
  timePeriod = Duration();
  timeToExpire = start->AddSeconds(timePeriod);
  if (ShowTimeLeft() && forceShowPopup) OnClick();
  // Added even if the time is already up; the next tick then finds that and handles the end.
  SecondsTimer::Init().SecondUpdate.Add(*this, &StarterPackPanel::SecondsUpdate);
  mainPanel->SetActive(true);
}

void StarterPackPanel::SecondsUpdate() {
  if (ShowTimeLeft()) return;
  eventText->SetText(Localized("strExpired"));
  // Must be set before OnClick, since the popup opened there asks the panel whether the pack has
  // ended.
  isExpired = true;
  SecondsTimer::Init().SecondUpdate.Remove(*this);
  OnClick();
}

bool StarterPackPanel::ShowTimeLeft() {
  const DateTime now = Now();
  if (now >= timeToExpire) return false;
  eventText->SetText(TimeText(static_cast<std::int64_t>((timeToExpire - now).TotalSeconds())));
  return true;
}

void StarterPackPanel::OnClick() {
  if (PopupManager::Instance()->IsPopupOpened(eGamePopups::STARTER_PACK_POPUP)) return;
  OpenPopup(eGamePopups::STARTER_PACK_POPUP);
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

// Can run more than once for a pack: the player's record is updated first, whether or not a panel
// exists, and a call that finds no panel stops there.
void StarterPackPanel::OnExpire() {
  Player().ExpireStarterPack();
  const Ref<StarterPackPanel> panel = Instance();
  if (!panel) return;
  panel->mainPanel->SetActive(false);
  SecondsTimer::Init().SecondUpdate.Remove(*panel);
  panel->mainPanel->Destroy();
  panel->DestroyComponent();
}

void StarterPackPopup::InitData() {
  // The shop page sells the pack, and hands its collect feedback back here.
  if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->list->starterPackRef = Ref(this);
  SecondsTimer::Init().SecondUpdate.Add(*this, &StarterPackPopup::UpdateTime);
  UpdateTime();
}

void StarterPackPopup::UpdateTime() {
  // A popup without a pack is shown as ended too, which disables the button and so keeps a tap
  // from reaching an empty iapData.
  if (HasEnded() || !iapData) {
    timerObj->SetActive(false);
    expireObj->SetActive(true);
    buyBttn->SetInteractable(false);
    SecondsTimer::Init().SecondUpdate.Remove(*this);
    return;
  }
  const Ref<StarterPackPanel> panel = StarterPackPanel::Instance();
  // Reusing the panel's text keeps both countdowns alike. Without a panel, the dereference relies
  // on HasEnded having returned false, which means that some seconds are left.
  timerText->SetText(
      Localized("strOfferEndsIn", panel ? panel->TimerText()->GetText() : TimeText(*StarterPackSecondsLeft())));
}

void StarterPackPopup::OnPopupOpenComplete() {
  if (HasEnded()) StarterPackPanel::OnExpire();
}

void StarterPackPopup::OnPopupCloseComplete() {
  SecondsTimer::Init().SecondUpdate.Remove(*this);
  if (HasEnded()) StarterPackPanel::OnExpire();
  BasePopup::OnPopupCloseComplete();
}

void StarterPackPopup::OnBuyPack() {
  SoundBase::PlayClick();
  if (const Ref<ShopScreen> shop = ShopScreen::Instance()) shop->list->PurchaseIAP(iapData->ProductIDAndroid);
}

void StarterPackPopup::ShowCollectFeedback() {
  buyBttn->SetInteractable(false);
  // Stops the tick, which could otherwise switch the popup to its expired look during the show.
  SecondsTimer::Init().SecondUpdate.Remove(*this);
  StartRoutine(FeedBack());
}

Routine StarterPackPopup::FeedBack() {
  Quindle::ShowCollectFeedback(rewardPanel, iapData->Contents().CoinReward);
  // These 0.8 seconds outlast the 0.7-second fade of the copied row, so the popup closes after the
  // picture has gone.
  co_await RealSeconds{FEEDBACK_SECONDS};
  StarterPackPanel::OnExpire();
  ClosePopup(true);
}

}  // namespace Quindle

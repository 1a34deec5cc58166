/*
 * Drives the tier badge on the play button and the event's button in the column. UpdateTierPanel
 * keeps the old tier on show and stores the change when a level has altered it; OnEnable takes
 * that change and InitAnim plays it, followed by a popup while tier changes are still being
 * explained. The event's button follows the manager's updates.
 */
#include "meta/home/icons/power_rush_icon.h"

#include "core/account/events_config_manager.h"
#include "core/config/records/game_events_data.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/user_data.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/data/prefs.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

bool ExplainsTierChanges() {
  const auto events = EventsConfigManager::GameEventsData();
  const int level = LocalDataManager::Instance().UserData().CurrentMatchThreeLevel();
  return events && level < events->PowerRushEventData.TierChangeShowcaseLevel &&
         Prefs::GetInt(PowerRushEventManager::POPUP_TIERCHANGE_SHOWN) == 0;
}

}  // namespace

void PowerRushIcon::UpdateTierPanel() {
  const MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  const int tier = PowerRushEventManager::CurrentTier();
  int shown = tier;
  animScheduleData.reset();
  // Back from a level that raised tier 1 to 2, the badge stays at 1 and {1, 2} waits for OnEnable.
  // From 0 to 1 no badge is shown until then. A fall to tier 0 is not animated: the badge just
  // goes.
  if (tier > 0 && handOver.loadingMetaFromGame && handOver.PowerRushTierBeforeLevel != tier) {
    shown = handOver.PowerRushTierBeforeLevel;
    animScheduleData = {shown, tier};
  }
  EnableTierImage(shown);
  tierImage->SetActive(shown > 0);
}

void PowerRushIcon::EnableTierImage(int tier) {
  // Tier 0 leaves the badges untouched, and UpdateTierPanel hides their parent instead. Child 0 is
  // tier 1, hence i + 1 below.
  if (tier < 1 || tier > PowerRushEventManager::MaxTier) return;
  for (int i = 0; i < PowerRushEventManager::MaxTier; ++i) tierImage->Child(i).SetActive(i + 1 == tier);
}

void PowerRushIcon::OnEnable() {
  // Taken out as it is read, so that the change plays once.
  if (const auto change = std::exchange(animScheduleData, std::nullopt)) return InitAnim(*change);
  // It stays 0 until InitAnim has run, so there is no clip to finish.
  if (currTier == 0) return;
  // Leaving the page may have stopped the clip half-way.
  const Clip& clip = *GetNode().Get<ClipPlayer>()->FindClip("TierChangeAnim");
  // The last frame puts lightning and flash away and leaves the badge at full size. Both clips end
  // in this pose, so this one serves whichever was played.
  clip.Sample(GetNode(), clip.Length());
  UpdateTierPanel();
}

void PowerRushIcon::InitAnim(TierChange change) {
  oldTier = change.from;
  currTier = change.to;
  ClipPlayer& player = *GetNode().Get<ClipPlayer>();
  const char* clip = oldTier <= 0 ? "TierChangeFromNone" : "TierChangeAnim";
  tierImage->SetActive(true);
  player.Play(clip);
  if (!ExplainsTierChanges()) return;
  CallLater(player.FindClip(clip)->Length(), [this] { OpenTierChangePopup(); });
  // Set at the top tier alone, so the lower tiers go on being explained until then; the top tier's
  // own popup is already scheduled above.
  if (currTier == PowerRushEventManager::MaxTier) Prefs::SetInt(PowerRushEventManager::POPUP_TIERCHANGE_SHOWN, 1);
}

void PowerRushIcon::OpenTierChangePopup() {
  // A quick player has staked the tier on the next level by now.
  if (PowerRushEventManager::CurrentTier() > 0) OpenPopup(eGamePopups::POWER_RUSH_EVENT, {true});
}

void PowerRushIcon::PlayThunderSound() { SoundBase::PlayOneShot(SoundBase::Clips().thunderSFX); }

// Settled at once, so that the button never shows for a moment without an event behind it.
void PowerRushEventPanel::OnStart() {
  PowerRushEventManager::EventUpdate().Add(*this, &PowerRushEventPanel::EventsDataUpdate);
  EventsDataUpdate();
}

void PowerRushEventPanel::EventsDataUpdate() {
  const auto rush = PowerRushEventManager::Running();
  const bool running = rush && !rush->IsLocked();
  button->SetActive(running);
  eventText->SetText(running ? rush->TimeLeft() : "FETCHING");
}

void PowerRushEventPanel::OnPowerRushClick() {
  OpenPopup(eGamePopups::POWER_RUSH_EVENT);
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

}  // namespace Quindle

/*
 * Turns a click into a request to the panel and keeps the button's look in step with the panel's
 * choice and the player's stock. The panel owns the choice, while the button keeps its kind and
 * check mark and reads its lock back from the Button. Once AssignListener has run, stock changes
 * arrive in UpdateCount, which either refreshes the number at once or starts a clip that refreshes
 * it part-way through.
 */
#include "level/booster_panel/boost_icon.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/player/user_data.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/texts/language_manager.h"
#include "core/vocabulary/boosters_count_data.h"
#include "level/booster_panel/booster_panel.h"
#include "level/level_manager.h"
#include "level/rules/boost_kinds.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle {
namespace {

constexpr float ADDED_ANIM_DELAY = 0.3f;

}  // namespace

void BoostIcon::OnCreate() { GetNode().SetActive(false); }

// Cancelling comes before the lock and status tests, so a chosen booster can be given back in any
// game status as long as drags are not blocked.
void BoostIcon::ActivateBoost() {
  const LevelManager& level = *LevelManager::THIS();
  if (level.DragBlocked()) return;
  if (m_panel.ActivatedBoost() == this) {
    SoundBase::PlayOneShot(SoundBase::Clips().boostDeactivate);
    return m_panel.CancelActivatedBoost();
  }
  if (IsLocked() || check) return;
  if (level.gameStatus() != GameState::Playing && level.gameStatus() != GameState::PlayScreen) return;
  if (m_panel.IsPreBoostActive(type)) return m_panel.DeactivatePreBoost(type);

  const auto& tutorial = Role<ILevelTutorial>::Get();
  if (tutorial && !tutorial->AllowsBooster(type)) return;
  // The look-up may itself grant the initial count, so a kind never owned before, with an initial
  // count of 1, goes on to be activated instead of opening the popup.
  if (BoostCount() <= 0) {
    SoundBase::PlayClick();
    OpenPopup(eGamePopups::BOOST_BUY_POPUP, {type, nullptr, nullptr, nullptr}, false, true);
  } else if (IsPreBoostType(type)) {
    m_panel.ActivatePreBoost(type);
    Check();
  } else {
    m_panel.SetActivatedBoost(this);
    SoundBase::PlayOneShot(SoundBase::Clips().boostActivate);
    if (tutorial) tutorial->OnBoostButtonActivated();
  }
}

bool BoostIcon::IsLocked() const { return !button->Interactable(); }

void BoostIcon::SetLocked(bool locked) {
  // This state is the only record of the lock, so IsLocked also answers true after
  // SetBoosterButtonsInteractable(false), which leaves the indicator showing.
  button->SetInteractable(!locked);
  Show("Indicator", !locked);
}

void BoostIcon::SetChecked(bool checked) {
  check = checked;
  Show("Indicator/Image/Check", checked);
  Show("Indicator/Image/Count", !checked);
}

void BoostIcon::ShowChosen(bool chosen) { Show("Chosen", chosen); }

void BoostIcon::ShowPlus(bool show) { Show("Indicator/Plus", show); }

void BoostIcon::Show(const char* part, bool shown) { GetNode().Child(part).SetActive(shown); }

void BoostIcon::UpdateActive(bool& bFirstInactiveShown, int unlocksAtLevel) {
  const bool available = m_panel.IsBoostAvailable(type);
  SetLocked(!available);
  Show("UnlocksAt", !available);
  if (available) {
    // A kind in the level's list still stays hidden if it unlocks above currentLevel: with
    // currentLevel 5 and an unlock level of 10 there is no button.
    GetNode().SetActive(m_panel.enableInApps && LevelManager::THIS()->currentLevel >= unlocksAtLevel);
    UpdateCount();
  } else {
    // The exchange returns the old flag: the first unavailable kind gets false and shows, and
    // those after it get true and hide.
    GetNode().SetActive(!std::exchange(bFirstInactiveShown, true));
    GetNode().Child("UnlocksAt").GetInChildren<Text>()->SetText(Localized("strBoostUnlocksAt", unlocksAtLevel));
  }
}

int BoostIcon::BoostCount() const {
  const auto& stock = Player().BoostersOwned();
  const auto owned = std::ranges::find(stock, type, &BoostersCountData::BoosterType);
  // An entry with a count of 0 is still found, so a used-up stock is not granted again.
  if (owned != stock.end()) return owned->Count;
  Player().AddBooster(type, m_panel.InitCount(type));
  return m_panel.InitCount(type);
}

void BoostIcon::SetToInitCount() {
  // With an initial count of 1, a stock of 0 gains 1, while a stock of 3 gives -2 and is left
  // alone.
  if (const int missing = m_panel.InitCount(type) - BoostCount(); missing > 0)
    Player().AddBooster(type, missing, false);
}

void BoostIcon::AssignListener() { Player().BoosterCountUpdate.Add(*this, &BoostIcon::UpdateCount); }

void BoostIcon::UpdateCount(BoostType booster, bool addedBoosters) {
  // The old number stays up for now: the clip starts after 0.3 s and its event at 0.18 s calls
  // UpdateCount without arguments, which falls through to the refresh below, about 0.48 s after
  // the gain.
  if (addedBoosters && booster == type && animation) return CallLater(ADDED_ANIM_DELAY, [this] { PlayAnim(); });
  if (!boostCount) return;
  const int count = BoostCount();
  boostCount->SetText(std::to_string(count));
  if (!check) ShowPlus(count <= 0);
}

void BoostIcon::PlayAnim() {
  if (GetNode().ActiveInHierarchy()) animation->Play(ADDED_CLIP);
}

}  // namespace Quindle

/*
 * Decides which booster buttons a level shows and keeps at most one of them chosen. InitBoosts
 * settles the level's list of kinds, places the buttons and then trims InGameBoosts to the usable
 * ones, which the locking methods and look-ups rely on afterwards. Choices pass through Choose,
 * which keeps the button marks, the match's hint AI, the locks and the tint in step. Spending
 * happens in SetActivatedBoost before that, so a cancel, which calls Choose directly, costs
 * nothing.
 */
#include "level/booster_panel/booster_panel.h"

#include <algorithm>

#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/player/user_data.h"
#include "core/util/name_aliases.h"
#include "core/vocabulary/level_text_keys.h"
#include "level/booster_panel/boost_icon.h"
#include "level/current_level.h"
#include "level/rules/boost_kinds.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "platform/data/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Quindle {

void BoosterPanel::OnCreate() {
  TakeOverInstance();
  Role<ILevelBoosters>::Take(*this);
  Role<IBoardBoosters>::Take(*this);
}

void BoosterPanel::InitBoosts() {
  const int progress = LevelManager::FetchCurrentLevel();
  // A reference, not a copy: the edits below change the level's own list, which IsBoostAvailable
  // reads again inside UpdateActive. The list must therefore be settled for a kind before its
  // button is updated.
  std::vector<BoostType>& available = Level().LC->boostsAvailable;
  // Ordering by unlock level makes the one locked button on show the next to be unlocked. At
  // progress 9 with unlock levels 5, 8, 12 and 20, the kind for 12 shows locked and the one for 20
  // is hidden; equal levels are ordered by type.
  std::ranges::sort(InGameBoosts, {},
                    [](const BoostIconData& data) { return std::pair(data.unlocksAtLevel, data.bi->type); });
  bool bFirstInactiveShown = false;
  int slot = 0;
  for (const auto& [bi, unlocksAtLevel] : InGameBoosts) {
    if (progress < unlocksAtLevel) {
      std::erase(available, bi->type);
    } else if (!IsBoostAvailable(bi->type)) {
      available.push_back(bi->type);
    }
    bi->UpdateActive(bFirstInactiveShown, unlocksAtLevel);
    bi->AssignListener();
    // Each button's badge overlaps its right-hand neighbour, which is therefore drawn first.
    Node& button = bi->GetNode().SetSiblingIndex(0);
    // The slot advances for shown buttons only, so a hidden one leaves no gap.
    if (button.ActiveSelf()) button.SetAnchoredPosition(SlotPosition(slot++));
  }
  // The locked button stays on screen but leaves the list; otherwise the next UnLockBoosts would
  // make it usable. A later call of this method would no longer see the buttons dropped here.
  std::erase_if(InGameBoosts,
                [](const BoostIconData& data) { return !data.bi->GetNode().ActiveSelf() || data.bi->IsLocked(); });
}

bool BoosterPanel::IsBoostAvailable(BoostType type) const {
  return std::ranges::count(Level().LC->boostsAvailable, type) > 0;
}

std::vector<BoostType> BoosterPanel::NumOfInGameBoostersAvailable() const {
  // Works on a copy, so the level's list keeps its pre-level kinds.
  std::vector<BoostType> kinds = Level().LC->boostsAvailable;
  std::erase_if(kinds, IsPreBoostType);
  return kinds;
}

int BoosterPanel::PrevLevelInGameBoosterUnlocked() {
  if (Level().currentLevel <= 1) return 0;
  const auto text = LocalDataManager::Instance().GetLevelTextAsset(Level().currentLevel - 1);
  if (!text) return 0;
  return GetAvailableInGameBoostsFromCSV(
      LevelTextKeys::FirstValue(*text, LevelTextKeys::AVAILABLE_BOOSTS).value_or(""));
}

int BoosterPanel::GetAvailableInGameBoostsFromCSV(std::string_view csv) {
  // A name that is not recognised is tested as None, and a name listed twice counts twice.
  return static_cast<int>(std::ranges::count_if(SplitNonEmpty(csv, ","), [](const std::string& name) {
    return IsInGameBoostType(Util::FindBoostType(name).value_or(BoostType::None));
  }));
}

Ref<BoostIcon> BoosterPanel::GetBoostIconOfType(BoostType type) const {
  const auto found = std::ranges::find(InGameBoosts, type, [](const BoostIconData& data) { return data.bi->type; });
  return found == InGameBoosts.end() ? nullptr : found->bi;
}

int BoosterPanel::InitCount(BoostType type) const {
  const auto found = boostInitCount.find(type);
  return found == boostInitCount.end() ? 0 : found->second;
}

BoostType BoosterPanel::ActivatedBoostType() const { return activatedBoost ? activatedBoost->type : BoostType::None; }

void BoosterPanel::SetActivatedBoost(BoostIcon* icon) {
  // Must run before Choose, which overwrites activatedBoost and with it the kind to be charged.
  // Passing another icon spends nothing.
  if (!icon && activatedBoost && Level().gameStatus() == GameState::Playing) {
    LocalDataManager::Instance().UserData().RemoveBooster(activatedBoost->type, 1);
    MetaIngameDataBridge::Instance().UpdateBoosterUsed(activatedBoost->type, 1);
  }
  Choose(icon);
}

void BoosterPanel::CancelActivatedBoost() { Choose(nullptr); }

void BoosterPanel::Choose(BoostIcon* icon) {
  if (activatedBoost) activatedBoost->ShowChosen(false);
  // Set before LockBoosts, which compares against it to find the button to leave open.
  activatedBoost = icon;
  if (const auto& match = Level().match) match->ai.Hold(icon != nullptr);
  if (!icon) return UnLockBoosts();
  icon->ShowChosen(true);
  LockBoosts();
}

void BoosterPanel::LockBoosts() {
  for (const BoostIconData& data : InGameBoosts) {
    // The chosen button stays clickable, because a second click on it is how the player cancels.
    if (data.bi.Get() != activatedBoost.Get()) data.bi->LockBoost();
  }
  FadeTint(true);
}

void BoosterPanel::UnLockBoosts() {
  for (const BoostIconData& data : InGameBoosts) data.bi->UnLockBoost();
  FadeTint(false);
}

void BoosterPanel::HighlightBoard() {
  // Unlike LockBoosts this includes the chosen button, so the choice cannot be cancelled by a
  // click until the buttons are unlocked again.
  for (const BoostIconData& data : InGameBoosts) data.bi->LockBoost();
  FadeTint(true);
}

void BoosterPanel::SetBoosterButtonsInteractable(bool bInteractable) {
  for (const BoostIconData& data : InGameBoosts) data.bi->button->SetInteractable(bInteractable);
}

void BoosterPanel::FadeTint(bool in) {
  m_fade.Cancel();
  // Starts from the current tint, so a fade reversed half-way does not jump: cancelled at 0.4, it
  // runs from 0.4 back to 0 over the full period. The covers are active for any tint above 0 and
  // go off when it reaches 0.
  m_fade = Tween::Value(*this, m_tint, in ? 1 : 0, boosterVFXPeriod, [this](float tint) {
    m_tint = tint;
    imgBackground->color = Lerp(boosterVFXBkg_StartColor, boosterVFXBkg_EndColor, tint);
    for (const Ref<Image>& cover : boosterVFXCovers) {
      cover->color = Lerp(boosterVFXCovers_StartColor, boosterVFXCovers_EndColor, tint);
      cover->GetNode().SetActive(tint > 0);
    }
  });
}

}  // namespace Quindle

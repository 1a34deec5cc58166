/*
 * Turns boosters into powerups on the board, whether chosen before the level, given free or
 * granted during play. A booster is split into its parts, each part gets a number of random plain
 * items, and Give changes those items. Boosters chosen before the level come from
 * MetaIngameDataBridge and are removed from it when read. The plane's routine is started last,
 * after the drag block is released. Some placements also add to the match's difficulty through a
 * table that must be filled first.
 */
#include "level/boosts/pre_level_boosts.h"

#include <algorithm>

#include "board/cells/square.h"
#include "core/config/game_items_name_pics.h"
#include "core/player/local_data_manager.h"
#include "core/player/meta_ingame_data_bridge.h"
#include "core/texts/language_manager.h"
#include "core/widgets/text_feedback_manager.h"
#include "level/bonus/gift_effects.h"
#include "level/level_manager.h"
#include "match/match_engine.h"
#include "platform/base/random.h"

namespace Quindle {
namespace {

using enum BoostType;

// The order of the parts matters: Place pairs them by position with the counts from BoostShop. A
// single kind is its own only part.
std::vector<BoostType> PartsOf(BoostType booster) {
  switch (booster) {
    case Firecracker_Stripe: return {Firecrackers, Stripes};
    case Firecracker_Explosive: return {Firecrackers, Explosive};
    case Firecracker_Rainbow: return {Firecrackers, Rainbow};
    case Firecracker_TNT: return {Firecrackers, TNTs};
    case Stripes_Explosive: return {Stripes, Explosive};
    case Stripes_Rainbow: return {Stripes, Rainbow};
    case Stripes_TNT: return {Stripes, TNTs};
    case Explosive_Rainbow: return {Explosive, Rainbow};
    case Explosive_TNT: return {Explosive, TNTs};
    default: return {booster};
  }
}

ItemsTypes PowerupOf(BoostType booster, int forcedSubType) {
  switch (booster) {
    case Explosive: return ItemsTypes::EXPLOSIVE;
    case Rainbow: return ItemsTypes::RAINBOW;
    case Firecrackers: return ItemsTypes::FIRECRACKER;
    case TNTs: return ItemsTypes::TNT;
    case Stripes:
      // A negative subtype picks a direction at random; otherwise 0 means horizontal and any other
      // value vertical.
      return (forcedSubType < 0 ? Random::Range(0, 2) : forcedSubType) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED
                                                                            : ItemsTypes::VERTICAL_STRIPPED;
    default: return ItemsTypes::NONE;
  }
}

}  // namespace

Routine PreLevelBoosts::corSetPreBoosts(float delay) {
  co_await Until{[this] { return !m_level.IsTutorialStepPending() && !m_level.dragBlocked; }};
  if (HasPreBoosts()) {
    m_level.dragBlocked = true;
    co_await Seconds{preboostCreationDelay + delay};
    // The extra second is spent only if there was something to place, and drags stay blocked
    // throughout.
    if (SetPreBoosts()) co_await Seconds{1};
    m_level.dragBlocked = false;
  }
  // Started with or without boosters, because that routine also re-enables the pause button.
  m_level.StartRoutine(m_level.plane.corCreateNPCPlanePowerups());
}

bool PreLevelBoosts::HasPreBoosts() const {
  const MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  return !handOver.PreGameBoosterList().empty() || handOver.FreeBooster != None;
}

bool PreLevelBoosts::SetPreBoosts() {
  // Leaves before the hand-over is touched, so the chosen boosters remain in it.
  if (m_level.match->reshuffle.nNoMoreMatchesCount > 0) return false;
  MetaIngameDataBridge& handOver = MetaIngameDataBridge::Instance();
  std::vector<BoostType> preBoostsActivated = handOver.PreGameBoosterList();
  // The list is copied and then cleared, and the free booster is swapped for None, so a second
  // call does not place the same ones again.
  handOver.ClearPregameBoosterList();
  const BoostType free = std::exchange(handOver.FreeBooster, None);
  if (free != None) preBoostsActivated.push_back(free);

  for (const BoostType booster : preBoostsActivated) {
    m_level.report.boostersUsedList.push_back({booster, 1});
    // A free booster skips the charge and is placed without touching the stock.
    if (booster == free || SpendBoost(booster, 1)) Place(booster, true);
  }
  if (const auto* named = GameItemsNamePics::ItemsPicAndName().Find(free))
    ShowToast("strLevelFreeBoosterPlaced", {Localized(named->StringID)});
  return !preBoostsActivated.empty();
}

bool PreLevelBoosts::SpendBoost(BoostType bt, int boostCount) {
  if (boostCount <= 0) return false;
  LocalDataManager::Instance().UserData().RemoveBooster(bt, 1);
  MetaIngameDataBridge::Instance().UpdateBoosterUsed(bt, 1);
  return true;
}

void PreLevelBoosts::SetContinueBoosts() {
  // The flag is used up by this read: it suppresses the boosts of one continue, and the next one
  // gets them again.
  if (std::exchange(m_level.continues.noBoostOnExtraMoves, false)) return;
  const auto offer = m_level.continues.GetContinueConfingNew();
  if (offer) SetAdRewardPowerups(offer->Boosts);
}

void PreLevelBoosts::SetAdRewardPowerups(std::span<const BoostType> powerups) {
  for (const BoostType booster : powerups) {
    // Gives one powerup for each part, without consulting the product counts or the player's
    // stock.
    for (const BoostType part : PartsOf(booster)) SetBoost(part, 1);
  }
}

void PreLevelBoosts::Place(BoostType booster, bool bUpdatePLUODelta) {
  const std::vector<BoostType> parts = PartsOf(booster);
  const std::vector<int> subCount = boostShop.GetBoostSubcount(booster);
  // Stripes_TNT has the parts Stripes and TNTs and the counts 1 and 1, so it makes one of each. A
  // kind without a product has no counts and places nothing.
  for (std::size_t i = 0; i < parts.size() && i < subCount.size(); ++i)
    SetBoost(parts[i], subCount[i], -1, bUpdatePLUODelta);
}

void PreLevelBoosts::SetBoost(BoostType bt, int boostCount, int forcedSubType, bool bUpdatePLUODelta) {
  for (const Ref<Item>& item : GetRandomItems(boostCount, true)) {
    // The type is worked out anew for each item, so two random stripes may point in different
    // directions.
    if (const ItemsTypes type = PowerupOf(bt, forcedSubType); type != ItemsTypes::NONE)
      Give(*item, type, bUpdatePLUODelta);
  }
}

void PreLevelBoosts::Give(Item& item, ItemsTypes type, bool bUpdatePLUODelta) {
  item.PlayEffect(PowerupFormingEffect());
  // Set before ChangeType is called, as that call is not passed the new type.
  item.nextType = type;
  item.ChangeType(false, false);
  item.boost = true;
  if (bUpdatePLUODelta) UpdatePrelevelPowerupPLUODelta(type);
}

std::vector<Ref<Item>> PreLevelBoosts::GetRandomItems(int count, bool bIgnoreZeroProbColors) const {
  std::vector<Ref<Item>> candidates = m_level.match->queries.GetItems();
  // Keeps plain items that are not being destroyed, not on a wire block and without a type to
  // come. An item with a powerup fails the type tests, so the parts of a combined booster do not
  // land on each other.
  std::erase_if(candidates, [&](const Ref<Item>& item) {
    return item->Destroying() || item->IsDestroyed() || item->square->type == SquareTypes::WIREBLOCK ||
           item->currentType != ItemsTypes::NONE || item->nextType != ItemsTypes::NONE ||
           (bIgnoreZeroProbColors && m_level.match->refill.GetColProbBasedOnItemGenConfig(item->COLOR) == 0);
  });
  const int available = static_cast<int>(candidates.size());
  // A negative count becomes 0, and one above the number of candidates yields them all.
  count = std::clamp(count, 0, available);
  // A shuffle of just the first places: for 3 out of 10, the draws are from 0 to 9, 1 to 9 and 2
  // to 9. No item is picked twice.
  for (int i = 0; i < count; ++i) std::swap(candidates[i], candidates[Random::Range(i, available)]);
  candidates.resize(count);
  return candidates;
}

std::vector<Ref<Item>> PreLevelBoosts::GetAllExtaItems() const {
  std::vector<Ref<Item>> powerups = m_level.match->queries.GetItems();
  std::erase_if(powerups, [](const Ref<Item>& item) {
    // Leaves out powerups on squares where a hit would not remove the item.
    return !Item::IsTypePowerup(item->currentType) || !item->square->DestroyWillRemoveItem();
  });
  return powerups;
}

void PreLevelBoosts::Update_map_prelevelPowerupPLUODeltas() {
  map_prelevelPowerupPLUODeltas.clear();
  // If a type is listed twice, emplace keeps its first delta.
  for (const auto& [type, delta] : prelevelPowerupPLUODeltas) map_prelevelPowerupPLUODeltas.emplace(type, delta);
}

void PreLevelBoosts::UpdatePrelevelPowerupPLUODelta(ItemsTypes type) {
  // A type missing from the map adds nothing, so the map must be built before the first placement.
  // Deltas add up: two powerups of one type count twice.
  if (const auto delta = map_prelevelPowerupPLUODeltas.find(type); delta != map_prelevelPowerupPLUODeltas.end()) {
    m_level.match->difficulty.prelevelPowerupPLUODelta += delta->second;
  }
}

}  // namespace Quindle

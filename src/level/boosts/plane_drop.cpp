/*
 * Ends the level's start by flying in a plane that drops the held power-rush tier's powerups onto
 * random items. Deliver takes over the game status and the shared drag block, plays the plane's
 * clips one after another, and gives both back at the end. Drop launches a parcel without waiting
 * for it, and the powerup is applied when the parcel lands.
 */
#include "level/boosts/plane_drop.h"

#include "board/pieces/item.h"
#include "core/sound/sound_base.h"
#include "core/util/paths.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "level/bonus/gift_effects.h"
#include "level/level_manager.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "platform/animation/clip_player.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"

namespace Quindle {
namespace {

// Returns the clip's length.
float FadeTo(ClipPlayer& player, const char* clip) {
  // Callers that must wait for the clip await the returned length; the looping idle clip is
  // started without a wait.
  player.CrossFade(clip, 0.2f);
  return player.FindClip(clip)->Length();
}

}  // namespace

Routine PlaneDrop::corCreateNPCPlanePowerups() {
  const auto rush = PowerRushEventManager::Running();
  if (std::vector<ItemsTypes> rewards = rush ? rush->GetTierRewards() : std::vector<ItemsTypes>{}; !rewards.empty()) {
    co_await Deliver(std::move(rewards));
  } else {
    m_level.match->ai.CheckPossibleCombines();
  }
  // Reached after the whole delivery or straight away without one, so the pause button comes back
  // on either path.
  m_level.objects.btnPause->SetInteractable(true);
}

Routine PlaneDrop::Deliver(std::vector<ItemsTypes> powerups) {
  NPCPlanePowerupDropList = std::move(powerups);
  co_await NextFrame{};
  co_await Until{[this] { return m_level.gameStatus() == GameState::Playing; }};
  m_level.SetGameStatus(GameState::NPCPlaneAnim);
  // The drag block is one flag shared with other steps, so it is taken only after they have
  // released it. Taken earlier, it would be cleared below while another step still counted on it.
  co_await Until{[this] { return !m_level.IsTutorialStepPending() && !m_level.dragBlocked; }};
  m_level.dragBlocked = true;
  co_await Seconds{delayNPCPlane};

  const Ref<Node> plane = Instantiate("Plane", PlaneLayout, m_level.objects.transNPCPlaneRoot);
  const Ref<ClipPlayer> player = plane->Get<ClipPlayer>();
  co_await Seconds{FadeTo(*player, PlaneClips::clipMoveIn)};
  co_await Seconds{FadeTo(*player, PlaneClips::clipOpen)};
  FadeTo(*player, PlaneClips::clipIdle);

  // May return fewer items than there are powerups; the loop runs over the targets, and the
  // surplus is not dropped.
  const auto targets = m_level.preBoosts.GetRandomItems(static_cast<int>(NPCPlanePowerupDropList.size()), true);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Time passes between drops, so a target picked at the start may be gone by its turn; its
    // pause is kept all the same.
    if (targets[i]) Drop(NPCPlanePowerupDropList[i], plane->FindDescendant("Emitter")->Position(), *targets[i]);
    // Equal to a parcel's flight time, so the next one leaves about when the last lands, and the
    // hatch stays open for the final flight.
    co_await Seconds{timeToReachDestination};
  }

  co_await Seconds{FadeTo(*player, PlaneClips::clipClose)};
  co_await Seconds{FadeTo(*player, PlaneClips::clipMoveOut)};
  plane->Destroy();
  m_level.dragBlocked = false;
  m_level.match->ai.OnNPCPlaneAnimFinish();
  m_level.SetGameStatus(GameState::Playing);
}

void PlaneDrop::Drop(ItemsTypes type, Vec2 from, Item& target) {
  // A downloaded tier may list anything.
  if (!Item::GetSprite(target.COLOR, type)) return;
  SoundBase::PlayOneShot(acNPCPlaneDrop, 1);
  Node& parcel = Node::Create("PlanePowerup").SetSorting(Layer::Flights, npcPlanePowerupSortingOrder).SetPosition(from);
  parcel.Add<SpriteRenderer>(Item::GetSprite(target.COLOR, type));
  BonusTrail().Instantiate(&parcel);
  const Vec2 to = target.GetNode().Position();
  // The last argument is true for a target to the left of the hatch or straight below it.
  Util::GetBezierPathOnesideCurve(from, to, trailCurvaturePlaneDrop, to.x <= from.x)
      .Fly(parcel, timeToReachDestination)
      .OnComplete(m_level, [this, &parcel, type, item = Ref(target)] {
        Tween::Alpha(parcel, 0, delayNPCPlanePowupSpriteDestroy);
        parcel.Destroy(delayNPCPlanePowupSpriteDestroy);
        if (item) m_level.preBoosts.Give(*item, type, true);
        m_level.match->ai.ClearHintBorder();
      });
}

}  // namespace Quindle

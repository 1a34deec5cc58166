// The part of BoosterPanel that sets the chosen booster loose on the board.
#include "core/sound/sound_base.h"
#include "level/booster_effects/boost_animation.h"
#include "level/booster_effects/booster_effects.h"
#include "level/booster_panel/booster_panel.h"
#include "level/level_manager.h"
#include "match/hints/ai.h"
#include "match/match_engine.h"
#include "platform/data/format.h"
#include "platform/scene/templates.h"

namespace Quindle {

void BoosterPanel::ActivateBoosterShovel(Square& square) {
  StartEffect(BoosterEffects::SHOVEL, square);
  OnEffectStarted();
}

void BoosterPanel::ActivateBoosterClearLine(Square& square, int direction) {
  // The direction must be a value of eClearLine, since its name completes the path of the effect
  // to instantiate.
  const auto cLtype = static_cast<eClearLine>(direction);
  StartEffect(Format(BoosterEffects::CLEAR_LINE, EnumName(cLtype)), square).OnClearLineStart(square);
  OnEffectStarted();
}

void BoosterPanel::ActivateBoosterMeteorShower(Square& square) {
  StartEffect(BoosterEffects::METEOR_SHOWER, square).OnMeteorShowerStart(square);
  OnEffectStarted();
}

void BoosterPanel::ActivateBoosterRandomColor(Item& item) {
  SoundBase::PlayOneShot(SoundBase::Clips().boostColorReplace);
  StartEffect(BoosterEffects::RANDOM_COLOR, *item.square);
  OnEffectStarted();
}

// Neither blocks drags nor spends the booster; the charge waits for a separate
// SpendActivatedBoost. The effect becomes a child of the dragged item and so moves along with it.
void BoosterPanel::BeginHandSwap(Item& dragged) {
  LevelManager::THIS()->report.CountBoosterUse(BoostType::Hand);
  SoundBase::PlayOneShot(AudioClip::Named("boost_hand"));
  Instantiate(BoosterEffects::HAND, dragged.GetNode().Position()).SetParent(&dragged.GetNode());
}

BoostAnimation& BoosterPanel::StartEffect(const std::string& path, Square& square) {
  // The cascade that follows the effect lifts this.
  LevelManager::THIS()->dragBlocked = true;
  Node& effect = Instantiate(path, square.Position()).SetSorting(Layer::Effects, sortingOrderBoostEffect);
  // The instantiated effect must carry a BoostAnimation, as the result is dereferenced at once.
  // Its square is set here, before a caller starts the line or meteor part.
  BoostAnimation& animation = *effect.Get<BoostAnimation>();
  animation.square = square;
  return animation;
}

void BoosterPanel::OnEffectStarted() {
  // Charges the stock, clears the choice, releases the AI's hold and unlocks the buttons. New
  // clicks on them still do nothing while dragBlocked is set, because ActivateBoost tests it
  // first.
  SpendActivatedBoost();
  if (const auto& tutorial = Role<ILevelTutorial>::Get()) tutorial->OnItemTapped();
  LevelManager::THIS()->match->ai.OnMove();
}

}  // namespace Quindle

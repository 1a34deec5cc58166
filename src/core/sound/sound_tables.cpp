/*
 * Builds the tables that SoundBase::OnCreate turns into its maps: volume by clip, collecting sound
 * by target type and breaking sounds by square type. A clip that has no volume row plays at full
 * volume, whereas a type that has no row makes no sound.
 */
#include "core/sound/sound_tables.h"

#include "core/sound/sound_base.h"

namespace Quindle {

// Every sound is rendered equally loud; those that are heard all the time step back.
std::vector<ClipVol> ClipVols() {
  const SoundClips& clips = SoundBase::Clips();
  std::vector<ClipVol> clipVols = {
      {clips.click, 0.7f},
      {clips.popupOpen, 0.7f},
      {clips.popupClose, 0.6f},
      {clips.move, 0.55f},
      {clips.conveyorStep, 0.5f},
      {clips.loadingStrip, 0.6f},
      {clips.coinVFXRay, 0.4f},
      {clips.collectCoin, 0.5f},
      {clips.gemCollected, 0.5f},
      {clips.explosion, 0.7f},
      {clips.timeOut, 0.7f},
      {clips.fireWorks, 0.5f},
      {AudioClip::Named("collect_piece"), 0.5f},
      {AudioClip::Named("collect_obstacle"), 0.6f},
  };
  for (const AudioClip& drop : clips.drop) clipVols.push_back({drop, 0.35f});
  return clipVols;
}

std::vector<TargetCollectSnd> TargetCollectSounds() {
  using enum TargetType;
  std::vector<TargetCollectSnd> targetCollectSounds;
  for (const TargetType type : EnumValues<TargetType>()) {
    // These two get no row, so PlayTargetCollectSnd stays silent for them.
    if (type == NONE || type == SCORE) continue;
    // Rests on the order of TargetType: whatever stands at or before ITEM6 counts as a piece. A
    // new type after it gets the obstacle sound unless it is listed as a treat.
    const bool piece = type <= ITEM6;
    const bool treat = type == INGREDIENT1 || type == INGREDIENT2 || type == HIDDEN_OBJECT;
    const char* name = piece ? "collect_piece" : treat ? "collect_treat" : "collect_obstacle";
    targetCollectSounds.push_back({type, AudioClip::Named(name)});
  }
  return targetCollectSounds;
}

std::vector<SquareDestroySnd> SqDestroySounds() {
  const AudioClip block = AudioClip::Named("break_block");
  const AudioClip wire = AudioClip::Named("break_wire");
  const AudioClip crack = AudioClip::Named("crack_solid");
  // The length of a list decides which layers sound. SOLIDBLOCK plays its breaking clip at index 0
  // and the crack at 1 to 4; THRIVING sounds at index 0 only.
  return {
      {SquareTypes::BLOCK, {block, block}},
      {SquareTypes::DOUBLEBLOCK, {block, block}},
      {SquareTypes::WIREBLOCK, {wire, wire, wire, wire, wire}},
      {SquareTypes::SOLIDBLOCK, {AudioClip::Named("break_solid"), crack, crack, crack, crack}},
      {SquareTypes::THRIVING, {AudioClip::Named("break_thriving")}},
  };
}

}  // namespace Quindle

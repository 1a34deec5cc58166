/*
 * Fills the set of effects by looking up each clip by name. Single clips go through Named and
 * families through Numbered, whose names count from 1 while the resulting lists are indexed from
 * 0. The rest of the game refers to the fields, so the strings here are what ties a field to its
 * sound.
 */
#include "core/sound/sound_clips.h"

#include <fmt/core.h>

namespace Quindle {

namespace {

AudioClip Named(std::string_view name) { return AudioClip::Named(name); }

// "name_1" to "name_<count>".
std::vector<AudioClip> Numbered(std::string_view name, int count) {
  std::vector<AudioClip> clips;
  // "drop" with a count of 3 gives drop_1, drop_2 and drop_3; a count of 0 gives an empty list.
  for (int number = 1; number <= count; ++number) clips.push_back(Named(fmt::format("{}_{}", name, number)));
  return clips;
}

}  // namespace

SoundClips::SoundClips() {
  click = Named("click");
  popupOpen = Named("popup_open");
  popupClose = Named("popup_close");
  loadingStrip = Named("loading_strip");
  thunderSFX = Named("thunder");
  BalloonPop = Named("balloon_pop");
  pathUnlock = Named("path_unlock");
  lockOpen = Named("lock_open");
  swish = Numbered("swish", 2);

  move = Named("move");
  consume = Named("consume");
  wrongMatch = Named("wrong_match");
  noMatch = Named("no_match");
  hitPartition = Named("hit_partition");
  partitionBreak = Named("partition_break");
  conveyorStep = Named("conveyor_step");
  thrive = Named("thrive");
  // Field and clip names need not match. Renaming a field changes no sound, while changing a
  // string asks for another clip.
  appearStipedColorRainbow = Named("appear_striped");
  appearExplosive = Named("appear_explosive");
  boostColorReplace = Named("boost_color_replace");
  explosion = Named("explosion");
  strippedExplosion = Named("striped_explosion");
  destroyExplosive = Named("destroy_explosive");
  destroyFirecracker = Named("destroy_firecracker");
  destroyTNT = Named("destroy_tnt");
  CmbFirecrackerFirecracker = Named("pair_firecracker_firecracker");
  CmbFirecrackerStriped = Named("pair_firecracker_striped");
  CmbExplosiveFirecracker = Named("pair_explosive_firecracker");
  CmbExplosiveStriped = Named("pair_explosive_striped");
  CmbExplosiveExplosive = Named("pair_explosive_explosive");
  CmbRainbowRainbow = Named("pair_rainbow_rainbow");
  preLevelBoosterSelectSnd = Named("booster_select");
  boostActivate = Named("boost_activate");
  boostDeactivate = Named("boost_deactivate");
  // ClipVols walks this list, so an added variant gets the landing volume without a row of its
  // own.
  drop = Numbered("drop", 3);
  // PlayComboSound wraps at the size of this list, so the count also decides at which combo the
  // sounds begin again.
  comboSnds = Numbered("combo", 8);

  alert = Named("alert");
  timeOut = Named("time_out");
  getStarIngr = Named("star_reached");
  targetCompleted = Named("target_completed");
  levelCompleted = Named("level_completed");
  coinVFXRay = Named("coin_ray");
  collectCoin = Named("collect_coin");
  // A list of one, spelled out because Numbered would ask for "complete_1".
  complete = {Named("complete")};

  giftBoxShake = Named("gift_box_shake");
  giftBoxOpen = Named("gift_box_open");
  cardsCollected = Named("cards_collected");
  gemCollected = Named("gem_collected");
  StarBoxRewardBg = Named("star_box_reward");
  LevelRewardBg = Named("level_reward");
  fireWorks = Named("fireworks");
  star = Numbered("star", 3);
  starBoxCollect = Numbered("star_box", 3);
}

}  // namespace Quindle

// The game's named sound effects. SoundBase::Clips() holds them for the launch.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace Quindle {

struct SoundClips {
  SoundClips();

  // Interface
  AudioClip click, popupOpen, popupClose, loadingStrip, thunderSFX, BalloonPop, pathUnlock, lockOpen;
  // Short, long.
  std::vector<AudioClip> swish;

  // Board and pieces
  AudioClip move, consume, wrongMatch, noMatch, hitPartition, partitionBreak, conveyorStep, thrive;
  AudioClip appearStipedColorRainbow, appearExplosive, boostColorReplace;
  AudioClip explosion, strippedExplosion, destroyExplosive, destroyFirecracker, destroyTNT;
  AudioClip CmbFirecrackerFirecracker, CmbFirecrackerStriped, CmbExplosiveFirecracker, CmbExplosiveStriped;
  AudioClip CmbExplosiveExplosive, CmbRainbowRainbow;
  AudioClip preLevelBoosterSelectSnd, boostActivate, boostDeactivate;
  // Variants of a landing.
  std::vector<AudioClip> drop;
  // Rising with the cascade's depth.
  std::vector<AudioClip> comboSnds;

  // Level flow
  AudioClip alert, timeOut, getStarIngr, targetCompleted, levelCompleted, coinVFXRay, collectCoin;
  std::vector<AudioClip> complete;

  // Rewards and the top bar
  AudioClip giftBoxShake, giftBoxOpen, cardsCollected, gemCollected, StarBoxRewardBg, LevelRewardBg, fireWorks;
  // One for each of the three stars.
  std::vector<AudioClip> star, starBoxCollect;
};

}  // namespace Quindle

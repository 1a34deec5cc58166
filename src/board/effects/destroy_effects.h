// What shows and sounds when a layer of a cell, an obstacle or a special piece breaks.
#pragma once

#include <vector>

#include "board/prefab.h"
#include "core/vocabulary/square_types.h"
#include "platform/audio/audio_clip.h"

namespace Quindle {

struct EffectParams {
  Prefab effPrefab{};
  float effDuration = 1;
  AudioClip effSfx{};

  // Shows the effect at the node's place for its duration, and plays the sound. Nothing without a template.
  void PlayAt(const Node& place) const;
};

// Three lists of equal length, by colour.
struct sqDestroyEffectLayerData {
  std::vector<Prefab> prefabEffectArr;
  std::vector<float> durationArr;
  std::vector<AudioClip> sfxArr;

  void Add(EffectParams effect);
  // The defaults for a colour outside the lists.
  EffectParams GetEffectParams(int iClr) const;
};

struct sqDestroyEffectData {
  SquareTypes sqType = SquareTypes::NONE;
  std::vector<sqDestroyEffectLayerData> layerData{};  // bottom layer first

  // The defaults for a layer outside the list.
  EffectParams GetEffectParams(int layerIndx, int iClr) const;
};

// Throws the node off the board, in front of everything on it, and destroys it after `lifetime` seconds.
void Fling(Node& node, float lifetime = 1.5f);

}  // namespace Quindle

// The pictures and attached effects that all pieces share; one set a launch.
#pragma once

#include <array>

#include "board/model/level_records.h"
#include "board/prefab.h"
#include "platform/base/launch.h"
#include "platform/render/sprite.h"

namespace Quindle {

struct StripedItem {
  Sprite horizontal;
  Sprite vertical;
};

struct PieceArt {
  PieceArt();
  static const PieceArt& Instance() { return PerLaunch<PieceArt>(); }

  Sprite itemAny;
  std::array<Sprite, MAX_COLORS> items;
  std::array<Sprite, INGREDIENT_KINDS> ingredientItems;
  StripedItem stripedItems;
  Sprite explosiveItems;
  Sprite rainbowItems;
  Sprite fireCrackerItems;
  Sprite tntItems;

  Prefab prefabVfxFirecracker;
  Prefab prefabVfxExplosive;
  Prefab prefabVfxRainbow;
  Prefab prefabVfxSwap;
};

}  // namespace Quindle

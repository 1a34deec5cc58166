/*
 * Describes the large obstacles as data: trays whose things are all visible, made by Shelved or as
 * rings, and prizes covered by stage pictures, made by Staged. MakePrefabs runs once, on the first
 * call of LargeObstaclePrefabs, and later calls share that list. LargeObstacleBreakEffects walks
 * the same list and uses bShowAllLayers to tell the two kinds apart, giving break effects only to
 * the staged ones.
 */
#include <fmt/core.h>

#include "board/layout/debris.h"
#include "board/obstacles/large_obstacle_prefab.h"

namespace Quindle {
namespace {

using enum LargeObstacleType;
using Layers = std::vector<LargeObstaclePrefab::Layer>;

std::string Art(std::string_view name) { return fmt::format("board/large/{}", name); }

std::string Art(std::string_view name, int number) { return fmt::format("board/large/{}_{}", name, number); }

// Things side by side on two shelves; the top right one is taken first.
Layers Shelved(int columns, float spacing, const std::function<std::string(int)>& sprite) {
  Layers layers;
  // The first half of the indices fills the lower shelf, from left to right, and the second half
  // the upper one. The division by 2.f centres an even row: 2 columns land at -0.5 and 0.5 times
  // the spacing, where integer division would give 0 and 1.
  for (int i = 0; i < 2 * columns; ++i) {
    layers.push_back({sprite(i), {(i % columns - (columns - 1) / 2.f) * spacing, i < columns ? -0.5f : 0.5f}, i});
  }
  return layers;
}

// The prize, under `count` pictures that run from nearly broken to whole.
Layers Staged(std::string_view prize, std::string_view stage, int count) {
  // The prize must stay at index 0, as LargeObstacleBreakEffects clears the first entry. A count
  // of 3 with "box" gives the prize, then box_1, box_2 and box_3 with 2, 1 and 0 as their last
  // value.
  Layers layers{{Art(prize)}};
  for (int i = 1; i <= count; ++i) layers.push_back({Art(stage, i), Vec2(0), count - i});
  return layers;
}

std::vector<LargeObstaclePrefab> MakePrefabs() {
  std::vector<std::string> jellies;
  // The index is the colour. The tank starts with jelly_0 on each place and gets the whole list as
  // sprColorChanger.
  for (int color = 0; color < 6; ++color) jellies.push_back(Art("jelly", color));
  Layers rings;
  // Runs from the bottom up: ring_3 at -0.68 first, ring_0 at 0.64 last.
  for (int i = 0; i < 4; ++i) rings.push_back({Art("ring", 3 - i), {0, -0.68f + 0.44f * i}, 3 - i});
  const Color wood = Color::Hex(0xc98a4c), steel = Color::Hex(0xaab6cc);

  return {
      {.type = MultiLayer,
       .tray = Art("basket"),
       .layers = Shelved(3, 0.66f, [](int) { return Art("ball"); }),
       .bShowAllLayers = true,
       .debris = wood},
      {.type = MultiStage,
       .layers = Staged("kitten", "box", 3),
       .collectEndScale = 0.3f,
       .debris = Color::Hex(0xe0b070)},
      {.type = ColorChanging,
       .tray = Art("tank"),
       .layers = Shelved(2, 0.95f, [&](int) { return jellies[0]; }),
       .bShowAllLayers = true,
       .debris = Color::Hex(0xbfeaff),
       .sprColorChanger = jellies},
      {.type = MultiLayerPwrup,
       .tray = Art("safe"),
       .layers = Shelved(2, 0.9f, [](int) { return Art("medal"); }),
       .bShowAllLayers = true,
       .hitByPowerupOnly = true,
       .debris = steel},
      {.type = MultiStagePinata,
       .layers = Staged("sweet", "pinata", 4),
       .maxHitsPerMove = 1,
       .collectEndScale = 0.4f,
       .debris = Color::Hex(0xff7ab8)},
      {.type = MultiLayerColored,
       .tray = Art("rack"),
       .layers = Shelved(2, 0.98f, [](int i) { return Art("collar", i); }),
       .bShowAllLayers = true,
       .debris = wood},
      {.type = MultiStageHidden,
       .layers = Staged("hedgehog", "bush", 2),
       .collectEndScale = 0.3f,
       .debris = Color::Hex(0x4fcb35)},
      {.type = MultiLayerColored_v2,
       .colSpan = 1,
       .tray = Art("peg"),
       .layers = rings,
       .bShowAllLayers = true,
       .bOrderedCollection = true,
       .debris = wood},
      {.type = MultiStageColored,
       .layers = Staged("bird", "cage", 3),
       .bOrderedCollection = true,
       .collectEndScale = 0.35f,
       .debris = Color::Hex(0xffd84a)},
  };
}

}  // namespace

// Built once and kept until the program ends, so references into it stay valid. LevelView uses
// positions in it as indices.
const std::vector<LargeObstaclePrefab>& LargeObstaclePrefabs() {
  static const std::vector<LargeObstaclePrefab> prefabs = MakePrefabs();
  return prefabs;
}

std::vector<sqDestroyEffectData> LargeObstacleBreakEffects() {
  std::vector<sqDestroyEffectData> records;
  for (const LargeObstaclePrefab& prefab : LargeObstaclePrefabs()) {
    if (prefab.bShowAllLayers) continue;
    // Relies on the LO_ square types following LO_MULTILAYER in the same order as
    // LargeObstacleType; a value inserted in just one of the enums would shift the records.
    const auto kind =
        static_cast<SquareTypes>(static_cast<int>(SquareTypes::LO_MULTILAYER) + static_cast<int>(prefab.type));
    // A reference into the newest record, good only until the next emplace_back may move the
    // records, so it is not kept beyond this pass.
    auto& stages = records.emplace_back(sqDestroyEffectData{kind}).layerData;
    stages.assign(prefab.layers.size(), SameForEveryColor(DebrisEffect(Debris::Chips, {prefab.debris}, "crack_solid")));
    // With no effect of its own, the prize flies.
    stages.front() = {};
  }
  return records;
}

}  // namespace Quindle

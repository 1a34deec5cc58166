/*
 * Turns a table of designs into the prefabs of the special items. MakeSpecialItemPrefabs lists the
 * designs, some of them once for each colour, and wraps each in a layout that calls
 * SpecialItemLayout when the prefab is built. That function stacks one child for each picture and
 * fills the lists of the SpecialItemPrefab in the same order, bottom layer first.
 */
#include <fmt/core.h>

#include "board/layout/debris.h"
#include "board/layout/piece_layout.h"
#include "board/pieces/special_item_prefab.h"

namespace Quindle {
namespace {

constexpr const char* SOUND = "crack_solid";

struct Design {
  SpecialItemType type;
  std::vector<std::string> pictures;  // bottom layer first
  sqDestroyEffectLayerData effect;
  int color = 0;
  bool hidden = false;
  bool holdsPrize = false;
};

Sprite Picture(std::string_view name) { return Sprite::Named(fmt::format("board/special/{}", name)); }

// The same two debris colours whatever the colour of the match; BreaksInItsColor instead adds one
// entry for each colour.
sqDestroyEffectLayerData Breaks(Debris kind, std::uint32_t main, std::uint32_t second) {
  return SameForEveryColor(DebrisEffect(kind, {Color::Hex(main), Color::Hex(second)}, SOUND));
}

// Entries are added in colour order, so the position in the layer is the colour.
sqDestroyEffectLayerData BreaksInItsColor(Debris kind) {
  sqDestroyEffectLayerData layer;
  for (int color = 0; color < MAX_COLORS; ++color) layer.Add(DebrisEffect(kind, {PieceTint(color)}, SOUND));
  return layer;
}

void SpecialItemLayout(Node& root, const Design& design) {
  auto& special = root.Add<SpecialItemPrefab>();
  special.type = design.type;
  special.collectOnReveal = design.hidden;
  // layers, layerEffect and layerMatchColors get one entry on each pass, so an index means the
  // same layer in all three. A design without a colour stores 0.
  for (const std::string& picture : design.pictures) {
    // layers is empty only on the first pass, so just the bottom picture can be named
    // "collectable". The parcel with the mouse gets that node; the one with fluff keeps the
    // picture's name.
    Node& layer = root.AddChild(design.holdsPrize && special.layers.empty() ? "collectable" : picture);
    layer.Add<SpriteRenderer>(Picture(picture));
    special.layers.emplace_back(layer);
    special.layerEffect.push_back(design.effect);
    special.layerMatchColors.push_back(design.color);
  }
  // From here on only for the butterfly, which needs a picture for every colour, indexed by
  // colour.
  if (design.type != SpecialItemType::SingleStageColorChanging) return;
  special.clrChangePeriod = 0.4f;
  for (int color = 0; color < MAX_COLORS; ++color)
    special.sprColorChanger.push_back(Picture(fmt::format("butterfly_{}", color)));
}

}  // namespace

std::vector<Prefab> MakeSpecialItemPrefabs() {
  using enum SpecialItemType;
  const auto paper = Breaks(Debris::Chips, 0x22c3b5, 0xffcf33);
  const auto shell = Breaks(Debris::Chips, 0xff8ad0, 0xffffff);
  const auto fluff = BreaksInItsColor(Debris::Drops);
  const auto shards = BreaksInItsColor(Debris::Chips);
  // Position in this list is position in the result, so a design put in the middle moves all later
  // ones. With n colours, these eight are 0 to 7, the yarn starts at 8, the butterfly is at 8 + n
  // and the bowls start at 9 + n.
  std::vector<Design> designs{
      {SingleStage, {"biscuit"}, Breaks(Debris::Chips, 0xe8b268, 0x8a4d1c)},
      {SingleStagePwup, {"tin"}, Breaks(Debris::Chips, 0xc6d3e4, 0x22c3b5)},
      {MultiStage, {"egg_0", "egg_1", "egg_2"}, Breaks(Debris::Chips, 0xd5f1ff, 0x5fb7e0)},
      {MultiStagePwup, {"coconut_0", "coconut_1", "coconut_2"}, Breaks(Debris::Chips, 0x96603a, 0xffffff)},
      {MultiStageHidden, {"mouse", "parcel_1", "parcel_2"}, paper, 0, true, true},
      {MultiStageHidden, {"fluff", "parcel_1", "parcel_2"}, paper, 0, true, false},
      {MultiStageHiddenPwup, {"pearl", "clam_1", "clam_2"}, shell, 0, true, true},
      {MultiStageHiddenPwup, {"fluff", "clam_1", "clam_2"}, shell, 0, true, false},
  };
  for (int color = 0; color < MAX_COLORS; ++color) {
    designs.push_back({SingleStageColored, {fmt::format("yarn_{}", color)}, fluff, color});
  }
  designs.push_back({SingleStageColorChanging, {"butterfly_0"}, fluff});
  for (int color = 0; color < MAX_COLORS; ++color) {
    // Colour 2 with top 0 gives "bowls_2_0", the bottom layer.
    const auto stack = [color](int top) { return fmt::format("bowls_{}_{}", color, top); };
    designs.push_back({MultiStageColored, {stack(0), stack(1), stack(2)}, shards, color});
  }

  std::vector<Prefab> prefabs;
  for (Design& design : designs) {
    // Each layout owns its design, since it runs after this function has returned. The move leaves
    // the entries of designs emptied, so they must not be read after this loop.
    prefabs.push_back({"SpecialItem", [design = std::move(design)](Node& root) { SpecialItemLayout(root, design); }});
  }
  return prefabs;
}

}  // namespace Quindle

// The cells and what stands on or between them.
#include <fmt/core.h>

#include "board/board_templates.h"
#include "board/cell_size.h"
#include "board/cells/square.h"
#include "board/effects/idle_sprite.h"
#include "board/generators/item_generator_prefab.h"
#include "board/layout/debris.h"
#include "board/layout/depths.h"
#include "board/layout/piece_layout.h"
#include "board/obstacles/large_obstacle_prefab.h"
#include "platform/animation/animator.h"
#include "platform/scene/physics.h"

namespace Quindle {
namespace {

constexpr float HALF = CELL / 2;
constexpr float ART_UNIT = SpriteRenderer::UNITS_PER_ART_UNIT;
// These counts match the break effects listed for WIREBLOCK and SOLIDBLOCK in CellBreakEffects,
// one per layer; change both together.
constexpr int WIRE_LAYERS = 4;
constexpr int SOLID_LAYERS = 5;
constexpr int WALL_STEPS = 3;

// A picture that stands off its node, so that turning the node swings it round the cell's centre.
Prefab Offset(std::string name, std::string_view spriteName, Vec2 position, float depth, float degrees = 0) {
  // The sprite is looked up once, when the prefab is made, and copied into the layout. The name's
  // view is therefore not needed later, when instances are built.
  return {std::move(name), [=, sprite = Sprite::Named(spriteName)](Node& root) {
            Node& picture = root.AddChild("Picture").SetLocalPosition(position).SetLocalDepth(depth);
            picture.SetLocalRotation(degrees).Add<SpriteRenderer>(sprite);
          }};
}

void LayerLayout(Node& layer, const Sprite& sprite) {
  layer.Add<SpriteRenderer>(sprite);
  // The collider is a whole cell, whatever the size of the picture.
  layer.Add<BoxCollider>(Vec2(CELL));
}

Prefab SingleLayer(std::string name, std::string_view spriteName) {
  return {std::move(name), [sprite = Sprite::Named(spriteName)](Node& root) { LayerLayout(root, sprite); }};
}

// Makes one child per layer, with the index in both names: "WireBlock0" shows
// "board/obstacles/wire_0". The layout keeps art as a view and reads it for each instance, so it
// must outlive the prefab, as the literals passed here do.
Prefab LayerStack(std::string name, std::string_view art, int layers) {
  return {name, [=](Node& root) {
            for (int index = 0; index < layers; ++index) {
              LayerLayout(root.AddChild(name + std::to_string(index)),
                          Sprite::Named(fmt::format("board/obstacles/{}_{}", art, index)));
            }
          }};
}

void SquareLayout(Node& root) {
  Square& square = root.Add<Square>();
  square.sprite = root.Add<SpriteRenderer>("board/cells/floor");
  Node& highlight = root.AddChild("Highlight").SetLocalDepth(Depths::HIGHLIGHT).SetActive(false);
  square.sprHighlight = highlight.Add<SpriteRenderer>("board/cells/highlight");
}

// Builds a region's tile set from a few pictures, each turned to fit its place. A positive angle
// turns counterclockwise, so top-left art needs -90 for the top right, 90 for the bottom left and
// 180 for the bottom right.
TiledRegionWithBorder Region(SquareTypes type, std::string layerName, std::string_view art) {
  // Every tile is drawn as the top-left one, or as the top edge.
  const auto tile = [&](std::string_view shape, Vec2 position, float depth, float degrees) {
    const Sprite sprite = Sprite::Named(fmt::format("board/regions/{}_{}", art, shape));
    return Prefab{"Tile", [=](Node& root) {
                    root.SetLocalPosition(position).SetLocalDepth(depth).SetLocalRotation(degrees);
                    root.Add<SpriteRenderer>(sprite);
                  }};
  };
  // Half way to a corner is the middle of that quarter of the cell: leftTop / 2 is CELL / 4 left
  // of and above the centre.
  const auto quarter = [&](std::string_view shape, Vec2 corner, float degrees) {
    return tile(shape, corner / 2.f, Depths::REGION, degrees);
  };
  // A joint sits on the corner itself, where four cells meet, and has its own depth because it
  // overlaps the quarters around it.
  const auto joint = [&](std::string_view shape, Vec2 corner, float degrees) {
    return tile(shape, corner, Depths::REGION_JOINT, degrees);
  };
  const Vec2 leftTop(-HALF, HALF), rightTop(HALF, HALF), leftBottom(-HALF, -HALF), rightBottom(HALF, -HALF);

  TiledRegionWithBorder region;
  region.type = type;
  region.singleModePrefab = SingleLayer(std::move(layerName), fmt::format("board/regions/{}", art));
  region.centerLT = quarter("center", leftTop, 0);
  region.centerRT = quarter("center", rightTop, -90);
  region.centerLB = quarter("center", leftBottom, 90);
  region.centerRB = quarter("center", rightBottom, 180);
  region.convexLT = quarter("convex", leftTop, 0);
  region.convexRT = quarter("convex", rightTop, -90);
  region.convexLB = quarter("convex", leftBottom, 90);
  region.convexRB = quarter("convex", rightBottom, 180);
  // The first letter is the edge and the second the half of it: TR is the right half of the top
  // edge, RT the upper half of the right edge. Both lie in the same quarter and differ only in
  // their angle.
  region.straightTL = quarter("straight", leftTop, 0);
  region.straightTR = quarter("straight", rightTop, 0);
  region.straightBL = quarter("straight", leftBottom, 180);
  region.straightBR = quarter("straight", rightBottom, 180);
  region.straightLT = quarter("straight", leftTop, 90);
  region.straightLB = quarter("straight", leftBottom, 90);
  region.straightRT = quarter("straight", rightTop, -90);
  region.straightRB = quarter("straight", rightBottom, -90);
  region.concaveLT = joint("concave", leftTop, 0);
  region.concaveRT = joint("concave", rightTop, -90);
  region.concaveLB = joint("concave", leftBottom, 90);
  region.concaveRB = joint("concave", rightBottom, 180);
  region.connBack = joint("connector", leftTop, 0);
  region.connForw = joint("connector", rightTop, -90);
  return region;
}

// One end of a portal, with its ring y above the cell's centre. The trigger's name also serves as
// the name of the clip and its state, so firing it plays one pulse, to 1.3 times the size and back
// within 0.3 seconds, and then returns to Idle.
Prefab PortalEnd(std::string name, const Sprite& sprite, float y, std::string trigger) {
  return {std::move(name), [=](Node& root) {
            Node& ring = root.AddChild("Ring").SetLocalPosition({0, y}).SetLocalDepth(Depths::PORTAL);
            ring.Add<IdleSprite>(sprite).Start(IdleSprite::Breathe(0.05f, 1.4f));
            root.Add<Animator>()
                .AddState(Clip("Idle"))
                .AddState(Clip(trigger).Scale("Ring", {{0, 1}, {0.08f, 1.3f}, {0.3f, 1}}))
                .OnTrigger(trigger, trigger)
                .AfterClip(trigger, "Idle");
          }};
}

void CollectorLayout(Node& root) {
  root.SetLocalDepth(Depths::PORTAL).Add<IdleSprite>("board/cells/collector").Start(IdleSprite::Bob(0.06f, 1.1f));
}

// SoundBase plays the sounds of these layers.
std::vector<sqDestroyEffectData> CellBreakEffects() {
  // Takes a main and a second colour for the bits; the colour of the hit makes no difference to
  // these cells.
  const auto bits = [](Debris kind, std::uint32_t main, std::uint32_t second) {
    return SameForEveryColor(DebrisEffect(kind, {Color::Hex(main), Color::Hex(second)}));
  };
  const auto wood = bits(Debris::Splinters, 0xf0b56e, 0xc4803c);
  const auto steel = bits(Debris::Chips, 0xc6d3e4, 0x8496b3);
  const auto rope = bits(Debris::Splinters, 0xf6dca4, 0xc08b45);
  return {
      {SquareTypes::BLOCK, {bits(Debris::Drops, 0xf7e3b2, 0xe3c588), bits(Debris::Chips, 0x96603a, 0x6fd03a)}},
      {SquareTypes::WIREBLOCK, {rope, rope, steel, bits(Debris::Chips, 0xffcf33, 0xc6d3e4)}},
      {SquareTypes::SOLIDBLOCK, {wood, wood, steel, steel, steel}},
      {SquareTypes::THRIVING, {bits(Debris::Drops, 0xffa3dc, 0xffe3f5)}},
  };
}

}  // namespace

// Gathers the prefabs, sprites and effects from which a board is built. Sprites and effects are
// made here once, and the layouts run later, for each instance.
BoardTemplates MakeBoardTemplates() {
  BoardTemplates set;
  set.squarePrefab = {"Square", SquareLayout};
  set.squareSprite1 = Sprite::Named("board/cells/floor_alternate");
  // The offsets are in art units, scaled to the board's. The convex corner stands up and left of
  // the cell's centre, the concave one down and right.
  set.borderStraight = Offset("Border", "board/cells/border_straight", Vec2(64, 75) * ART_UNIT, Depths::OUTLINE);
  set.borderCornerConvex = Offset("Border", "board/cells/border_convex", Vec2(-43, 43) * ART_UNIT, Depths::OUTLINE);
  set.borderCornerConcave = Offset("Border", "board/cells/border_concave", Vec2(32, -32) * ART_UNIT, Depths::OUTLINE);

  set.itemPrefab = MakeItemPrefab();
  set.specialItemPrefabs = MakeSpecialItemPrefabs();

  set.blockPrefab = SingleLayer("Block", "board/obstacles/block_0");
  set.doubleBlock = Sprite::Named("board/obstacles/block_1");
  set.wireBlockPrefab = LayerStack("WireBlock", "wire", WIRE_LAYERS);
  set.solidBlockPrefab = LayerStack("SolidBlock", "solid", SOLID_LAYERS);
  set.trwbUndestroyable = Region(SquareTypes::UNDESTROYABLE, "UndestroyableBlock", "stone");
  set.trwbThriving = Region(SquareTypes::THRIVING, "ThrivingBlock", "foam");
  set.sqDestroyEffects = CellBreakEffects();
  // Obstacles and generators add their records to the same list. This has to follow the assignment
  // above, which would otherwise throw the added records away.
  std::ranges::move(LargeObstacleBreakEffects(), std::back_inserter(set.sqDestroyEffects));
  std::ranges::move(ItemGeneratorCollectEffects(), std::back_inserter(set.sqDestroyEffects));

  set.conveyorDownPrefab = Offset("Conveyor", "board/links/belt_straight", Vec2(0), 0);
  set.conveyorRightDownPrefab = Offset("Conveyor", "board/links/belt_corner", Vec2(0), 0);
  const Sprite entry = Sprite::Named("board/links/portal_in");
  const Sprite exit = Sprite::Named("board/links/portal_out");
  set.portalTextures = {{PortalGraphicType::IN, entry}, {PortalGraphicType::Out, exit}};
  // Pieces enter through the bottom edge of one cell and leave from the top edge of another, so
  // the rings stand at -HALF and HALF.
  set.prefabPortalIn = PortalEnd("PortalIn", entry, -HALF, "anim_in");
  set.prefabPortalOut = PortalEnd("PortalOut", exit, HALF, "anim_out");

  set.partitionUnbreakable = Sprite::Named("board/links/wall_unbreakable");
  for (int step = 0; step < WALL_STEPS; ++step) {
    // Steps run from wall_0 to wall_2; wall_0 is also the picture that the partition prefabs below
    // start with.
    set.partitionBreakableSteps.push_back(Sprite::Named(fmt::format("board/links/wall_{}", step)));
  }
  // The left wall is the top wall's picture, turned by 90 degrees and moved to the left edge.
  set.prefabPartitionLeft = Offset("PartitionLeft", "board/links/wall_0", {-HALF, 0}, Depths::WALL, 90);
  set.prefabPartitionTop = Offset("PartitionTop", "board/links/wall_0", {0, HALF}, Depths::WALL);
  // Only the effect's prefab is taken; its lifetime is not passed on.
  set.partitionBreakEffect = DebrisEffect(Debris::Splinters, {Color::Hex(0xe3a45c)}).effPrefab;

  set.gameDataAsset = MakeGameData();
  return set;
}

void RegisterBoard() {
  RegisterPieceTemplates();
  // Registered under a name, so this string must match the one by which the layout is asked for.
  Templates::Register("Prefabs/arrow_ingredients", CollectorLayout);
}

}  // namespace Quindle

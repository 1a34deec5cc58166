/*
 * Keeps one constant catalogue that gives colours, powerup kinds and boosters a text id and a
 * sprite, and finds rows in it. The three tables and the group layouts are gathered into
 * CATALOGUE, which ItemsPicAndName hands out by reference. Each Find overload scans its own table
 * through FirstRow. A row found in the catalogue points straight into a static table, so callers
 * neither own nor free it.
 */
#include "core/config/game_items_name_pics.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace Quindle {
namespace {

// Lookups compare ColorId and ignore the position, so the rows can be reordered freely.
constexpr ColorsPicNameData COLORS[] = {
    {0, "strItemHearts", "board/pieces/heart"}, {1, "strItemPups", "board/pieces/pup"},
    {2, "strItemChicks", "board/pieces/chick"}, {3, "strItemFrogs", "board/pieces/frog"},
    {4, "strItemFish", "board/pieces/fish"},    {5, "strItemCats", "board/pieces/cat"},
};

constexpr ItemsTypePicNameData POWERUPS[] = {
    {ItemsTypes::VERTICAL_STRIPPED, "strItemRocketsVertical", "board/powerups/striped_vertical"},
    {ItemsTypes::HORIZONTAL_STRIPPED, "strItemRocketsHorizontal", "board/powerups/striped_horizontal"},
    {ItemsTypes::EXPLOSIVE, "strItemBombs", "board/powerups/explosive"},
    {ItemsTypes::RAINBOW, "strItemRainbows", "board/powerups/rainbow"},
    {ItemsTypes::FIRECRACKER, "strItemFirecrackers", "board/powerups/firecracker"},
    {ItemsTypes::TNT, "strItemTnt", "board/powerups/tnt"},
};

// Not every BoostType has a row: ExtraMoves has none, so Find returns null for it and callers must
// check.
constexpr BoostTypePicNameData BOOSTERS[] = {
    {BoostType::Stripes_Explosive, "strBoosterStripesExplosive", "icons/boosters/stripes_explosive"},
    {BoostType::Stripes, "strBoosterStripes", "icons/boosters/stripes"},
    {BoostType::Rainbow, "strBoosterRainbow", "icons/boosters/rainbow"},
    {BoostType::Shovel, "strBoosterShovel", "icons/boosters/shovel"},
    {BoostType::Hand, "strBoosterHand", "icons/boosters/hand"},
    {BoostType::ClearColTB, "strBoosterClearColTB", "icons/boosters/clear_col_tb"},
    {BoostType::ClearRowLR, "strBoosterClearRowLR", "icons/boosters/clear_row_lr"},
    {BoostType::MeteorShower, "strBoosterMeteorShower", "icons/boosters/meteor_shower"},
};

// Three overlapping pictures in a triangle. They are placed by anchors, so the group takes any size.
void LayOutTrio(Node& root, std::string_view top, std::string_view left, std::string_view right) {
  // A picture's side as a fraction of the group's. Two sides make 1.2, so the bottom pair overlaps
  // by 0.2 of the width.
  constexpr float SIDE = 0.6f;
  const auto add = [&root](const char* name, std::string_view sprite, Vec2 corner) {
    root.AddChild(name).SetAnchors(corner, corner + SIDE).Add<Image>(sprite);
  };
  // The children's anchors are fractions of the root, so the root has to fill its parent for the
  // trio to fill it too.
  root.Stretch();
  // Centred across: (1 - 0.6) / 2 = 0.2, so it spans 0.2 to 0.8 in x and 0.4 to 1 in y.
  add("Top", top, {(1 - SIDE) / 2, 1 - SIDE});
  add("Left", left, {0, 0});
  add("Right", right, {1 - SIDE, 0});
}

// The layouts are plain function pointers, so their lambdas cannot capture anything and must spell
// out their sprite names.
constexpr ItemsNamePicData CATALOGUE = {
    .ColorItems = COLORS,
    .AnyColor = [](Node& root) { LayOutTrio(root, "board/pieces/frog", "board/pieces/heart", "board/pieces/fish"); },
    .PowerupTypeItems = POWERUPS,
    .AnyPowerup =
        [](Node& root) {
          LayOutTrio(root, "board/powerups/rainbow", "board/powerups/striped_vertical", "board/powerups/explosive");
        },
    .BoostTypeItems = BOOSTERS,
    .AnyBooster =
        [](Node& root) { LayOutTrio(root, "icons/boosters/hand", "icons/boosters/shovel", "icons/boosters/rainbow"); },
};

// The member pointer picks the key column, which lets one search serve all three row types. Key is
// deduced from both arguments, so they must agree exactly.
template <class Row, class Key>
const Row* FirstRow(std::span<const Row> rows, Key Row::* field, Key key) {
  const auto row = std::ranges::find(rows, key, field);
  // The span is a local copy but the row is not: the address is that of the table's own element
  // and outlives this call.
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

const ColorsPicNameData* ItemsNamePicData::Find(int colorId) const {
  return FirstRow(ColorItems, &ColorsPicNameData::ColorId, colorId);
}

const ItemsTypePicNameData* ItemsNamePicData::Find(ItemsTypes item) const {
  return FirstRow(PowerupTypeItems, &ItemsTypePicNameData::Item, item);
}

const BoostTypePicNameData* ItemsNamePicData::Find(BoostType booster) const {
  return FirstRow(BoostTypeItems, &BoostTypePicNameData::Booster, booster);
}

const ItemsNamePicData& GameItemsNamePics::ItemsPicAndName() { return CATALOGUE; }

}  // namespace Quindle

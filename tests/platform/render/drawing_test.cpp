/*
 * Draws small scenes and checks the pixels that come out, along with the cost in batches and
 * texture memory. Most tests show plain one-pixel sprites stretched over a 96 by 96 screen and ask
 * for the colour at a point in the world. The pictures come from a Photographer, which keeps
 * textures between shots, so some tests depend on what an earlier shot has already drawn.
 */
#include <gmock/gmock.h>

#include "platform/data/files.h"
#include "platform/render/draw_list.h"
#include "platform/render/photographer.h"
#include "platform/render/screen.h"
#include "platform/render/snapshot.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace Quindle {
namespace {

constexpr std::uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff, BLACK = 0;

Sprite Plain(std::uint32_t rgb) {
  return Sprite::FromBitmap({1, 1, {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255}});
}

class Drawing : public EngineTest {
 protected:
  Drawing() { Screen::SetSize({96, 96}); }

  Node& Show(Sprite sprite, Node* parent = nullptr) {
    Node& node = Node::Create("Picture", parent);
    // 19.2 units of 5 pixels make 96, so a picture at the origin fills the screen.
    node.Add<SpriteRenderer>(sprite).size = Vec2(19.2f);
    return node;
  }

  // A world unit is 5 pixels.
  std::uint32_t ColourAt(Vec2 world = Vec2(0)) {
    const Bitmap picture = photographer.Take();
    // World y goes up while rows go down: {0, 5} is row 48 - 25 = 23, column 48. A point off the
    // picture makes at() throw.
    const auto* pixel = &picture.pixels.at((int(48 - world.y * 5) * picture.width + int(48 + world.x * 5)) * 4);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  Photographer photographer;
};

TEST_F(Drawing, SortsByLayerThenOrderThenDepthThenTree) {
  Node& red = Show(Plain(RED));
  Node& green = Show(Plain(GREEN));
  // With all else equal, the node created later is on top. Each change below then outranks the one
  // before: a lower depth beats the tree, the order beats depth, and the layer beats the order.
  EXPECT_EQ(ColourAt(), GREEN);
  red.SetLocalDepth(-1);
  EXPECT_EQ(ColourAt(), RED);
  green.SetSortingOrder(1);
  EXPECT_EQ(ColourAt(), GREEN);
  red.SetSortingLayer(Layer::Effects);
  EXPECT_EQ(ColourAt(), RED);
  red.SetAlpha(0);
  EXPECT_EQ(ColourAt(), GREEN);
}

TEST_F(Drawing, AClipRectConfinesChildrenUnlessTheyAreLiftedOut) {
  // Covers y from 3 to 7, so the origin is outside it although the child reaches down to -4.6.
  Node& mask = Node::Create("Mask").SetSize({4, 4}).SetLocalPosition({0, 5});
  mask.Add<ClipRect>();
  Node& child = Show(Plain(RED), &mask);
  EXPECT_EQ(ColourAt({0, 5}), RED);
  EXPECT_EQ(ColourAt({0, 0}), BLACK);
  child.SetSortingLayer(Layer::Flights);
  EXPECT_EQ(ColourAt({0, 0}), RED);
}

TEST_F(Drawing, PicturesAreUprightAndCanBeFlippedAndGreyed) {
  // The first row of a bitmap is its top: red above, blue below.
  const auto picture = Show(Sprite::FromBitmap({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}})).Get<SpriteRenderer>();
  EXPECT_EQ(ColourAt({0, 8}), RED);
  picture->flipY = true;
  EXPECT_EQ(ColourAt({0, 8}), BLUE);
  picture->grey = true;
  // The flip has brought red to the lower half. Its grey is 0.299 * 255, about 76, or 0x4c.
  EXPECT_EQ(ColourAt({0, -8}), 0x4c4c4cu);
}

TEST_F(Drawing, ASnapshotKeepsWhatWasOnScreenWhenItWasTaken) {
  // Moved up by 10 it covers y from 0.4 to 19.6, the upper half of the screen.
  Node& red = Show(Plain(RED)).SetLocalPosition({0, 10});
  const Sprite snapshot = SnapshotScreen(0.25f);
  red.Destroy();
  Frames(1);
  Show(Plain(GREEN));
  Show(snapshot);
  EXPECT_EQ(ColourAt({0, 5}), RED);
  // The black of the empty half belongs to the snapshot as well, and hides the green behind it.
  EXPECT_EQ(ColourAt({0, -5}), BLACK);
}

TEST_F(Drawing, SpritesOfOneAtlasShareOneCallAndThoseOffScreenCostNone) {
  Screen::SetSize({540, 960});
  for (const char* name : {"board/pieces/cat", "board/pieces/cat", "board/pieces/fish"}) Show(Sprite::Named(name));
  Show(Plain(RED)).SetLocalPosition({100, 0});
  DrawList list;
  list.Record();
  ASSERT_EQ(list.batches.size(), 1u);
  // Two cats and a fish; the red square off to the side adds neither a quad nor a batch.
  EXPECT_EQ(list.batches[0].quads, 3);
}

// Small pictures share a page, which changes after it has been drawn.
TEST_F(Drawing, WhatJoinsAPageAfterItWasDrawnIsDrawnToo) {
  Show(Plain(RED));
  EXPECT_EQ(ColourAt(), RED);
  // The first shot has already used the page, so each new colour shows only if the page's later
  // content reaches the texture.
  for (const std::uint32_t rgb : {GREEN, BLUE}) {
    Show(Plain(rgb));
    EXPECT_EQ(ColourAt(), rgb);
  }
}

// Each picture is too large to share a page, so has a texture of its own.
TEST_F(Drawing, TexturesLongOutOfSightGoWhenTheyTakeMoreThanTheBudgetAndComeBackWhenSeen) {
  constexpr int SIDE = 130;
  constexpr std::size_t BYTES = SIDE * SIDE * 4;
  const auto square = [](std::uint8_t red) {
    Bitmap bitmap{SIDE, SIDE};
    for (int pixel = 0; pixel < SIDE * SIDE; ++pixel) bitmap.pixels.insert(bitmap.pixels.end(), {red, 0, 0, 255});
    return Sprite::FromBitmap(std::move(bitmap));
  };
  // The budget of one and a half textures holds one of the squares but not both.
  Photographer thrifty(BYTES * 3 / 2);
  const auto draw = [&] {
    const Bitmap picture = thrifty.Take();
    return picture.pixels.at((48 * picture.width + 48) * 4);
  };

  Node& first = Show(square(100));
  Node& second = Show(square(200));
  EXPECT_EQ(draw(), 200);
  EXPECT_EQ(thrifty.TextureBytes(), 2 * BYTES) << "what is on screen stays, whatever the budget";

  second.SetActive(false);
  RunFor(1);
  EXPECT_EQ(draw(), 100);
  EXPECT_EQ(thrifty.TextureBytes(), 2 * BYTES) << "what was seen a moment ago stays";

  // The second square has now been unseen for three seconds, where one was not enough to drop it.
  RunFor(2);
  EXPECT_EQ(draw(), 100);
  EXPECT_EQ(thrifty.TextureBytes(), BYTES);

  // The squares change places: the second needs its texture made anew, and the first, now unseen,
  // goes to get back within the budget.
  first.SetActive(false);
  second.SetActive(true);
  RunFor(3);
  EXPECT_EQ(draw(), 200);
  EXPECT_EQ(thrifty.TextureBytes(), BYTES);
}

TEST_F(Drawing, AMissingSpriteIsLoggedByName) {
  EXPECT_FALSE(Sprite::Find("no/such"));
  // Named reports the miss and Find does not, so just one error is expected.
  EXPECT_FALSE(Sprite::Named("no/such"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no/such")));
}

TEST_F(Drawing, DecodesWhatItSavesAndRefusesDamagedOrHugePictures) {
  // The low alpha of 4 shows that colours are stored as they are, not multiplied by alpha, which
  // would lose them.
  const Bitmap original{2, 1, {1, 2, 3, 4, 250, 251, 252, 253}};
  ASSERT_TRUE(original.SavePng(Files::DataFolder() + "/picture.png"));
  std::string bytes = Files::Read("picture.png").value();
  EXPECT_EQ(Bitmap::Decode(bytes).value().pixels, original.pixels);

  for (const std::size_t length : {0, 3, 20, 45}) EXPECT_FALSE(Bitmap::Decode(bytes.substr(0, length))) << length;
  // A PNG keeps its width in four bytes from offset 16, highest first, so the 2 becomes
  // 0x00010002.
  bytes[17] = 1;  // 65538 pixels wide
  EXPECT_FALSE(Bitmap::Decode(bytes));
}

}  // namespace
}  // namespace Quindle

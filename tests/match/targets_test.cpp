#include "level/level_fixture.h"
#include "match/match_engine.h"
#include "support/pattern_level.h"

namespace Quindle {
namespace {

class Targets : public LevelTest {};

TEST_F(Targets, APreFlightClipPlaysOnARootThatFliesToTheGoalInTheCopysPlace) {
  // Three of colour 0 go, and the goal chooses the second clip before each flies.
  Start(LevelText("0/20", "ITEM1:900:0:1"));
  Match();
  game->Until([] { return Node::FindActive("rootCollectable"); }, "a root");
  const Ref<Node> root = Node::FindActive("rootCollectable");
  ASSERT_TRUE(root->Find("Collectable/Copy"));
  const Vec2 start = root->Position();
  game->Until([&] { return root && root->Position() != start; }, "the root flying");
  game->Until([] { return Level().LC->targets[0].left < 900; }, "the landings");
  game->Until([] { return !Node::FindActive("rootCollectable"); }, "every root gone");
  EXPECT_EQ(Level().LC->targets[0].left, 897);
  EXPECT_FALSE(root);
}

TEST_F(Targets, ABlockCountsForItsGoalOnlyWhenItsLastLayerGoesAndWhileTheGoalWantsMore) {
  Start(PatternLevel{.pieces = {{{8, 8}, "1,0"}}, .cells = {{{4, 4}, "20"}}, .keys = "TARGETS DOUBLE_BLOCK:1"}.Text());
  LevelTargets& targets = Level().match->targets;
  Square& block = *Level().GetSquare(4, 4);
  ASSERT_EQ(block.type, SquareTypes::BLOCK);
  EXPECT_TRUE(targets.HasTarget(block));
  const auto flies = [&](int layer) {
    const int before = Level().nCollectiblesFlying;
    targets.CheckCollectedTarget(block, nullptr, layer);
    return Level().nCollectiblesFlying > before;
  };
  EXPECT_FALSE(flies(1));
  EXPECT_TRUE(flies(0));
  Level().GetTarget(TargetType::DOUBLE_BLOCK)->left = 0;
  EXPECT_FALSE(flies(0));
  EXPECT_FALSE(targets.HasTarget(block));
}

}  // namespace
}  // namespace Quindle

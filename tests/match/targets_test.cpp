#include "level/level_fixture.h"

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

}  // namespace
}  // namespace Quindle

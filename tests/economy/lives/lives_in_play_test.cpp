// The life that a level takes, in the running game.

#include "economy/lives/lives_manager.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

using LivesInPlay = MetaTest;

TEST_F(LivesInPlay, AWinGivesBackTheLifeItsStartTookButNoneWhenItBeganUnderInfiniteLives) {
  Launch({.level = 2});
  for (int life = 0; life < 2; ++life) LivesManager::Init().DeductLife();
  game->Run("home\nenter");
  EXPECT_EQ(LivesManager::Init().LivesCount(), 2);
  Win();
  EXPECT_EQ(LivesManager::Init().LivesCount(), 3);

  LivesManager::Init().AddInfinityLives(20);
  game->Run("home\nenter");
  EXPECT_EQ(LivesManager::Init().LivesCount(), 3);
  game->Step(150, 0.2);  // the infinite lives end during the level
  EXPECT_FALSE(LivesManager::Init().IsInfiniteActive());
  Win();
  EXPECT_EQ(LivesManager::Init().LivesCount(), 3);
}

}  // namespace
}  // namespace Quindle

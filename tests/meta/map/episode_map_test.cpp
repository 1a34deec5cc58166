// The episode map's cards answer a tap.

#include "core/texts/language_manager.h"
#include "meta/map/map_screen.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

class EpisodeMap : public MetaTest {
 protected:
  // At level 30, the player is in episode 2 of levels 21 to 40.
  void OpenTheMap() {
    Launch({.level = 30});
    game->Run("home\ntap MapButton\nwait 1");
  }

  static std::string OnTheCard(int episode) { return "Episode " + std::to_string(episode); }
};

TEST_F(EpisodeMap, AnotherEpisodeSaysWhereThePlayerStandsAndKeepsTheMap) {
  OpenTheMap();
  const struct {
    int episode;
    std::string said;
  } cases[] = {
      {3, Localized("strMapEpisodeLocked", 41)},
      {1, Localized("strMapEpisodeDone", 30)},
  };
  for (const auto& tapped : cases) {
    SCOPED_TRACE(tapped.episode);
    // The first episode lies below the player's.
    const std::string card = OnTheCard(tapped.episode);
    // The first episode lies below the player's, at the bottom of the list.
    if (tapped.episode == 1) game->Run("drag 270,800 270,300\nwait 1");
    game->Tap(card);
    game->Until(tapped.said, 2);
    EXPECT_TRUE(MapScreen::IsOpen());
    EXPECT_EQ(game->State()["popups"].Dump(), "[]");
    game->Wait(4);
  }
}

TEST_F(EpisodeMap, ThePlayersOwnEpisodeLeadsIntoTheCurrentLevel) {
  OpenTheMap();
  game->Tap(OnTheCard(2));
  game->Until("Window/Content/Play", 3);
  game->Wait(1);
  EXPECT_FALSE(MapScreen::IsOpen());
  EXPECT_EQ(game->State()["popups"].Dump(), R"(["LEVEL_GOALS"])");
  game->Run("tap Window/Content/Play\nuntil Pause");
  EXPECT_EQ(game->State()["scene"].Dump(), R"("game")");
  EXPECT_EQ(game->State()["level"].AsInt(), 30);
}

}  // namespace
}  // namespace Quindle

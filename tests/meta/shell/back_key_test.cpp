// The back key on the meta screens with nothing in front: every page asks whether to leave the game, the map closes,
// and the credits, which the settings popup makes way for, lead home.

#include "core/save/custom_data_manager.h"
#include "core/shell/base_screen.h"
#include "meta/map/map_screen.h"
#include "meta/shell/main_ui.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

using enum eGamePopups;

class BackKey : public MetaTest {
 protected:
  std::string Popups() { return game->State()["popups"].Dump(); }
};

TEST_F(BackKey, OnEveryPageItAsksToLeaveAndNoKeepsThePage) {
  Launch({.level = 30});
  // Else the clan page first offers, once, to name the player.
  CustomDataManager::Instance()->SetInt("PlayerNamePopupShown", 1);
  for (const char* tab : {"HomeTab", "ShopTab", "InboxTab", "ClanTab", "LeaderboardTab"}) {
    SCOPED_TRACE(tab);
    game->Run(std::string("home\ntap ") + tab + "\nwait 1");
    const BaseScreen* page = MainUI::Instance()->CurrentScreen();
    game->Back();
    game->Wait(1);
    ASSERT_EQ(Popups(), R"(["QUIT_CONFIRMATION"])");
    game->Run("tap No\nwait 1");
    EXPECT_EQ(Popups(), "[]");
    EXPECT_EQ(MainUI::Instance()->CurrentScreen(), page);
  }
}

TEST_F(BackKey, TheMapClosesAndTheCreditsLeadHome) {
  Launch({.level = 30});
  game->Run("home\ntap MapButton\nwait 1\nback\nwait 1");
  EXPECT_FALSE(MapScreen::IsOpen());
  EXPECT_EQ(Popups(), "[]");

  game->Run("tap SettingsButton\nwait 1\ntap CreditsButton\nwait 1");
  EXPECT_EQ(Popups(), R"(["CREDITS_POPUP"])");
  game->Run("back\nwait 1");
  EXPECT_EQ(Popups(), "[]");
  EXPECT_TRUE(game->CanTap("PlayButton"));
}

}  // namespace
}  // namespace Quindle

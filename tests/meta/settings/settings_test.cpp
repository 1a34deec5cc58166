// The settings, as the popup and as the page.

#include <gmock/gmock.h>

#include "core/account/offline_gs_manager.h"
#include "core/sound/sound_base.h"
#include "meta/settings/support_mail.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "support/meta_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The parameter chooses the surface: false is the settings popup, true the settings page, so each
// TEST_P runs once on either.
class Settings : public MetaTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Launch({.level = 7});
    Open();
  }
  // It goes home first, so a test can call it again after a relaunch or with another popup still
  // open.
  void Open() {
    game->Run(GetParam() ? "home\ntap SlidingButtons/More\ntap SettingsPage" : "home\ntap SettingsButton");
  }
};

TEST_P(Settings, SwitchesNameAndLanguageOutlastARelaunch) {
  // Both switches start on. These taps turn them off, and the same taps after the relaunch turn
  // them on again.
  game->Run("tap MusicToggle\ntap SoundToggle");
  // Past the end of the name, so that the caret is there.
  const Rect field = Sight::Find("NameField").at(0)->WorldRect();
  game->TapAt(Camera::WorldToScreen(field.Center() + Vec2(field.Size().x * 0.4f, 0)));
  // Sixteen backspaces empty the field before the new name is typed and submitted.
  game->Type(std::string(16, '\b') + "Ada\n");
  game->Run("tap LanguageButton\ntap German\ntap Confirm\nwait 2\nrestart\nhome");
  EXPECT_EQ(Player().PlayerName(), "Ada");
  EXPECT_EQ(SoundBase::Volume(), 0);
  EXPECT_EQ(Prefs::GetFloat("Music"), 0);
  Open();
  // The German label shows that the language, too, came through the restart.
  game->Run("until Musik\ntap MusicToggle\ntap SoundToggle");
  EXPECT_GT(SoundBase::Volume(), 0);
  EXPECT_GT(Prefs::GetFloat("Music"), 0);
}

TEST_P(Settings, HelpCreditsMailAndPrivacyOpen) {
  game->Run("tap SupportButton\ntap PrivacyButton");
  const BuildSettings& build = BuildSettings::Instance();
  // The matcher also fixes the order and the number of links: one for each tap, the mail first.
  ASSERT_THAT(Device::Instance().OpenedUrls(),
              ElementsAre(StartsWith("mailto:" + build.supportMailAddress + "?subject="), build.privacyPolicyAddress));
  // A raw space or line break in the subject or body would make the mail link malformed.
  EXPECT_EQ(Device::Instance().OpenedUrls()[0].find_first_of(" \n"), std::string::npos);

  // The first back leaves the paragraph for the list of topics, and the second leaves the help, so
  // that the credits button can be reached again.
  game->Run(
      "tap HelpButton\ntap Topic\ntap Subtopic\nuntil Paragraph\nwait 0.5\nback\ngone Paragraph\nuntil Topic\nback");
  game->Tap("CreditsButton");
  AwaitPopup(eGamePopups::CREDITS_POPUP);
  game->Run("home");
}

// The coins come at once. Their popup waits in the queue behind the rating, and behind the settings popup that offered
// it, so it opens once that has closed too; the settings page is no popup, and nothing holds it there.
TEST_P(Settings, TheRatingPaysAtOnceAndShowsItsGiftWhenNoPopupIsLeftOpen) {
  const int coins = Player().CoinsCount();
  game->Run("tap RateButton\ntap Rate");
  EXPECT_EQ(Player().CoinsCount(), coins + 50);
  // Only the popup run has something in front of the gift. For 20 steps of 0.1 seconds, two
  // seconds in all, the settings must remain the only popup on screen.
  if (!GetParam()) {
    const auto openKinds = [] {
      std::vector<eGamePopups> kinds;
      for (const Ref<BasePopup>& popup : PopupManager::Instance()->OpenPopups()) kinds.push_back(popup->Popup());
      return kinds;
    };
    game->Run("gone Rate");
    for (int step = 0; step < 20; ++step) {
      game->Wait(0.1);
      ASSERT_THAT(openKinds(), ElementsAre(eGamePopups::MAIN_SETTINGS)) << step;
    }
    // This is true of a queued popup as well: the loop has just found the settings alone among the
    // open ones.
    EXPECT_TRUE(PopupManager::Instance()->IsPopupOpened(eGamePopups::GENERIC_PREMIUM_REWARD));
    game->Run("back");
  }
  AwaitPopup(eGamePopups::GENERIC_PREMIUM_REWARD);
  game->Until("+50");
  // The same sum as before the popup came up: showing the gift must not pay the 50 coins a second
  // time.
  EXPECT_EQ(Player().CoinsCount(), coins + 50);
}

TEST_P(Settings, ALinkThatNothingOpensIsShownWithItsAddress) {
  Device::Instance().SetOpensLinks(false);
  // With the reward marked as given, the third case is about the link alone and not about the gift
  // of coins.
  Player().UserDataBooleans().SetRateAppRewardGiven(true);
  const BuildSettings& build = BuildSettings::Instance();
  // The first pair spells out its type, and the two braced ones take theirs from it.
  for (const auto& [steps, address] :
       {std::pair<std::string, std::string>("tap SupportButton", build.supportMailAddress),
        {"tap PrivacyButton", build.privacyPolicyAddress},
        {"tap RateButton\ntap Rate", build.storePageAddress + build.appId}}) {
    game->Run(steps + "\nuntil Message");
    EXPECT_THAT(TextOf("Message"), HasSubstr("\n" + address)) << steps;
    // For mail the player is shown the bare address, without the subject and body that the link
    // carries.
    EXPECT_THAT(TextOf("Message"), Not(HasSubstr("?subject")));
    // The message has to be gone and the settings back in front before the next case taps its
    // button.
    game->Run("tap Action\ngone Message\nuntil SupportButton");
  }
}

TEST_P(Settings, DeletingTheProfileNeedsANetworkAndConsentAndLeavesAFreshPlayer) {
  const std::string account = OfflineGSManager::Instance()->UserID();
  // Without a network the button leads to the notice instead of the question, and nothing is
  // deleted.
  game->Run("network off\ntap DeleteProfileButton");
  AwaitPopup(eGamePopups::NO_INTERNET_POPUP);
  game->Run("network on");
  Open();
  // Cancelling keeps the progress, so the level is still 7.
  game->Run("tap DeleteProfileButton\ntap Cancel\nwait 1\nexpect level 7");

  game->Run("tap DeleteProfileButton\ntap Confirm\nuntil Action\ntap Action\nuntil playBtn\nhome\nexpect level 1");
  // The level alone could have been reset in place; a different user id shows that the player has
  // a new account.
  EXPECT_NE(OfflineGSManager::Instance()->UserID(), account);
  // A second launch must not bring the old progress back.
  game->Run("restart\nhome\nexpect level 1");
}

TEST_P(Settings, TheSupportMailNamesThePlayerAndTheVersionLabelItsSegment) {
  game->Run("tap SupportButton");
  const std::string& mail = Device::Instance().OpenedUrls().at(0);
  const std::string& id = OfflineGSManager::Instance()->UserID();
  const std::string segment(EnumName(Player().UserSegment()));
  EXPECT_THAT(mail, HasSubstr(EscapeURLFunction(id)));
  EXPECT_THAT(mail, HasSubstr(EscapeURLFunction(segment)));
  // Spaces must be written as %20, since a plus in a mail link is read as a plus. One in the text
  // itself would appear as %2B.
  EXPECT_THAT(mail, Not(HasSubstr("+")));
  // The label drops the eight characters of the prefix: SEGMENT_X would be shown as X, and the
  // version would end in _X_0.
  const std::string shown = segment.starts_with("SEGMENT_") ? segment.substr(8) : segment;
  EXPECT_THAT(TextOf("Version"), EndsWith("_" + shown + "_0"));
}

using SettingsAccount = MetaTest;

TEST_F(SettingsAccount, TheLogOutButtonWearsTheColoursOfTheProviderAndAsksFirst) {
  Launch({.level = 5});
  // The log out button appears only for a signed-in player, so the test signs in first and then
  // opens the settings afresh.
  game->Run(
      "tap SettingsButton\ntap CloudSaveButton\ntap googleSinginButton\ntap nameField\ntype Ada\n"
      "tap passphraseField\ntype secret1234\ntap signInButton\nwait 5\nhome\ntap SettingsButton\nuntil LogOutButton");
  Node& button = *Sight::Find("LogOutButton").at(0);
  EXPECT_EQ(button.Get<Image>()->sprite.Name(), "kit/button_cream");
  EXPECT_EQ(Kit::LabelOf(button)->color, Kit::INK);
  // Once signed in, the player sees the log out button in place of the offer to save to the cloud.
  EXPECT_FALSE(game->IsShown("CloudSaveButton"));
  game->Run("tap LogOutButton");
  AwaitPopup(eGamePopups::LOGOUT_CONFIRMATION);
}

TEST(SupportMail, EscapesAllButLettersDigitsAndFourMarks) {
  // Escaping works byte by byte with upper-case hex digits: the last case is one accented letter,
  // two bytes in UTF-8, and so becomes two escapes.
  const std::pair<const char*, const char*> cases[] = {{"a b", "a%20b"},
                                                       {"1+1", "1%2B1"},
                                                       {"&=?#\n", "%26%3D%3F%23%0A"},
                                                       {"x-y_z.~", "x-y_z.~"},
                                                       {"\xC3\xA9", "%C3%A9"}};
  for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeURLFunction(text), escaped) << text;
}

// The names replace the plain 0 and 1 at the end of each test's name, so that a failure tells
// which surface it was on.
INSTANTIATE_TEST_SUITE_P(, Settings, testing::Bool(), [](const auto& info) { return info.param ? "Page" : "Popup"; });

}  // namespace
}  // namespace Quindle

/*
 * Signs players in through the provider dialogs and through the managers directly, and checks what
 * is left afterwards: the number of connections, the errors, the saved progress and the friends'
 * pictures. Identities are made on the backend first, so that a later sign-in meets an existing
 * passphrase. The remaining tests cover the server's clock after an absence and the campaign name
 * taken from an app link.
 */
#include <gtest/gtest.h>

#include "core/account/gs_manager.h"
#include "core/account/offline_gs_manager.h"
#include "core/account/server_time.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "driver/harness.h"
#include "platform/base/launch.h"
#include "platform/data/files.h"
#include "platform/data/strings.h"
#include "platform/kit/kit.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/scenes.h"
#include "social/sign_in/account_switch.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {
namespace {

class SignIn : public testing::Test {
 protected:
  SignIn() { game.Until("playBtn"); }

  // The identity's id and token, made behind the dialog's back.
  Json Identity(const char* provider, const char* name) {
    Json identity;
    Service<IBackendClient>().SendEvent("ProviderLogin",
                                        Json::Object({{"provider", provider}, {"name", name}, {"passphrase", "woof"}}),
                                        [&](const BackendResponse& answer) { identity = answer.scriptData; });
    // The answer fills the local variable during these two steps, so it has to arrive before the
    // function returns.
    game.Step(2);
    return identity;
  }

  // A newline in the keys submits the field being typed in. Keys without a final newline leave the
  // passphrase entered but not sent.
  void Enter(const char* keys) {
    game.Until("nameField");
    game.Wait(0.5);
    game.Type(keys);
  }

  Harness game{{.noTutorial = true}};
};

TEST_F(SignIn, ACancelledAndAMistypedAttemptLeadToOneSignIn) {
  // Ann exists with the passphrase "woof" beforehand, which is what makes "meow" a mistake and not
  // the choice of a new passphrase.
  Identity("google", "Ann");
  int connections = 0;
  const Object listener;
  OfflineGSManager::Instance()->OnUserConnectedToGS.Add(listener, [&] { ++connections; });
  game.Tap("saveProgressBtn");
  game.Tap("googleSinginButton");
  game.Until("nameField");
  game.Back();
  game.Tap("googleSinginButton");
  // The missing last newline keeps the dialog open, so the test can see that the passphrase is not
  // readable before it taps the button.
  Enter("Ann\nmeow");
  EXPECT_FALSE(game.IsShown("meow"));
  game.Tap("signInButton");
  game.Until("SignInRefusal");
  // Only the passphrase is typed again, so the dialog has to keep the name after the refusal.
  game.Type("woof\n");
  game.Until([] { return Scenes::Active() == "mainui"; });
  // One attempt was cancelled and one refused; only the third may be announced as a connection.
  EXPECT_EQ(connections, 1);
}

TEST_F(SignIn, AnAccountWithAnotherPasswordEndsInOneErrorAndOneReport) {
  const Json identity = Identity("google", "Ann");
  ProviderAccount account{identity["providerUserId"].AsString(), "first", "Ann", Authentication_Type::GOOGLE,
                          identity["providerToken"].AsString()};
  std::vector<std::string> answers;
  // The first password is bound to the account and succeeds, which is answered with an empty
  // error. The second meets that same account and is refused.
  for (const char* password : {"first", "second"}) {
    account.password = password;
    OfflineGSManager::Instance()->AuthenticatePlayer(account,
                                                     [&](const std::string& error) { answers.push_back(error); });
    game.Step(10);
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"", "UNRECOGNISED"}));
  const std::string analytics = Files::Read("analytics.jsonl").value();
  // Splitting at the event's name gives two parts exactly when it occurs once.
  EXPECT_EQ(Split(analytics, "auth_error_gs").size(), 2u);
  EXPECT_FALSE(Contains(analytics, account.uName));
}

TEST_F(SignIn, AFacebookConnectResetsOnceAndKeepsItsMarkProgressAndFriends) {
  const std::string friendId = Identity("facebook", "Bob")["providerUserId"].AsString();
  game.Tap("playBtn");
  game.Until([] { return Scenes::Active() == "mainui"; });
  // Progress made before connecting, which must still be there after the reset.
  LocalDataManager::Instance().UserData().SetCurrentMatchThreeLevel(5);
  const Object settings;
  OfflineGSManager::Instance()->OnUserConnectedToGS.Add(settings, RestartAfterSignIn);

  AuthenticationManager::Instance()->ConnectFacebook();
  Enter("Ann\nwoof\n");
  // The game is already in "mainui", so waiting for that scene alone would pass at once. Seeing
  // the splash first proves that the reset took place.
  game.Until([] { return Scenes::Active() == "splash"; });
  game.Until([] { return Scenes::Active() == "mainui"; });
  EXPECT_EQ(CustomDataManager::Instance()->GetInt("FB"), 1);
  EXPECT_EQ(LocalDataManager::Instance().UserData().CurrentMatchThreeLevel(), 5);

  // After another start the login and both pictures have to come back without a dialog.
  game.Restart();
  game.Until([] { return Scenes::Active() == "mainui"; });
  const FacebookAuthManager& facebook = AuthenticationManager::Instance()->facebookAuthManager;
  EXPECT_TRUE(facebook.IsLoggedIn());
  EXPECT_TRUE(facebook.GetProfilePic(friendId));
  EXPECT_TRUE(facebook.SelfPicTex());

  game.Run("home\ntap SettingsButton\nuntil LogOutButton");
  EXPECT_EQ(Kit::IconOf(Node::FindActive("LogOutButton"))->sprite.Name(), "account/friends");
  EXPECT_FALSE(game.IsShown("CloudSaveButton"));
}

TEST_F(SignIn, TheServerClockCatchesUpWhenTheGameComesBack) {
  game.Tap("playBtn");
  game.Until([] { return OfflineGSManager::Instance()->IsProfileLoaded(); });
  const DateTime before = ServerTime::Instance()->GetServerUTCTime();
  game.Clock(3600);
  game.Wait(1);
  // The 3,600 seconds away and the one second waited make 3,601.
  EXPECT_NEAR((ServerTime::Instance()->GetServerUTCTime() - before).TotalSeconds(), 3601, 0.5);
  EXPECT_EQ(GSManager::Instance()->GetCountryName("DE"), "Germany");
}

TEST(AppLinks, YieldTheirCampaignName) {
  // The bare "a" is passed over, and the value ends at its own second equals sign, so "spring=1"
  // yields "spring".
  EXPECT_EQ(CampaignNameOf("pets://open?a&campaign_name=spring=1&b=2#top"), "spring");
  // No name comes from a link that is empty, has no query, lacks the key or has nothing before the
  // question mark. The last link does carry the key, but repeats "a", and yields nothing either.
  for (const char* link :
       {"", "pets://open", "pets://open?name=x", "?campaign_name=x", "pets://o?campaign_name=x&a&a"}) {
    EXPECT_FALSE(CampaignNameOf(link)) << link;
  }
}

}  // namespace
}  // namespace Quindle

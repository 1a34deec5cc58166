/*
 * Sends sign-in, profile and name requests to a backend as several devices, and checks which
 * account answers and what it holds afterwards. Players come from NewPlayer, where the same name
 * stands for the same device, and Identity logs in at a provider, whose answer Credentials turns
 * into a sign-in. Ask yields an answer's data, ErrorOf its error and Send the whole of it. The
 * clock `now` is moved by hand, while changed `options` or another catalogue take effect through
 * Restart.
 */
#include <string>

#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

class Accounts : public BackendTest {
 protected:
  // Needs no account of the game: a name's first login sets its passphrase. All identities made
  // here share "woof", so any other text, such as "meow", is a wrong passphrase.
  Json Identity(const char* provider, const char* name) {
    return Ask({}, "ProviderLogin", Json::Object({{"provider", provider}, {"name", name}, {"passphrase", "woof"}}));
  }

  Json DataOf(const Player& player) { return Ask(player, "AccountDetails")["scriptData"]; }
};

TEST_F(Accounts, UploadsMergeIntoTheSendersCopyOnly) {
  const Player ann = NewPlayer("Ann");
  const Player bob = NewPlayer("Bob");
  Ask(ann, "UpdatePlayerJSONData", R"({"jsonData": {"a": "1", "b": "2"}})"_json);
  // The quote in this key would end a string in SQL pasted together from text. The key has to come
  // back unchanged, beside "b" from the first upload and the newer value of "a".
  Ask(ann, "UpdatePlayerJSONData", R"({"jsonData": {"c'; DROP TABLE accounts; --": "3", "a": "4"}})"_json);
  EXPECT_EQ(DataOf(NewPlayer("Ann")).Dump(), R"({"a":"4","b":"2","c'; DROP TABLE accounts; --":"3"})");
  EXPECT_EQ(DataOf(bob), Json::Object());

  // Bob's reset has to leave Ann's three keys alone, so it runs before her own.
  Ask(bob, "ResetPlayerData");
  EXPECT_EQ(DataOf(ann).Size(), 3u);
  Ask(ann, "ResetPlayerData");
  EXPECT_EQ(DataOf(ann), Json::Object());
}

TEST_F(Accounts, BindingAProviderDetachesTheDevice) {
  const Player ann = NewPlayer("Ann");
  const Json google = Credentials(Identity("google", "Annie"));
  // The provider knows Annie by now, but no account is bound to her, so there is nothing to sign
  // in to.
  EXPECT_EQ(ErrorOf({}, "Authentication", google), R"({"DETAILS": "UNRECOGNISED"})"_json);
  Ask(ann, "ChangeUserDetails", google);
  // The device that made the account no longer opens it: only the provider's identity does.
  EXPECT_NE(NewPlayer("Ann").userId, ann.userId);

  const Player bob = NewPlayer("Bob");
  EXPECT_EQ(ErrorOf(bob, "ChangeUserDetails", google), R"({"USERNAME": "TAKEN"})"_json);
  EXPECT_EQ(ErrorOf(bob, "Registration", google), R"({"USERNAME": "TAKEN"})"_json);
  // An identity that is taken can still be signed in to, and Bob's device then lands in Ann's
  // account. As the next check shows, that device has also lost Bob's former account.
  EXPECT_EQ(SignIn(bob, "Authentication", google).userId, ann.userId);
  EXPECT_NE(NewPlayer("Bob").userId, bob.userId);
}

TEST_F(Accounts, AUserIdAndTheSharedPasswordOpenNothingWithoutItsToken) {
  const Json ann = Credentials(Identity("google", "Ann"));
  Ask({}, "Registration", ann);
  const Player thief = NewPlayer("Thief");
  // No token, an invented one, and a genuine one of another identity. The last shows that a token
  // must belong to the very user id it comes with, not merely be valid.
  for (const Json& token : {Json(), Json("guess"), Identity("google", "Thief")["providerToken"]}) {
    for (const char* request : {"Authentication", "Registration", "ChangeUserDetails"}) {
      EXPECT_EQ(ErrorOf(thief, request, Json(ann).Set("providerToken", token))["DETAILS"], "NOTAUTHENTICATED")
          << request;
    }
  }
  // Here the token is right and the password wrong, so neither is enough alone.
  EXPECT_EQ(ErrorOf({}, "Authentication", Json(ann).Set("password", "other"))["DETAILS"], "UNRECOGNISED");
  // " ANN" has to find Ann's identity despite the space and the capitals. Taken as a new name, it
  // would be given "meow" as its passphrase and succeed.
  EXPECT_EQ(
      ErrorOf({}, "ProviderLogin", R"({"provider": "google", "name": " ANN", "passphrase": "meow"})"_json)["DETAILS"],
      "UNRECOGNISED");
}

TEST_F(Accounts, FiveWrongPassphrasesLockAnIdentityForAQuarterOfAnHour) {
  // Uses Send because the callers look for either an error or data in the same answer.
  const auto logIn = [&](const char* name, const char* passphrase) {
    return Send({}, "ProviderLogin",
                Json::Object({{"provider", "google"}, {"name", name}, {"passphrase", passphrase}}));
  };
  Identity("google", "Ann");
  Identity("google", "Bob");
  for (int attempt = 1; attempt <= 4; ++attempt) EXPECT_EQ(logIn("Ann", "meow")["error"]["DETAILS"], "UNRECOGNISED");
  // A success forgets the failures.
  EXPECT_TRUE(logIn("Ann", "woof").Has("scriptData"));
  for (int attempt = 1; attempt <= 5; ++attempt) EXPECT_EQ(logIn("Ann", "meow")["error"]["DETAILS"], "UNRECOGNISED");
  now = now + TimeSpan::FromMinutes(14);
  // The passphrase is right, yet the answer is the one for a wrong passphrase, so a caller can't
  // tell that the identity is locked.
  EXPECT_EQ(logIn("Ann", "woof")["error"]["DETAILS"], "UNRECOGNISED");
  EXPECT_TRUE(logIn("Bob", "woof").Has("scriptData"));
  // 14 + 1 = 15 minutes after the fifth failure. The try at 14 minutes must not have prolonged the
  // lock.
  now = now + TimeSpan::FromMinutes(1);
  EXPECT_TRUE(logIn("Ann", "woof").Has("scriptData"));
}

// Accounts made before devices had secrets: the device's id was their credential.
Json TurnIntoADeviceIdAccount(Request& request) {
  request.db.Execute("UPDATE accounts SET device_digest = ? WHERE id = ?",
                     {Digest(request.device["id"].AsString()), request.userId});
  // With its secret left in place, the account could still be recognised by it and would not stand
  // for an older one.
  request.db.Execute("DELETE FROM device_secrets WHERE user_id = ?", {request.userId});
  return {};
}

TEST_F(Accounts, AGuestIsKnownByTheDevicesSecretAndAnOlderDeviceIdSignsInOnce) {
  Catalogue catalogue = Catalogue::OfEveryTopic();
  // The handler gives the test a way into the database through an ordinary request. It has to be
  // registered before the catalogue is moved into Restart.
  catalogue.Handle("TurnIntoADeviceIdAccount", TurnIntoADeviceIdAccount);
  Restart(std::move(catalogue));
  const Json guest = Json::Object({{"displayName", "Ann"}});
  // Clears the token as well, so that the device can be recognised only by its id and the given
  // secret.
  const auto withSecret = [](Player device, std::string secret) {
    device.token.clear();
    device.deviceSecret = std::move(secret);
    return device;
  };

  const Player ann = NewPlayer("Ann");
  EXPECT_EQ(SignIn(withSecret(ann, ann.deviceSecret), "DeviceAuthentication", guest).userId, ann.userId);
  // The first two are under 32 characters and are refused as INVALID. The third has 43, so it
  // passes the check of length and must still not open Ann's account.
  for (const char* secret : {"", "short", "a forged secret that is long enough to pass"}) {
    const Json answer = Send(withSecret(ann, secret), "DeviceAuthentication", guest);
    EXPECT_NE(answer["scriptData"]["userId"], ann.userId) << secret;
    if (std::string_view(secret).size() < 32) EXPECT_EQ(answer["error"], R"({"deviceSecret": "INVALID"})"_json);
  }

  // By a device that signs in again, and by one that comes back with its token: each takes its account once.
  for (const bool comesWithToken : {false, true}) {
    const Player old = NewPlayer(comesWithToken ? "Cat" : "Bob");
    Ask(old, "TurnIntoADeviceIdAccount");
    // A secret the server has not seen, under an unchanged device id: the only links to the
    // account are that id and, in the second round, the token.
    const Player updated = withSecret(old, old.deviceSecret + " after the update");
    // Connect recognises the account by its token and ties the new secret to it, so the sign-ins
    // below no longer depend on the id.
    if (comesWithToken)
      EXPECT_EQ(Ask({old.deviceId, "", old.token, updated.deviceSecret}, "Connect")["userId"], old.userId);
    EXPECT_EQ(SignIn(updated, "DeviceAuthentication", guest).userId, old.userId) << comesWithToken;
    // The second sign-in has to succeed through the secret, as the id has been used up by now. The
    // thief, who sends the same id with another secret, shows that it has.
    EXPECT_EQ(SignIn(updated, "DeviceAuthentication", guest).userId, old.userId) << comesWithToken;
    const Player thief = withSecret(old, "a thief who knows the device id and nothing else");
    EXPECT_NE(SignIn(thief, "DeviceAuthentication", guest).userId, old.userId) << comesWithToken;
  }
}

TEST_F(Accounts, FacebookBindsOrSwitchesAndKnowsItsOtherPlayers) {
  const Json identity = Identity("facebook", "Ann");
  const Json connect = Json::Object({{"accessToken", identity["providerToken"]}, {"switchIfPossible", true}});
  const Player ann = NewPlayer("Ann");
  // The identity is not bound yet, so it joins Ann's account and her user id stays. From the
  // tablet it is already bound, and the device switches to her account instead.
  EXPECT_EQ(SignIn(ann, "FacebookConnect", connect).userId, ann.userId);
  EXPECT_EQ(SignIn(NewPlayer("Tablet"), "FacebookConnect", connect).userId, ann.userId);

  // A genuine token, but of another provider.
  const Json stranger = Json::Object({{"accessToken", Identity("google", "Cat")["providerToken"]}});
  EXPECT_EQ(ErrorOf({}, "FacebookConnect", stranger)["DETAILS"], "NOTAUTHENTICATED");
  // Bob has logged in at the provider without having an account here, and is listed all the same.
  // Ann, who asks, and Cat, who is with another provider, are not.
  const Json bob = Identity("facebook", "Bob");
  EXPECT_EQ(Ask({}, "ProviderFriends", identity)["data"],
            Json::Array({Json::Object({{"id", bob["providerUserId"]}, {"name", "Bob"}})}));
}

TEST_F(Accounts, ADeletedProfileIsGoneWithItsTokenAndData) {
  const Player ann = NewPlayer("Ann");
  Ask(ann, "UpdatePlayerJSONData", R"({"jsonData": {"a": "1"}})"_json);
  Ask(ann, "DeleteProfile");
  EXPECT_EQ(ErrorOf(ann, "AccountDetails")["authentication"], "NOTAUTHORIZED");
  // The same device starts again with an empty account.
  EXPECT_EQ(DataOf(NewPlayer("Ann")), Json::Object());
}

TEST_F(Accounts, OnlyADevelopmentServerShiftsAPlayersClock) {
  const Json shift = R"({"MinsToAdd": 150})"_json;
  // Without the development option the request is answered like one that does not exist.
  EXPECT_EQ(ErrorOf(NewPlayer("Ann"), "CustomUserServerTime", shift)["name"], "UNKNOWN");

  options.development = true;
  Restart();
  const Player ann = NewPlayer("Ann");
  Ask(ann, "CustomUserServerTime", shift);
  // 150 minutes are 2 whole hours and 30 minutes. This field drops the rest, while the player's
  // clock below moves by all 150.
  EXPECT_EQ(Ask(ann, "GetCustomServerTimeData")["hoursToAdd"], 2);
  EXPECT_EQ(Ask(ann, "GetServerTime")["time"], now.AddMinutes(150).ToUnixMilliseconds());
  EXPECT_EQ(Ask(NewPlayer("Bob"), "GetServerTime")["time"], now.ToUnixMilliseconds());
}

// A display name and a clan name show all that they hold, and none reads as a marker.
TEST_F(Accounts, NamesAreCleanedAndMarkersRefusedWhereverANameIsGiven) {
  using namespace std::string_literals;
  // The row with \0 needs its s suffix: a plain literal would end at "An".
  const struct {
    std::string given;
    // Or, after "!", the code of the refusal.
    std::string taken;
  } cases[] = {
      {"  Ann Lee\t", "Ann Lee"},
      {"A\u200Bnn\u2060a\uFEFF", "Anna"},
      {"\u202EAnna\u202C\u2066", "Anna"},
      {"An\0na\a\u0085"s, "Anna"},
      {"\u00A0Anna\uFE0F\u3000", "Anna"},
      {"Zo\u00EB \U0001F43E", "Zo\u00EB \U0001F43E"},
      {"\u3164\u200B \u200F", "!REQUIRED"},
      {"#JOIN\u00A4REQUEST#", "!INVALID"},
      {"Hi #LEFT\u00A4CLAN#", "!INVALID"},
      {"#ANNOUNCE\u200B\u00A4MENT#", "!INVALID"},
      // Format characters of other scripts, and the separators.
      {"Ann\U0001BCA0a", "Anna"},
      {"\U00013430Ann\U00013430", "Ann"},
      {"\u2029An\u180Ena\u2028", "Anna"},
      {"\U000E0041nna\U000E007F", "nna"},
      // The braille blank draws as a space.
      {"\u2800", "!REQUIRED"},
      {"\u2800 \u2800\u200B", "!REQUIRED"},
      {"\u2800Ann Lee\u2800", "Ann Lee"},
      // Composed, so that one name is one text however it was typed.
      {"Zoe\u0308", "Zo\u00EB"},
      {"\u1100\u1161\u11A8\uC740 \uC9D1", "\uAC01\uC740 \uC9D1"},
      {"A\u030Asa", "\u00C5sa"},
      // Names of other scripts stay as they are.
      {"\u0414\u0430\u0440\u044C\u044F", "\u0414\u0430\u0440\u044C\u044F"},
      {"\u674E\u5C0F\u9F8D", "\u674E\u5C0F\u9F8D"},
      {"\u0645\u062D\u0645\u062F\u200F", "\u0645\u062D\u0645\u062F"},
      {"\u0928\u092E\u0938\u094D\u0924\u0947", "\u0928\u092E\u0938\u094D\u0924\u0947"},
      {"\u0395\u03BB\u03AD\u03BD\u03B7", "\u0395\u03BB\u03AD\u03BD\u03B7"},
      {"\u0E44\u0E17\u0E22", "\u0E44\u0E17\u0E22"},
  };
  const Player ann = NewPlayer("Ann");
  // CreateClan is refused to players of a low level, which would hide the answer about the name.
  SetLevel(ann, 20);
  for (const auto& [given, taken] : cases) {
    // "!INVALID" becomes the expected error "INVALID". A name that is accepted expects null, which
    // is also what a missing error reads as.
    const Json error = taken.starts_with('!') ? Json(taken.substr(1)) : Json();
    const Json name = Json::Object({{"displayName", given}});
    // A new secret for each row means a new device each time. The fixed text has 31 characters, so
    // with any of these names the secret reaches the 32 that are required.
    const Player device{.deviceSecret = "the secret of a new device for " + given};
    EXPECT_EQ(Send(device, "DeviceAuthentication", name)["error"]["displayName"], error) << given;

    EXPECT_EQ(Send(ann, "ChangeUserDetails", name)["error"]["displayName"], error) << given;
    // A refused name must leave the old one in place. That is "Ann" in every row because the loop
    // ends by setting it back.
    EXPECT_EQ(Ask(ann, "AccountDetails")["displayName"], error.IsNull() ? Json(taken) : Json("Ann")) << given;

    const Json clan = Send(ann, "CreateClan",
                           Json::Object({{"clanName", given},
                                         {"clanBadge", "clan_badge_1"},
                                         {"clanDesc", ""},
                                         {"clanType", "Open"},
                                         {"requiredLevel", 0}}));
    EXPECT_EQ(clan["error"]["clanName"], error) << given;
    EXPECT_EQ(clan["scriptData"]["result"]["teamName"], error.IsNull() ? Json(taken) : Json()) << given;
    // A player who is in a clan can't create another, so the next row would fail without this.
    if (error.IsNull()) Ask(ann, "LeaveClan");
    Ask(ann, "ChangeUserDetails", R"({"displayName": "Ann"})"_json);
  }
}

}  // namespace
}  // namespace Quindle::Backend

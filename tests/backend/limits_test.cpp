// The limits on what one client can make the server do: hashes, and attempts from one address.
#include <latch>
#include <thread>

#include "support/backend_test.h"

namespace Quindle::Backend {
namespace {

class Limits : public BackendTest {
 protected:
  Json LogIn(const std::string& name, const char* passphrase) {
    return Send({}, "ProviderLogin",
                Json::Object({{"provider", "google"}, {"name", name}, {"passphrase", passphrase}}));
  }

  // A guest on a device of its own.
  Json Guest(int index, const std::string& name = "Guest") {
    const std::string device = "the guest device number " + std::to_string(index);
    return Send({.deviceId = device, .deviceSecret = "the secret of " + device}, "DeviceAuthentication",
                Json::Object({{"displayName", name}}));
  }

  // The credentials of an account that a provider's identity guards, registered in process.
  Json Member(const std::string& name) {
    const Json credentials = Credentials(
        Ask({}, "ProviderLogin", Json::Object({{"provider", "apple"}, {"name", name}, {"passphrase", "woof"}})));
    Ask({}, "Registration", credentials);
    return credentials;
  }
};

TEST_F(Limits, OneAddressMakesFewIdentitiesAndGuestsAndTriesFewWrongPassphrases) {
  struct Case {
    const char* what;
    int allowed;
    // The attempt number `index` from the current address.
    std::function<Json(int index)> attempt;
    // That a refused attempt left nothing behind; run in process, where no address limits.
    std::function<void(int index)> expectUntouched;
    TimeSpan spell;
  };
  std::vector<Json> members;
  for (int index = 0; index <= 21; ++index) members.push_back(Member("Member " + std::to_string(index)));
  // A few seconds apart, as an address must make its wrong ones.
  const auto wrongPassword = [&](int index) {
    now = now + TimeSpan::FromSeconds(3);
    return Send({}, "Authentication", Json(members[index % members.size()]).Set("password", "guess"));
  };
  const std::vector<Case> cases{
      {"new identities", 20, [&](int index) { return LogIn("Pet " + std::to_string(index), "woof"); },
       [&](int index) {
         // Made anew with another passphrase: the refused one made nothing.
         EXPECT_TRUE(LogIn("Pet " + std::to_string(index), "meow").Has("scriptData"));
       },
       TimeSpan::FromHours(1)},
      {"wrong passphrases", 20,
       [&](int index) {
         now = now + TimeSpan::FromSeconds(3);
         return LogIn("Owner " + std::to_string(index), "meow");
       },
       [&](int index) {
         // Four more wrong ones do not lock the name, so the refused one was not counted.
         for (int wrong = 0; wrong < 4; ++wrong) LogIn("Owner " + std::to_string(index), "meow");
         EXPECT_TRUE(LogIn("Owner " + std::to_string(index), "woof").Has("scriptData"));
       },
       TimeSpan::FromMinutes(15)},
      {"wrong passwords", 20, wrongPassword,
       [&](int index) {
         for (int wrong = 0; wrong < 4; ++wrong) wrongPassword(index);
         EXPECT_TRUE(Send({}, "Authentication", members[index]).Has("scriptData"));
       },
       TimeSpan::FromMinutes(15)},
      {"new guests", 60, [&](int index) { return Guest(index); },
       [&](int index) {
         // Made anew under another name: the refused device got no account.
         EXPECT_EQ(Guest(index, "Later")["scriptData"]["displayName"], Json("Later"));
         // A guest that has its account comes back from the full address.
         address = "127.0.0.2";
         EXPECT_FALSE(Guest(0).Has("error"));
         address = "";
       },
       TimeSpan::FromHours(1)},
  };
  for (int index = 0; index <= 21; ++index) LogIn("Owner " + std::to_string(index), "woof");

  for (const Case& limit : cases) {
    SCOPED_TRACE(limit.what);
    address = "127.0.0.2";
    for (int index = 0; index < limit.allowed; ++index) {
      EXPECT_FALSE(limit.attempt(index)["error"].Has("address")) << index;
    }
    EXPECT_EQ(limit.attempt(limit.allowed)["error"], R"({"address": "TOO_MANY"})"_json);
    address = "127.0.0.3";
    EXPECT_FALSE(limit.attempt(limit.allowed + 1)["error"].Has("address"));
    address = "";
    limit.expectUntouched(limit.allowed);

    now = now + limit.spell;
    address = "127.0.0.2";
    EXPECT_FALSE(limit.attempt(100)["error"].Has("address"));
    address = "";
  }
}

// A passphrase or an account's password takes five wrong ones from any addresses, then refuses even the right one,
// before it costs a hash, until its spell is over; a right one clears the count.
TEST_F(Limits, AnIdentityOrAnAccountTakesFewWrongPasswordsFromAnyAddress) {
  LogIn("Ann", "woof");
  const Json member = Member("Ann");
  struct Case {
    const char* what;
    std::function<Json(bool right)> signIn;
  };
  const std::vector<Case> cases{
      {"a passphrase", [&](bool right) { return LogIn("Ann", right ? "woof" : "guess"); }},
      {"a password",
       [&](bool right) { return Send({}, "Authentication", right ? member : Json(member).Set("password", "guess")); }},
  };
  for (const Case& guarded : cases) {
    SCOPED_TRACE(guarded.what);
    const auto signIn = [&](int from, bool right) {
      now = now + TimeSpan::FromSeconds(3);
      address = "127.0.3." + std::to_string(from);
      const Json answer = guarded.signIn(right);
      address = "";
      return answer;
    };
    const Json wrong = R"({"DETAILS": "UNRECOGNISED"})"_json;
    for (int from = 1; from <= 4; ++from) EXPECT_EQ(signIn(from, false)["error"], wrong);
    EXPECT_TRUE(signIn(5, true).Has("scriptData")) << "four wrong ones lock nothing";
    for (int from = 1; from <= 5; ++from) EXPECT_EQ(signIn(from, false)["error"], wrong);
    EXPECT_EQ(signIn(6, true)["error"], wrong) << "locked";
    now = now + TimeSpan::FromMinutes(15);
    EXPECT_TRUE(signIn(6, true).Has("scriptData"));
  }
}

// After a wrong one, an address's next password waits a few seconds, right or wrong, so that many addresses together
// cannot keep the hashes busy; other addresses are not held.
TEST_F(Limits, AnAddressChecksPasswordsAFewSecondsApartAfterAWrongOne) {
  const Json member = Member("Ann");
  address = "127.0.0.2";
  EXPECT_EQ(ErrorOf({}, "Authentication", Json(member).Set("password", "guess")),
            R"({"DETAILS": "UNRECOGNISED"})"_json);
  now = now + TimeSpan::FromMilliseconds(2999);
  EXPECT_EQ(ErrorOf({}, "Authentication", member), R"({"server": "BUSY"})"_json);
  EXPECT_EQ(ErrorOf({}, "ProviderLogin", R"({"provider": "apple", "name": "Ann", "passphrase": "woof"})"_json),
            R"({"server": "BUSY"})"_json);
  address = "127.0.0.3";
  EXPECT_TRUE(Send({}, "Authentication", member).Has("scriptData"));
  address = "127.0.0.2";
  now = now + TimeSpan::FromMilliseconds(1);
  EXPECT_TRUE(Send({}, "Authentication", member).Has("scriptData"));
}

// A burst of sign-ins fills the hash pool; what does not fit is refused at once and changes nothing.
TEST_F(Limits, AFullHashPoolRefusesAtOnceAndChangesNothing) {
  constexpr int BURST = 12;
  options.hashCost = HashCost::Interactive;
  options.hashThreads = 1;

  struct Case {
    const char* what;
    // What a request of the burst sends, and the check, in process, that a refused one left nothing behind.
    std::function<Json(int index)> send;
    std::function<void(int index)> expectUntouched;
  };
  // For a registration and a bind: an identity each, and a player each.
  std::vector<Json> identities;
  std::vector<Player> players;
  const std::vector<Case> cases{
      {"a new identity", [&](int index) { return LogIn("Pet " + std::to_string(index), "woof"); },
       [&](int index) { EXPECT_TRUE(LogIn("Pet " + std::to_string(index), "meow").Has("scriptData")); }},
      {"a registration", [&](int index) { return Send({}, "Registration", Credentials(identities[index])); },
       [&](int index) {
         EXPECT_EQ(ErrorOf({}, "Authentication", Credentials(identities[index])),
                   R"({"DETAILS": "UNRECOGNISED"})"_json);
       }},
      {"a bind", [&](int index) { return Send(players[index], "ChangeUserDetails", Credentials(identities[index])); },
       [&](int index) {
         EXPECT_EQ(ErrorOf({}, "Authentication", Credentials(identities[index])),
                   R"({"DETAILS": "UNRECOGNISED"})"_json);
       }},
  };

  for (const Case& burst : cases) {
    SCOPED_TRACE(burst.what);
    Restart();
    identities.clear();
    players.clear();
    for (int index = 0; index < BURST && burst.what != cases.front().what; ++index) {
      identities.push_back(Ask({}, "ProviderLogin",
                               Json::Object({{"provider", "apple"},
                                             {"name", std::string(burst.what) + std::to_string(index)},
                                             {"passphrase", "woof"}})));
      players.push_back(NewPlayer(std::string(burst.what) + " player " + std::to_string(index)));
    }
    std::vector<Json> answers(BURST);
    std::latch start(BURST);
    std::vector<std::thread> senders;
    for (int index = 0; index < BURST; ++index) {
      senders.emplace_back([&, index] {
        start.arrive_and_wait();
        answers[index] = burst.send(index);
      });
    }
    for (std::thread& sender : senders) sender.join();

    int refused = 0;
    for (int index = 0; index < BURST; ++index) {
      if (answers[index]["error"] == R"({"server": "BUSY"})"_json) {
        ++refused;
        burst.expectUntouched(index);
      } else {
        EXPECT_FALSE(answers[index].Has("error")) << answers[index].Dump();
      }
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, BURST);
  }
}

}  // namespace
}  // namespace Quindle::Backend

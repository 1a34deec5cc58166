/*
 * Plays the backend's part in a sign-in conversation: a test calls signIn, the request lands in
 * backend.calls, and Answer returns errors or success, which may make signIn queue its next
 * request. Outcomes are read from the callback's strings, the two signal counters, the analytics
 * log and the stored keys. Requests have to be answered in the order they were made, since the
 * oldest is taken first.
 */
#include "core/account/account_sign_in.h"

#include <gmock/gmock.h>

#include "platform/outside/backend_protocol.h"
#include "support/player_fixture.h"

namespace Quindle {
namespace {

using testing::ElementsAre;

struct SignInConversation : PlayerFixture {
  SignInConversation() {
    backend.online = true;
    signIn.SignedIn.Add(signIn, [this] { ++signedIn; });
    signIn.ProviderConnected.Add(signIn, [this] { ++connected; });
  }

  // Answers the oldest request of the sign-in, which must be `name`; the save store's uploads are passed over.
  void Answer(const char* name, Json errors) {
    // An upload from the save store can sit between two sign-in requests; left in the queue, it
    // would reach the front and fail the name check.
    std::erase_if(backend.calls,
                  [](const RecordingBackend::Call& call) { return call.request.name == "UpdatePlayerJSONData"; });
    ASSERT_FALSE(backend.calls.empty()) << "no request for " << name;
    RecordingBackend::Call call = backend.calls.front();
    // The call leaves the queue before it is answered, because answering can queue the follow-up
    // request, which must be at the front for the next Answer.
    backend.calls.pop_front();
    ASSERT_EQ(call.request.name, name);
    call.answer({.errors = std::move(errors)});
  }

  SignInCallback Recorder() {
    return [this](const std::string& error) { answers.push_back(error); };
  }

  std::size_t Reports(const char* name) const {
    return std::ranges::count(analytics.events, name, &RecordingAnalytics::Entry::name);
  }

  AccountSignIn signIn;
  std::vector<std::string> answers;
  int signedIn = 0;
  int connected = 0;
  const ProviderAccount google{.uName = "g-123", .password = "shared", .displayName = "Mia", .providerToken = "t"};
};

TEST_F(SignInConversation, AnUnknownProviderIdIsRegisteredOnceAndThenSignedIn) {
  signIn.AuthenticatePlayer({google, Recorder()});
  Answer(BackendRequests::AUTHENTICATION, Json::Object({{"DETAILS", "UNRECOGNISED"}}));
  Answer(BackendRequests::REGISTRATION, {});
  Answer(BackendRequests::AUTHENTICATION, {});

  // A single empty string means the callback ran once without an error: the refused first
  // authentication is not passed on to the caller.
  EXPECT_THAT(answers, ElementsAre(""));
  EXPECT_EQ(signedIn, 1);
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(Store().GetInt("Google"), 1);
  EXPECT_EQ(User().GoogleUserId(), "g-123");
  EXPECT_EQ(Reports("auth_error_gs"), 0u);
}

TEST_F(SignInConversation, AnAccountWithAnotherPasswordEndsInOneErrorWithItsDetails) {
  signIn.AuthenticatePlayer({google, Recorder()});
  Answer(BackendRequests::AUTHENTICATION, Json::Object({{"DETAILS", "UNRECOGNISED"}}));
  Answer(BackendRequests::REGISTRATION, Json::Object({{"USERNAME", "TAKEN"}}));
  // A second UNRECOGNISED after the registration attempt starts no further registration. ERROR is
  // present too, yet DETAILS is what the caller is told; for Facebook below, ERROR wins.
  Answer(BackendRequests::AUTHENTICATION, Json::Object({{"ERROR", "refused"}, {"DETAILS", "UNRECOGNISED"}}));

  EXPECT_THAT(answers, ElementsAre("UNRECOGNISED"));
  EXPECT_TRUE(backend.calls.empty());
  EXPECT_EQ(Reports("auth_error_gs"), 1u);
  EXPECT_EQ(signedIn + connected, 0);
  EXPECT_FALSE(Store().HasKey("Google"));
}

TEST_F(SignInConversation, EachRefusalIsToldOnceInTheWordsOfItsRequest) {
  struct Case {
    const char* name;
    Json errors;
    std::string told;
  };
  const Case cases[] = {
      {"facebook, both texts", Json::Object({{"ERROR", "expired"}, {"DETAILS", "token"}}), "expired"},
      {"facebook, details only", Json::Object({{"DETAILS", "token"}}), "token"},
      {"binding, neither text", Json::Object({{"userName", "INVALID"}}), R"({"userName":"INVALID"})"},
  };
  for (const Case& refusal : cases) {
    answers.clear();
    // The prefix of the case name picks the request, so a new Facebook case must begin with
    // "facebook" or it runs as a binding.
    if (std::string_view(refusal.name).starts_with("facebook")) {
      signIn.FBLogin("token", Recorder());
      Answer(BackendRequests::FACEBOOK_CONNECT, refusal.errors);
    } else {
      signIn.UpdateUserDetails({google, Recorder()});
      Answer(BackendRequests::CHANGE_USER_DETAILS, refusal.errors);
    }
    EXPECT_THAT(answers, ElementsAre(refusal.told)) << refusal.name;
  }
  EXPECT_FALSE(Store().HasKey("FB"));

  // While offline the callback gets its error directly, and no request is queued.
  backend.online = false;
  answers.clear();
  signIn.DeviceAuthetication(Recorder());
  EXPECT_THAT(answers, ElementsAre("Not Available"));
  EXPECT_TRUE(backend.calls.empty());
}

}  // namespace
}  // namespace Quindle

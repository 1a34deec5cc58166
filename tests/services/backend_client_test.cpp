#include "services/backend/backend_client.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <limits>
#include <semaphore>
#include <thread>

#include "backend/http/http_front.h"
#include "driver/temporary_folder.h"
#include "platform/base/log.h"
#include "platform/data/files.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "services/backend/embedded_transport.h"
#include "services/backend/http_transport.h"
#include "services/local_services.h"
#include "support/backend_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;

Json Refusal(const char* field, const char* code) { return Json::Object({{"error", Json::Object({{field, code}})}}); }

bool SignsIn(const Json& message) {
  return message["name"] == "DeviceAuthentication" || message["name"] == "FacebookConnect";
}

// Stands between the client and the server, and can lose what passes, or answer for the server as a busy or confused
// one would.
struct Line final : EmbeddedBackend {
  explicit Line(Backend::Server& target) : server(target) {}

  Json Exchange(const Json& batch, DateTime now) override {
    if (gated) gate.acquire();
    exchangedOn = std::this_thread::get_id();
    requests += static_cast<int>(batch["requests"].Size());
    for (const Json& message : batch["requests"].Items()) sent.push_back(message);
    if (losesAnswers) return Json("garbage");
    // As a front that takes no more: the whole exchange refused, unhandled.
    if (turnedAway > 0 && --turnedAway >= 0) return Refusal("server", "BUSY");
    Json answered = Json::Object({{"answers", Json::Array()}});
    for (const Json& message : batch["requests"].Items()) {
      const std::string name = message["name"].AsString();
      Json answer;
      if (busy[name] > 0) {
        --busy[name];
        answer = Refusal("server", "BUSY");
      } else if (refusesSessions && !SignsIn(message) && name != "Connect") {
        answer = Refusal("authentication", "NOTAUTHORIZED");
      } else if (refusesSessions && name == "Connect") {
        // Connected, but not as anybody.
        answer = Json::Object({{"scriptData", Json::Object({{"stage", "live"}})}});
      } else {
        answer = server
                     .Exchange(Json::Object({{"device", batch["device"]}, {"requests", Json::Array({message})}}),
                               now)["answers"]
                     .At(0);
        // Handled, and then its answer found no room.
        if (lostAfterWork[name] > 0 && --lostAfterWork[name] >= 0) answer = Refusal("server", "BUSY");
      }
      Json answers = answered["answers"];
      answers.Push(std::move(answer));
      answered.Set("answers", std::move(answers));
    }
    Json answers = Json::Array();
    for (Json answer : answered["answers"].Items()) {
      if (!strayer.IsNull() && answer["scriptData"].IsObject()) {
        Json data = answer["scriptData"];
        for (const auto& [key, value] : strayer.Members()) data.Set(key, value);
        answer.Set("scriptData", std::move(data));
      }
      answers.Push(std::move(answer));
    }
    return Json::Object({{"answers", std::move(answers)}});
  }
  Json CollectPushes(const Json& query) override { return server.CollectPushes(query, {}); }
  std::optional<std::string> File(const std::string& name) override { return server.File(name); }

  int Sent(const std::string& name) const {
    return static_cast<int>(std::ranges::count_if(sent, [&](const Json& message) { return message["name"] == name; }));
  }

  Backend::Server& server;
  bool losesAnswers = false;
  int turnedAway = 0;
  std::map<std::string, int> busy;
  std::map<std::string, int> lostAfterWork;
  bool refusesSessions = false;
  std::vector<Json> sent;
  // A session that every answer carries beside its own data.
  Json strayer;
  int requests = 0;
  std::thread::id exchangedOn;
  // While set, each exchange waits to be let through, as a backend that is slow to answer.
  std::atomic<bool> gated = false;
  std::counting_semaphore<> gate{0};
};

class BackendClientTest : public Backend::BackendTest {
 protected:
  BackendClientTest() {
    Backend::Catalogue catalogue = Backend::Catalogue::OfEveryTopic();
    catalogue.Handle("Echo", [](Backend::Request& request) {
      request.PushTo(request.userId, "TeamChatMessage", request.attributes);
      return Json();
    });
    Restart(std::move(catalogue));
    line = std::make_shared<Line>(*server);
    Launch(std::make_unique<EmbeddedTransport>(line, true));
  }

  void Launch(std::unique_ptr<BackendTransport> transport) {
    engine.emplace();
    Files::SetDataFolder(folder.Path());
    ProvideLocalServices(std::move(transport));
    Client().TeamChatMessage.Add(listener,
                                 [this](const Json& message) { echoes.push_back(message["word"].AsString()); });
  }

  static IBackendClient& Client() { return Service<IBackendClient>(); }

  void RunFor(int tenths) {
    while (tenths-- > 0) engine->Step(0.1);
  }

  void SignInByDevice() {
    Client().SendEvent("DeviceAuthentication", R"({"displayName": "Ann"})"_json);
    RunFor(3);
    ASSERT_TRUE(Client().IsSignedIn());
  }

  TemporaryFolder folder;
  std::shared_ptr<Line> line;
  std::optional<Engine> engine;
  Object listener;
  std::vector<std::string> echoes;
};

TEST_F(BackendClientTest, RestoresItsAccountBeforeItIsAvailableAndAnswersOnTheNextFrame) {
  SignInByDevice();
  const std::string userId = Client().UserId();

  Launch(std::make_unique<EmbeddedTransport>(line, true));
  std::vector<std::string> heard;
  Client().Authenticated.Add(listener, [&](const std::string& id) { heard.push_back(id); });
  Client().AvailabilityChanged.Add(listener, [&] { heard.emplace_back("available"); });
  RunFor(1);
  Client().SendEvent("GetServerTime", {}, [&](const BackendResponse&) { heard.emplace_back("answer"); });
  EXPECT_THAT(heard, ElementsAre(userId, "available"));
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre(userId, "available", "answer"));
}

TEST_F(BackendClientTest, DurableRequestsOutlastLostAnswersAndLaunchesAndActOnceInOrder) {
  SignInByDevice();
  line->losesAnswers = true;
  std::vector<bool> failures;
  Client().SendDurableEvent("Echo", R"({"word": "one"})"_json);
  Client().SendEvent("GetServerTime", {},
                     [&](const BackendResponse& answer) { failures.push_back(answer.HasErrors()); });
  RunFor(50);
  EXPECT_FALSE(Client().IsAvailable());
  EXPECT_THAT(failures, ElementsAre(true));
  Client().SendDurableEvent("Echo", R"({"word": "two"})"_json);
  Client().SendDurableEvent("Echo", R"({"word": "three"})"_json);

  line->losesAnswers = false;
  Launch(std::make_unique<EmbeddedTransport>(line, true));
  RunFor(5);
  EXPECT_THAT(echoes, ElementsAre("one", "two", "three"));
}

TEST_F(BackendClientTest, WhatOneAccountQueuedNeverReachesTheNext) {
  const Json identity = Ask({}, "ProviderLogin", R"({"provider": "facebook", "name": "Bob", "passphrase": "x"})"_json);
  SignInByDevice();
  Device::Instance().SetReachable(false);
  Client().SendDurableEvent("ChangeUserDetails", R"({"displayName": "Annie"})"_json);
  const Player ann = SignIn({.deviceId = Device::Instance().Id(), .deviceSecret = Device::Instance().Secret()},
                            "DeviceAuthentication", {});
  Client().Reset();

  Device::Instance().SetReachable(true);
  RunFor(1);
  const Json connect = Json::Object({{"accessToken", identity["providerToken"]}});
  Client().SendEvent("FacebookConnect", connect);
  RunFor(3);
  EXPECT_EQ(Ask(ann, "AccountDetails")["displayName"], "Annie");
  EXPECT_EQ(Ask({}, "FacebookConnect", connect)["displayName"], "Bob");

  Json details;
  Client().SendEvent("AccountDetails", {}, [&](const BackendResponse& answer) { details = answer.errors; });
  Client().Reset();
  RunFor(2);
  EXPECT_EQ(details["client"], "ACCOUNT_CHANGED");
}

TEST_F(BackendClientTest, OnlyASignInsAnswerChangesTheAccount) {
  SignInByDevice();
  const std::string ann = Client().UserId();
  const Json bob = Ask({.deviceId = "Bob's", .deviceSecret = std::string(32, 'b')}, "DeviceAuthentication",
                       R"({"displayName": "Bob"})"_json);
  std::vector<std::string> heard;
  Client().Authenticated.Add(listener, [&](const std::string& id) { heard.push_back(id); });
  int warnings = 0;
  const Log::Hook hook([&](Log::Level level, std::string_view message) {
    warnings += level == Log::Level::Warning && message.find("carried a session") != std::string_view::npos;
  });

  line->strayer = bob;
  Json time;
  for (int times = 0; times < 3; ++times) {
    Client().SendEvent("GetServerTime", {}, [&](const BackendResponse& answer) { time = answer.scriptData; });
    RunFor(20);
  }
  EXPECT_TRUE(time.Has("time"));
  EXPECT_FALSE(time.Has("authToken"));
  EXPECT_EQ(warnings, 1);
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_EQ(Client().UserId(), ann);

  // Nor does a connection that names another account.
  Launch(std::make_unique<EmbeddedTransport>(line, true));
  RunFor(1);
  EXPECT_FALSE(Client().IsAvailable());
  EXPECT_EQ(Client().UserId(), ann);
  line->strayer = {};
  RunFor(25);
  EXPECT_TRUE(Client().IsSignedIn());
  EXPECT_EQ(Client().UserId(), ann);
  // A sign-in still may.
  Client().SendEvent("DeviceAuthentication", R"({"displayName": "Ann"})"_json);
  line->strayer = bob;
  RunFor(3);
  EXPECT_EQ(Client().UserId(), bob["userId"].AsString());
}

TEST_F(BackendClientTest, FailuresAndStraySessionsSlowTheRequestsToAFewASecondAndRefusalsByRuleDoNot) {
  SignInByDevice();
  const std::string ann = Client().UserId();
  const Json bob = Ask({.deviceId = "Bob's", .deviceSecret = std::string(32, 'b')}, "DeviceAuthentication",
                       R"({"displayName": "Bob"})"_json);
  struct Case {
    const char* request;
    Json strayer;
  };
  for (const auto& [request, strayer] : {Case{"NoSuchRequest", {}}, Case{"GetServerTime", bob}}) {
    SCOPED_TRACE(request);
    line->strayer = strayer;
    // Callers that ask again at once, whatever the answer, as a game's retries can add up to.
    bool stopped = false;
    std::function<void(const BackendResponse&)> again = [&](const BackendResponse&) {
      if (!stopped) Client().SendEvent(request, {}, again);
    };
    for (int callers = 0; callers < 20; ++callers) Client().SendEvent(request, {}, again);
    RunFor(100);
    const int first = line->requests;
    RunFor(600);
    // At most one batch of them every 8 s.
    EXPECT_LE(line->requests - first, 8 * 20);
    EXPECT_TRUE(Client().IsSignedIn());

    // A batch in which one answer succeeds ends the wait.
    stopped = true;
    line->strayer = {};
    Client().SendEvent("GetServerTime", {});
    // The longest wait, with its jitter.
    RunFor(130);
    bool answered = false;
    Client().SendEvent("GetServerTime", {}, [&](const BackendResponse& answer) { answered = !answer.HasErrors(); });
    RunFor(1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(Client().UserId(), ann);
  }

  // A refusal by one of the backend's rules is an answer like any other, however many come in a row.
  int refused = 0;
  std::function<void(const BackendResponse&)> next = [&](const BackendResponse& answer) {
    refused += answer.errors["clanId"] == "UNKNOWN";
    if (refused < 20) Client().SendEvent("GetClanDetail", R"({"clanId": "none"})"_json, next);
  };
  Client().SendEvent("GetClanDetail", R"({"clanId": "none"})"_json, next);
  RunFor(25);
  EXPECT_EQ(refused, 20);
}

TEST_F(BackendClientTest, ABusyBackendIsAskedAgainLaterEachTimeLongerUntilItAnswers) {
  SignInByDevice();
  // Two exchanges turned away whole, then three answers of server BUSY.
  line->turnedAway = 2;
  line->busy["AccountDetails"] = 3;
  std::vector<BackendResponse> details;
  Client().SendEvent("AccountDetails", {}, [&](const BackendResponse& answer) { details.push_back(answer); });
  Client().SendDurableEvent("Echo", R"({"word": "one"})"_json);

  // The tenths of a second at which it was sent.
  std::vector<int> sentAt;
  for (int tenth = 0; tenth < 300 && details.empty(); ++tenth) {
    const int before = line->Sent("AccountDetails");
    RunFor(1);
    if (line->Sent("AccountDetails") > before) sentAt.push_back(tenth);
  }
  ASSERT_EQ(details.size(), 1u);
  EXPECT_FALSE(details[0].HasErrors()) << details[0].JsonText();
  EXPECT_TRUE(details[0].scriptData.Has("displayName"));
  EXPECT_THAT(echoes, ElementsAre("one"));
  ASSERT_EQ(sentAt.size(), 6u);
  // A quarter of a second at first, then doubling, each stretched by up to half of itself.
  for (std::size_t attempt = 1; attempt < sentAt.size(); ++attempt) {
    const double gap = (sentAt[attempt] - sentAt[attempt - 1]) / 10.0;
    const double base = 0.25 * (1 << (attempt - 1));
    EXPECT_GE(gap, base - 0.1) << attempt;
    EXPECT_LE(gap, base * 1.5 + 0.2) << attempt;
  }
  EXPECT_TRUE(Client().IsSignedIn());
}

TEST_F(BackendClientTest, AChatMessageAskedForAgainGoesWithTheIdThatMakesItTakeEffectOnce) {
  SignInByDevice();
  line->lostAfterWork["SendTeamChatMessage"] = 1;
  std::vector<BackendResponse> answers;
  Client().SendTeamChatMessage("no such team", "Hello",
                               [&](const BackendResponse& answer) { answers.push_back(answer); });
  RunFor(30);
  // Its first answer, given again.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_NE(answers[0].errors["server"], "BUSY");
  std::vector<std::string> chatIds;
  for (const Json& message : line->sent) {
    if (message["name"] == "SendTeamChatMessage") chatIds.push_back(message["durableId"].AsString());
  }
  ASSERT_EQ(chatIds.size(), 2u);
  EXPECT_FALSE(chatIds[0].empty());
  EXPECT_EQ(chatIds[0], chatIds[1]);
}

TEST_F(BackendClientTest, ARefusedSessionIsOpenedAgainByTheDeviceAndWhatWaitedForItGoesOn) {
  SignInByDevice();
  const std::string ann = Client().UserId();
  line->refusesSessions = true;
  std::vector<BackendResponse> details;
  Client().SendEvent("AccountDetails", {}, [&](const BackendResponse& answer) { details.push_back(answer); });
  Client().SendDurableEvent("Echo", R"({"word": "kept"})"_json);
  RunFor(600);
  EXPECT_EQ(Client().UserId(), ann);
  EXPECT_TRUE(Client().HasAccount());
  EXPECT_THAT(details, testing::IsEmpty());
  // Signed in again, quietly and ever more slowly: at most one a second at first, one every 8 s later.
  const int signIns = line->Sent("DeviceAuthentication") - 1;
  EXPECT_GE(signIns, 3);
  EXPECT_LE(signIns, 10);

  line->refusesSessions = false;
  RunFor(130);
  EXPECT_TRUE(Client().IsSignedIn());
  EXPECT_EQ(Client().UserId(), ann);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_FALSE(details[0].HasErrors()) << details[0].JsonText();
  EXPECT_THAT(echoes, ElementsAre("kept"));
  // Still the account after a launch, and after one whose connection no longer knows the session.
  for (const bool refused : {false, true}) {
    line->refusesSessions = refused;
    Launch(std::make_unique<EmbeddedTransport>(line, true));
    RunFor(2);
    line->refusesSessions = false;
    RunFor(20);
    EXPECT_EQ(Client().UserId(), ann);
    EXPECT_TRUE(Client().IsSignedIn());
  }
}

TEST_F(BackendClientTest, ARefusedSessionThatTheDeviceCannotOpenKeepsTheAccountForThePlayersOwnSignIn) {
  const Json identity = Ask({}, "ProviderLogin", R"({"provider": "facebook", "name": "Bob", "passphrase": "x"})"_json);
  Client().SendEvent("FacebookConnect", Json::Object({{"accessToken", identity["providerToken"]}}));
  RunFor(3);
  ASSERT_TRUE(Client().IsSignedIn());
  const std::string bob = Client().UserId();

  line->refusesSessions = true;
  std::vector<BackendResponse> details;
  Client().SendEvent("AccountDetails", {}, [&](const BackendResponse& answer) { details.push_back(answer); });
  RunFor(100);
  line->refusesSessions = false;
  RunFor(100);
  // The device has no account of its own, and its sign-in makes none.
  EXPECT_EQ(line->Sent("DeviceAuthentication"), 1);
  EXPECT_EQ(Client().UserId(), bob);
  EXPECT_TRUE(Client().HasAccount());
  EXPECT_FALSE(Client().IsAuthenticated());
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].errors["authentication"], "NOTAUTHORIZED");
  // A sign-in that the player asks for is taken.
  Client().SendEvent("FacebookConnect", Json::Object({{"accessToken", identity["providerToken"]}}));
  RunFor(3);
  EXPECT_TRUE(Client().IsSignedIn());
  EXPECT_EQ(Client().UserId(), bob);
}

TEST_F(BackendClientTest, ABackendInProcessAnswersAwayFromTheFrames) {
  Launch(std::make_unique<EmbeddedTransport>(line, /*lockstep=*/false));
  int answered = 0;
  Client().SendEvent("DeviceAuthentication", R"({"displayName": "Ann"})"_json, [&](const BackendResponse& answer) {
    answered += !answer.HasErrors();
    for (int request = 0; request < 40; ++request) {
      Client().SendEvent("GetServerTime", {},
                         [&](const BackendResponse& time) { answered += time.scriptData.Has("time"); });
    }
  });
  for (int frame = 0; frame < 10000 && answered < 41; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine->Step(0.0001);
  }
  EXPECT_EQ(answered, 41);
  EXPECT_TRUE(Client().IsSignedIn());
}

// The backend comes back while the player signs in: what they send while the client connects again, after an attempt
// that failed, waits for the connection rather than failing as though the backend were still away.
TEST_F(BackendClientTest, ARequestSentWhileTheClientConnectsAgainWaitsForTheConnection) {
  Launch(std::make_unique<EmbeddedTransport>(line, /*lockstep=*/false));
  const auto step = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) engine->Step(0.1);
  };
  line->losesAnswers = true;
  for (int frame = 0; frame < 1000 && IsBackendBusy(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    step(1);
  }
  ASSERT_FALSE(Client().IsAvailable());
  // The next attempt, two seconds on, is held unanswered.
  line->gated = true;
  line->losesAnswers = false;
  step(25);
  std::optional<BackendResponse> answer;
  Client().SendEvent("DeviceAuthentication", R"({"displayName": "Ann"})"_json,
                     [&](const BackendResponse& response) { answer = response; });
  step(5);
  const bool waited = !answer.has_value() && IsBackendBusy();
  line->gated = false;
  line->gate.release();
  for (int frame = 0; frame < 10000 && !answer; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    step(1);
  }
  EXPECT_TRUE(waited);
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->HasErrors()) << answer->JsonText();
  EXPECT_TRUE(Client().IsSignedIn());
}

// Where an answer that came as text would be read, as the fake backends read theirs: the frames wait for it in
// lockstep, but neither run the backend nor read what it says.
TEST_F(BackendClientTest, InLockstepTooTheBackendRunsAwayFromTheFrames) {
  SignInByDevice();
  Client().SendEvent("Echo", R"({"word": "one"})"_json);
  RunFor(3);
  EXPECT_THAT(echoes, ElementsAre("one"));
  EXPECT_NE(line->exchangedOn, std::thread::id());
  EXPECT_NE(line->exchangedOn, std::this_thread::get_id());
}

// The id of a thread started now: ids are handed out in turn, so two such tell how many threads were started between
// them, on this machine, by anyone.
pid_t NextThreadId() {
  pid_t id = 0;
  std::thread([&] { id = gettid(); }).join();
  return id;
}

TEST_F(BackendClientTest, FramesWithNothingWaitingStartNoThread) {
  SignInByDevice();
  Client().SendEvent("Echo", R"({"word": "one"})"_json);
  RunFor(10);
  ASSERT_THAT(echoes, ElementsAre("one"));
  // Other processes start threads too: the quietest of three tries counts.
  pid_t fewest = std::numeric_limits<pid_t>::max();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const pid_t first = NextThreadId();
    for (int frame = 0; frame < 1000; ++frame) engine->Step(1.0 / 60);
    fewest = std::min(fewest, NextThreadId() - first - 1);
  }
  EXPECT_LT(fewest, 100);
}

TEST_F(BackendClientTest, GetsPushesFilesAndRefusalsOverHttp) {
  Backend::HttpFront front(*server, {.polls = 2});
  const std::string address = "http://127.0.0.1:" + std::to_string(front.Listen("127.0.0.1", 0).value());
  Launch(std::make_unique<HttpTransport>(address));
  std::map<std::string, int> statuses;
  const auto note = [&](const char* what) {
    return [&, what](const HttpResponse& answer) { statuses[what] = answer.status; };
  };
  Http::Get("http://backend.invalid/files/avatars/1", note("avatar"));
  Http::Get(address + "/files/%2e%2e/resources.txt", note("climbing"));
  Http::Send({.url = address + "/requests", .body = "{"}, note("malformed"));
  Client().SendEvent("DeviceAuthentication", R"({"displayName": "Ann"})"_json,
                     [](const BackendResponse&) { Client().SendEvent("Echo", R"({"word": "hello"})"_json); });

  for (int frame = 0; frame < 10000 && (echoes.empty() || statuses.size() < 3); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine->Step(0.0001);
  }
  EXPECT_THAT(echoes, ElementsAre("hello"));
  EXPECT_EQ(statuses, (std::map<std::string, int>{{"avatar", 200}, {"climbing", 404}, {"malformed", 400}}));
}

}  // namespace
}  // namespace Quindle

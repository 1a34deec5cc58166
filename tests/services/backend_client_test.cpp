#include "services/backend/backend_client.h"

#include <gmock/gmock.h>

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

// Stands between the client and the server, and can lose what passes.
struct Line final : EmbeddedBackend {
  explicit Line(Backend::Server& target) : server(target) {}

  Json Exchange(const Json& batch, DateTime now) override {
    requests += static_cast<int>(batch["requests"].Size());
    if (losesAnswers) return Json("garbage");
    const Json answered = server.Exchange(batch, now);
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

  Backend::Server& server;
  bool losesAnswers = false;
  // A session that every answer carries beside its own data.
  Json strayer;
  int requests = 0;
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

#include "services/backend/backend_client.h"

#include <gmock/gmock.h>

#include "backend/http/http_front.h"
#include "driver/temporary_folder.h"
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
    const Json answer = server.Exchange(batch, now);
    return losesAnswers ? Json("garbage") : answer;
  }
  Json CollectPushes(const Json& query) override { return server.CollectPushes(query, {}); }
  std::optional<std::string> File(const std::string& name) override { return server.File(name); }

  Backend::Server& server;
  bool losesAnswers = false;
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

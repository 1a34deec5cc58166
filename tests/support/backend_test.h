// A fixture for the backend's handlers: a server in memory, a clock that the test moves, and players who send requests.
//
//   const Player ann = NewPlayer("Ann");
//   EXPECT_EQ(Ask(ann, "GetServerTime")["time"], now.ToUnixMilliseconds());
//   EXPECT_EQ(ErrorOf(ann, "UpdatePlayerJSONData", R"({"jsonData": 1})"_json), R"({"jsonData": "INVALID"})"_json);
#pragma once

#include <gtest/gtest.h>

#include "backend/server.h"

namespace Quindle {

inline Json operator""_json(const char* text, std::size_t length) { return Json::Parse({text, length}).value(); }
inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

namespace Backend {

class BackendTest : public testing::Test {
 protected:
  struct Player {
    std::string deviceId;
    std::string userId;
    std::string token;
    std::string deviceSecret;
  };

  BackendTest() {
    options.hashCost = HashCost::Minimal;
    options.content.Open(Resources::DefaultFolder());
    Restart();
  }

  // Applies changed `options`. A database in memory starts empty again.
  void Restart(Catalogue catalogue = Catalogue::OfEveryTopic()) { server.emplace(options, std::move(catalogue)); }

  // The whole answer: {"scriptData"} or {"error"}.
  Json Send(const Player& player, const char* name, const Json& attributes = {}, const char* durableId = "") {
    const Json message =
        Json::Object({{"name", name}, {"attributes", attributes}, {"token", player.token}, {"durableId", durableId}});
    const Json device = Json::Object({{"id", player.deviceId}, {"secret", player.deviceSecret}, {"country", "DE"}});
    return server
        ->Exchange(Json::Object({{"device", device}, {"requests", Json::Array({message})}}), now, address)["answers"]
        .At(0);
  }

  // The data of an answer that must succeed.
  Json Ask(const Player& player, const char* name, const Json& attributes = {}) {
    const Json answer = Send(player, name, attributes);
    EXPECT_EQ(answer["error"], Json()) << name;
    return answer["scriptData"];
  }

  Json ErrorOf(const Player& player, const char* name, const Json& attributes = {}) {
    return Send(player, name, attributes)["error"];
  }

  // The same device, in the account that the request leads to.
  Player SignIn(const Player& player, const char* name, const Json& attributes) {
    const Json session = Ask(player, name, attributes);
    return {player.deviceId, session["userId"].AsString(), session["authToken"].AsString(), player.deviceSecret};
  }

  // One name, one device.
  Player NewPlayer(const std::string& name) {
    return SignIn({.deviceId = "the device that belongs to " + name,
                   .deviceSecret = "the secret of the device that belongs to " + name},
                  "DeviceAuthentication", Json::Object({{"displayName", name}}));
  }

  // Where the backend reads a player's level from: the cloud save.
  void SetLevel(const Player& player, int level) {
    Ask(player, "UpdatePlayerStringData",
        Json::Object({{"dataKey", "CurrentMatchThreeLevel"}, {"dataVal", std::to_string(level)}}));
  }

  // What binds a provider's identity to a user name, with the password that every player shares.
  static Json Credentials(const Json& identity) {
    return Json::Object({{"userName", identity["providerUserId"]},
                         {"providerToken", identity["providerToken"]},
                         {"password", "shared"},
                         {"newPassword", "shared"},
                         {"displayName", identity["name"]}});
  }

  // Every {"kind", "data"} pushed to the player so far.
  std::vector<Json> PushesFor(const Player& player) {
    return server->CollectPushes(Json::Object({{"token", player.token}}), {})["pushes"].Items();
  }

  ServerOptions options;
  std::optional<Server> server;
  DateTime now{2026, 3, 4, 12};
  // Where the requests come from; none for requests made in process.
  std::string address;
};

}  // namespace Backend
}  // namespace Quindle

/*
 * Plays other accounts against a backend server that runs inside this process. Add signs a device
 * in and returns the id and token of its account, and every later request for that account carries
 * the token. Ask and the methods built on it all go through Send, which exchanges a batch of one
 * request and either returns the answer's data or throws. A Player therefore has to come from Add
 * before anything is done in its name.
 */
#include "driver/other_players.h"

#include "driver/harness.h"
#include "platform/data/files.h"
#include "platform/outside/backend_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle {

// The path is resolved once, here, so the object keeps to the database file found at its
// construction.
OtherPlayers::OtherPlayers()
    : m_server({.databaseFile = *Files::Resolve("backend/backend.db"),
                .hashCost = Backend::HashCost::Minimal,
                .content = Resources::Table()}) {}

Json OtherPlayers::Send(const Json& device, const std::string& token, const char* request, const Json& attributes) {
  // The token travels in the message and the device in the batch around it. Sign-in fills the
  // device and leaves the token empty; requests through Ask do the reverse.
  const Json message = Json::Object({{"name", request}, {"attributes", attributes}, {"token", token}});
  const Json batch = Json::Object({{"device", device}, {"requests", Json::Array({message})}});
  // The batch holds one request, so its answer is at index 0.
  const Json answer = m_server.Exchange(batch, WallClock::UtcNow())["answers"].At(0);
  if (answer.Has("error")) throw Failure(std::string(request) + " was refused: " + answer.Dump());
  return answer["scriptData"];
}

Json OtherPlayers::Ask(const Player& player, const char* request, const Json& attributes) {
  return Send(Json::Object(), player.token, request, attributes);
}

OtherPlayers::Player OtherPlayers::Add(const std::string& name, int level, int stars) {
  // Id and secret follow from the name alone, so adding the same name twice presents the same
  // device both times.
  const Json session = Send(Json::Object({{"id", "the device that belongs to " + name},
                                          {"secret", "the secret of the device that belongs to " + name}}),
                            "", BackendRequests::DEVICE_AUTHENTICATION, Json::Object({{"displayName", name}}));
  const Player player{session["userId"].AsString(), session["authToken"].AsString()};
  // The save holds its numbers as strings, level 20 as "20", whereas ReportScore sends them as
  // JSON numbers.
  const Json save =
      Json::Object({{"CurrentMatchThreeLevel", std::to_string(level)}, {"TotalStars", std::to_string(stars)}});
  // A refusal here throws after the sign-in has already gone through, so the caller gets no Player
  // for it.
  Ask(player, "UpdatePlayerJSONData", Json::Object({{"jsonData", save}}));
  return player;
}

void OtherPlayers::ReportScore(const Player& player, int level, int stars, const std::string& country) {
  Ask(player, "UpdatePlayerScore",
      Json::Object({{"country", country}, {"totalStars", stars}, {"currentLevel", level}}));
}

std::string OtherPlayers::FoundClan(const Player& leader, const std::string& name, const char* type, int requiredLevel,
                                    int badge) {
  // The badge number becomes part of a name: 1 gives "clan_badge_1".
  const Json clan = Json::Object({{"clanName", name},
                                  {"clanBadge", "clan_badge_" + std::to_string(badge)},
                                  {"clanDesc", "We play a little every day, and always share our lives."},
                                  {"clanType", type},
                                  {"requiredLevel", requiredLevel}});
  return Ask(leader, "CreateClan", clan)["result"]["teamId"].AsString();
}

void OtherPlayers::Join(const Player& player, const std::string& clanId) {
  Ask(player, "JoinClan", Json::Object({{"clanId", clanId}}));
}

void OtherPlayers::Say(const Player& player, const std::string& clanId, const std::string& message) {
  Ask(player, BackendRequests::SEND_TEAM_CHAT_MESSAGE, Json::Object({{"teamId", clanId}, {"message", message}}));
}

}  // namespace Quindle

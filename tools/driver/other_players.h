// Company for a game that runs on its embedded backend: accounts of their own, which send requests to the same
// database. They are never online, and what they do pushes nothing to the game. Make it while the game runs.
#pragma once

#include <string>

#include "backend/server.h"

namespace Quindle {

class OtherPlayers {
 public:
  struct Player {
    std::string id;
    std::string token;
  };

  OtherPlayers();

  Player Add(const std::string& name, int level = 20, int stars = 40);
  // The answer's data. A refusal is a Failure.
  Json Ask(const Player& player, const char* request, const Json& attributes = {});

  void ReportScore(const Player& player, int level, int stars, const std::string& country = "");

  // Returns the clan's id.
  std::string FoundClan(const Player& leader, const std::string& name, const char* type = "Open", int requiredLevel = 0,
                        int badge = 1);
  void Join(const Player& player, const std::string& clanId);
  void Say(const Player& player, const std::string& clanId, const std::string& message);

 private:
  Json Send(const Json& device, const std::string& token, const char* request, const Json& attributes);

  Backend::Server m_server;
};

}  // namespace Quindle

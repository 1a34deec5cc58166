/*
 * Plays the whole game on damaged data, one function for each way in: the backend's answers, the
 * configuration, the save and a level's text. Each hands a `Harness` a hook that puts the damage
 * in place during the launch, then drives the game through `Tour` or a level. Steps run inside
 * `Tolerate`, so a step that bad data blocks doesn't end the run. Where the game needs a past, a
 * first launch makes it and `Restart` brings the game up again on it.
 */
#include "backend/server.h"
#include "board/model/level_reader.h"
#include "core/config/game_configurations.h"
#include "core/player/local_data_manager.h"
#include "core/save/account_link.h"
#include "core/save/save_file.h"
#include "driver/faults/damage.h"
#include "driver/faults/fuzz_targets.h"
#include "driver/harness.h"
#include "driver/level/level_play.h"
#include "level/level_manager.h"
#include "platform/data/files.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/engine.h"
#include "services/backend/embedded_transport.h"
#include "services/local_services.h"

namespace Quindle {
namespace {

// Far enough for clans and every event.
constexpr int LEVEL = 24;
constexpr double LONG_FRAME_SECONDS = 0.1;

// Bad data may be logged as an error, and may keep a step from succeeding.
void Tolerate(Harness& game, const std::function<void()>& steps) {
  // Only `Failure` is swallowed; another exception leaves the target and so counts as a fault. A
  // failure skips the rest of its own steps, which is why callers wrap small groups apart.
  game.ExpectError("");
  try {
    steps();
  } catch (const Failure&) {
  }
}

// Opens what can be tapped, one control after another, then wins a level if one has come up. The
// order matters: the last two controls lead from the home screen into the level that the win
// needs.
void Tour(Harness& game) {
  Tolerate(game, [&] { game.Run("home"); });
  for (const char* control : {"ClanTab", "MembersTab", "LeaderboardTab", "InboxTab", "NewsTab", "QuestsTab", "ShopTab",
                              "HomeTab", "StarTournamentIcon", "Window/Close", "PlayButton", "Window/Content/Play"}) {
    if (game.CanTap(control)) Tolerate(game, [&] { game.Tap(control); });
    game.Step(6, LONG_FRAME_SECONDS);
  }
  Tolerate(game, [&] {
    // `THIS()` is asked first because `CurrentLevel()` has nothing to give until a level manager
    // exists. If no level takes input in time, the tour ends here without a failure.
    if (!game.WaitFor([] { return LevelManager::THIS() && CurrentLevel().TakesInput(); }, 6)) return;
    CurrentLevel().PopupScore(CurrentLevel().LC->star2, {}, -1);
    CurrentLevel().SetGameStatus(GameState::Win);
    game.Step(40, LONG_FRAME_SECONDS);
    game.Run("home");
  });
}

// Spoils answers and pushes on their way out only. The server gets the requests as the game sent
// them, and files pass unchanged.
class DamagingBackend final : public EmbeddedBackend {
 public:
  explicit DamagingBackend(Damage damage)
      : m_damage(std::move(damage)),
        m_server({.hashCost = Backend::HashCost::Minimal, .content = Resources::Table()}) {}

  Json Exchange(const Json& batch, DateTime now) override { return m_damage.ApplyTo(m_server.Exchange(batch, now)); }
  Json CollectPushes(const Json& query) override { return m_damage.ApplyTo(m_server.CollectPushes(query, {})); }
  std::optional<std::string> File(const std::string& name) override { return m_server.File(name); }

 private:
  Damage m_damage;
  Backend::Server m_server;
};

// Gives the backend something to tell of: a clan with a message, and a place in the tournament.
void BecomeSociable(Harness& game) {
  IBackendClient& backend = Service<IBackendClient>();
  // The requests below act for the signed-in account, so they wait until it is there and
  // reconciled with the save.
  game.Until([&] { return backend.IsSignedIn() && Role<IAccountLink>::Get()->IsReconciled(); }, "the sign-in", 3);
  // Clans open at a level that the backend reads from the cloud save.
  game.Step(10);
  backend.SendEvent("CreateClan",
                    *Json::Parse(R"({"clanName": "Happy Paws", "clanBadge": "clan_badge_1", "clanDesc": "",
                                     "clanType": "Open", "requiredLevel": 0})"),
                    [&backend](const BackendResponse& clan) {
                      // The message needs the new clan's id, so it can only be sent from within
                      // the answer. That answer is already spoilt, so the id may be anything.
                      const Json& id = clan.scriptData["result"]["teamId"];
                      backend.SendEvent("SendTeamChatMessage", Json::Object({{"teamId", id}, {"message", "Hi"}}), {});
                    });
  backend.SendEvent("GetStarTournament", Json::Object(), [&backend](const BackendResponse& round) {
    const Json& id = round.scriptData["currentTournamentId"];
    backend.SendEvent("UpdateStarTournamentScore",
                      Json::Object({{"TournamentId", id},
                                    {"StarsToAdd", 3},
                                    {"LastLevel", 1},
                                    {"PlayerName", LocalDataManager::Instance().UserData().PlayerName()}}),
                      {});
  });
  // Gives the answers time to arrive and the requests sent from their callbacks time to follow.
  game.Step(10);
}

void PlayOnBackendAnswers(std::string_view bytes) {
  std::shared_ptr<DamagingBackend> backend;
  Harness game({.level = LEVEL, .noTutorial = true, .beforeBoot = [&] {
                  // Made once and kept over the restart, so the second launch meets the clan and
                  // the score that the first one left. It is declared before the game and so
                  // outlives it.
                  if (!backend) backend = std::make_shared<DamagingBackend>(Damage(bytes));
                  ProvideLocalServices(std::make_unique<EmbeddedTransport>(backend, /*lockstep=*/true));
                }});
  Tolerate(game, [&] { BecomeSociable(game); });
  game.Restart();
  Tour(game);
}

void PlayOnConfiguration(std::string_view bytes) {
  const auto spoil = [damage = Damage(bytes)] {
    for (const std::string& path : Resources::List(DEFAULT_CONFIGS_FOLDER)) {
      // The file goes in as one JSON text, which `ApplyTo` parses, spoils within and writes out as
      // text again. A file that doesn't parse comes back as it was.
      Resources::Override(path, damage.ApplyTo(*Resources::Text(path)).AsString());
    }
  };
  Harness game({.level = LEVEL, .noTutorial = true, .beforeServices = spoil});
  Tour(game);
}

void SpoilSaveFile(const Damage& damage) {
  SaveFile file;
  std::vector<DataItem> entries = file.Read();
  for (DataItem& entry : entries) {
    // Damage finds values by their key, so each entry is wrapped in an object with its own key as
    // the only member. This lets the bytes hit the entry as a whole as well as the JSON inside it.
    const Json value = damage.ApplyTo(Json::Object({{entry.DataKey, entry.DataValue.value_or("")}}))[entry.DataKey];
    entry.DataValue = value.IsString() ? value.AsString() : value.Dump();
  }
  file.Write(entries);
}

void PlayOnSave(std::string_view bytes) {
  bool hasPlayed = false;
  Harness game({.level = LEVEL, .noTutorial = true, .beforeServices = [&] {
                  // The first launch must write a well-formed save, so the hook does nothing until
                  // `hasPlayed` is set just before the restart.
                  if (hasPlayed) SpoilSaveFile(Damage(bytes));
                }});
  Tolerate(game, [&] { game.Run("home"); });
  hasPlayed = true;
  game.Restart();
  Tour(game);
}

bool IsLevelText(std::string_view text) {
  // Lives only as long as this call, so it is gone before `PlayLevelText` launches a game.
  const Engine launch;
  try {
    ReadLevelText(LevelConfig(), text, 1);
    return true;
  } catch (const LevelFormatError&) {
    return false;
  }
}

void PlayLevelText(std::string_view text) {
  // Text that the reader refuses is dropped here, before the cost of a launch.
  if (!IsLevelText(text)) return;
  const auto provide = [text] { Resources::Override("Levels/2", std::string(text)); };
  Harness game({.offline = true, .level = 2, .noTutorial = true, .beforeServices = provide});
  Tolerate(game, [&] {
    JumpIntoLevel(game);
    PlayLevel(game, 1, 3);
  });
}

}  // namespace

void AddGameTargets(FuzzTargets& targets) {
  targets["backend_answers"] = PlayOnBackendAnswers;
  targets["played_configuration"] = PlayOnConfiguration;
  targets["played_save"] = PlayOnSave;
  targets["played_level"] = PlayLevelText;
}

}  // namespace Quindle

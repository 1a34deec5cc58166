// The `monkey` command.
#include <fmt/format.h>

#include "driver/faults/monkey.h"
#include "driver/other_players.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/outside/clan_protocol.h"

namespace Quindle {
namespace {

// A restart would free the monkey from a dead end unnoticed, so the way out is tried often.
constexpr double SECONDS_BETWEEN_PROOFS = 150;

// Founds one open and one closed clan, each with a leader who has already asked for lives, so
// random play can meet both kinds and a request to answer.
void FoundClansToJoin() {
  OtherPlayers others;
  for (const std::string type : {"Open", "Close"}) {
    const OtherPlayers::Player leader = others.Add(type + " Boss");
    const std::string clanId = others.FoundClan(leader, type + " Paws", type.c_str());
    others.Say(leader, clanId, ClanMessageConstants::ASK_LIVES);
  }
}

// Alternates stretches of random actions with proofs that there is a way out, until the game's
// clock reaches the limit. Either ending prints one JSON line of figures, and a failure is then
// thrown on with what is needed to repeat it.
void RunMonkey(const HarnessOptions& options, const Command::Arguments& arguments) {
  const double seconds = 60 * NumberArgument(arguments.at("--minutes"));
  const bool traces = !arguments.at("--trace").empty();
  Harness game(options);
  if (options.backendUrl.empty()) FoundClansToJoin();
  std::string lastAction;
  // The callback keeps the latest action for the failure message. Traces go to stderr, which
  // leaves stdout to the JSON line.
  Monkey monkey(game, options.seed, [&](const std::string& action) {
    lastAction = action;
    if (traces) fmt::print(stderr, "{:8.2f} {}\n", game.Seconds(), action);
  });
  const auto report = [&](int errors) {
    const Json figures = Json::Object({{"actions", monkey.Actions()},
                                       {"errors", errors},
                                       {"screensSeen", monkey.ScreensSeen().size()},
                                       {"gameSeconds", static_cast<int>(game.Seconds())},
                                       {"level", game.State()["level"]}});
    if (traces) fmt::print(stderr, "{:8.2f} saw {}\n", game.Seconds(), fmt::join(monkey.ScreensSeen(), " "));
    fmt::print("{}\n", figures.Dump());
  };

  try {
    while (game.Seconds() < seconds) {
      // The last stretch is cut to the limit: 4 minutes give proofs at about 150 and 240 seconds.
      const double until = std::min(seconds, game.Seconds() + SECONDS_BETWEEN_PROOFS);
      while (game.Seconds() < until) monkey.Act();
      monkey.ProveNoDeadEnd();
    }
  } catch (const std::exception& fault) {
    // The figures go out before the picture is taken, so they are printed even if taking it
    // throws.
    report(1);
    if (const std::string& picture = arguments.at("--shot"); !picture.empty()) game.Shot(picture);
    throw Failure(
        fmt::format("seed {}, action {}, `{}`: {}", options.seed, monkey.Actions(), lastAction, fault.what()));
  }
  report(0);
}

}  // namespace

void AddMonkeyTopic(Topics& topics) {
  topics.commands.push_back({"monkey",
                             "Play at random, and fail on an error, a dead end or a negative amount",
                             {{"--minutes", "Of game time", "5"},
                              {"--trace", "Print every action", "", true},
                              {"--shot", "Where to write a picture of a failure", ""}},
                             RunMonkey});
}

}  // namespace Quindle

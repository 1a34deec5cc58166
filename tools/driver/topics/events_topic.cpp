// Gallery entries for the live events' states that no popup's sample reaches.
#include "driver/harness.h"
#include "driver/topics.h"
#include "economy/power_rush/power_rush_event_manager.h"
#include "meta/balloons/balloon_clock.h"
#include "meta/home/home_screen.h"
#include "meta/home/icons/star_tournament_icon.h"
#include "social/tournament/star_tournament_manager.h"

namespace Quindle {
namespace {

// Puts the home screen into states of live events that a fresh player does not have yet.
// ListEvents queues entries that go home, call JoinEveryEvent where the picture needs a running
// event, and then run their steps. The managers are changed first and the home screen's icons
// refreshed after them.
void JoinEveryEvent(Harness& game) {
  PowerRushEventManager::Instance()->ChangeTier(3);
  HomeScreen::Instance()->UpdatePowerRushIcon();
  StarTournamentManager::Instance().UpdateTournamentStars(23, 3);
  HomeScreen::Instance()->starTournamentIcon->UpdateStartTournamentDetails(false);
  // Moves the balloons' clock to its own activation time, so that nobody has to play or wait until
  // then.
  BalloonClock::Instance().SetCurrentTime(BalloonClock::Instance().ActivateTime());
  // EVENTS_BALLOONS taps this icon next, so it must be there first.
  game.Until("BalloonIcon");
}

void ListEvents(std::vector<GalleryEntry>& entries) {
  const auto add = [&entries](std::string name, bool joined, std::string steps) {
    const auto show = [joined, steps = std::move(steps)](Harness& game) {
      game.Run("home");
      if (joined) JoinEveryEvent(game);
      game.Run(steps);
    };
    const auto configure = [](HarnessOptions& options) {
      // Keeps a level that the caller chose, and falls back to 24.
      options.level = options.level.value_or(24);
      options.noTutorial = true;
    };
    entries.push_back({std::move(name), show, configure});
  };
  add("EVENTS_HOME", true, "wait 1");
  add("EVENTS_BALLOONS", true, "tap BalloonIcon\nwait 8");
  add("EVENTS_TOURNAMENT_INTRO", false, "tap StarTournamentIcon");
  add("EVENTS_TOURNAMENT_RUNNING", true, "tap StarTournamentIcon");
}

}  // namespace

void AddEventsTopic(Topics& topics) { topics.gallerySources.push_back(ListEvents); }

}  // namespace Quindle

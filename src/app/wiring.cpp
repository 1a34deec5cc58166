/*
 * Registers each area of the game in turn and hands the launch's choice of backend to the
 * services. App calls RegisterGame from its constructor and ProvideServices later, so the tables
 * are full before a service starts.
 */
#include "app/wiring.h"

#include "app/app_options.h"
#include "app/outside_services.h"
#include "app/startup/startup.h"
#include "core/core_registration.h"
#include "economy/power_rush/power_rush_registration.h"
#include "economy/rewards/rewards_registration.h"
#include "economy/store/store_registration.h"
#include "level/level_registration.h"
#include "meta/meta_registration.h"
#include "social/clan_chest/clan_chest_registration.h"
#include "social/clans/clans_registration.h"
#include "social/sign_in/sign_in_registration.h"
#include "social/tournament/tournament_registration.h"

namespace Quindle {

void RegisterGame() {
  RegisterCore();
  RegisterSignIn();
  RegisterClans();
  RegisterClanChest();
  RegisterRewards();
  RegisterStore();
  RegisterPowerRush();
  RegisterStarTournament();
  RegisterMeta();
  RegisterLevel();
  RegisterStartup();
}

// Only these two options matter to the services; App applies the data folder, the seed and the
// offline switch itself.
void ProvideServices(const AppOptions& options) { ProvideOutsideServices(options.backendUrl, options.stepped); }

}  // namespace Quindle

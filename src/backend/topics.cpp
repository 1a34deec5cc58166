/*
 * Builds the whole catalogue by handing one object to each topic's `Add` function in turn, and
 * returns it filled. What a topic appends, such as its schema, stands in the order of these calls.
 */
#include "backend/accounts/accounts.h"
#include "backend/accounts/player_clock.h"
#include "backend/accounts/player_data.h"
#include "backend/accounts/providers.h"
#include "backend/accounts/sign_in.h"
#include "backend/catalogue.h"
#include "backend/clans/clan_chest.h"
#include "backend/clans/clans.h"
#include "backend/clans/gifted_lives.h"
#include "backend/clans/team_chat.h"
#include "backend/connect/additional_data.h"
#include "backend/leaderboards/leaderboards.h"
#include "backend/news/news.h"
#include "backend/offers/offers.h"
#include "backend/tournament/star_tournament.h"

namespace Quindle::Backend {

Catalogue Catalogue::OfEveryTopic() {
  Catalogue catalogue;
  AddAccounts(catalogue);
  AddProviders(catalogue);
  AddSignIn(catalogue);
  AddPlayerData(catalogue);
  AddPlayerClock(catalogue);
  AddAdditionalData(catalogue);
  AddNews(catalogue);
  AddOffers(catalogue);
  AddClans(catalogue);
  AddTeamChat(catalogue);
  AddGiftedLives(catalogue);
  AddClanChest(catalogue);
  AddLeaderboards(catalogue);
  // Adds one schema and three requests; its entries refer to `accounts`, and its group query also
  // joins the clan tables.
  AddStarTournament(catalogue);
  return catalogue;
}

}  // namespace Quindle::Backend

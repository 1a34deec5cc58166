#include "backend/accounts/accounts.h"
#include "backend/accounts/player_clock.h"
#include "backend/accounts/player_data.h"
#include "backend/accounts/providers.h"
#include "backend/accounts/sign_in.h"
#include "backend/catalogue.h"
#include "backend/connect/additional_data.h"
#include "backend/news/news.h"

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
  return catalogue;
}

}  // namespace Quindle::Backend

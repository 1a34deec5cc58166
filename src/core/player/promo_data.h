// The state of the cross promotion. Owned by UserData; every setter stores at once.
#pragma once

#include <string>
#include <vector>

#include "core/save/stored.h"

namespace Quindle {

class PromoData {
 public:
  // Empty when no game is promoted.
  const std::string& PromoId() const { return promoId.Get(); }
  void SetPromoId(std::string value) { promoId.Set(std::move(value)); }

  // A file time; "0" after a reset.
  const std::string& PromoStartTimeStamp() const { return promoStartTimeStamp.Get(); }
  void SetPromoStartTimeStamp(std::string value) { promoStartTimeStamp.Set(std::move(value)); }

  // The games whose install has been rewarded, in that order.
  std::vector<std::string> GamesInstallRewarded() const;
  void SaveGamesInstallRewarded(const std::vector<std::string>& ids);

 private:
  Stored<std::string> promoId{"PromoId"};
  Stored<std::string> promoStartTimeStamp{"PromoStartTimeStamp"};
  Stored<std::string> gamesInstallRewarded{"GamesInstallRewarded"};
};

}  // namespace Quindle

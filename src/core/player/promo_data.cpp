/*
 * Stores the rewarded ids as one text joined by "~", so an id must not contain that sign.
 */
#include "core/player/promo_data.h"

#include "platform/data/strings.h"

namespace Quindle {

std::vector<std::string> PromoData::GamesInstallRewarded() const {
  return SplitNonEmpty(gamesInstallRewarded.Get(), "~");
}

void PromoData::SaveGamesInstallRewarded(const std::vector<std::string>& ids) {
  gamesInstallRewarded.Set(Join(ids, "~"));
}

}  // namespace Quindle

/*
 * Builds the table of badges once per launch and finds a badge in it by exact name, so a name from
 * a clan's record is never itself used as a picture's path.
 */
#include "social/clans/clan_badges.h"

#include <algorithm>

#include "platform/base/launch.h"
#include "platform/data/format.h"

namespace Quindle {

const ClanIconsSO& ClanIconsSO::Instance() { return PerLaunch<ClanIconsSO>(); }

ClanIconsSO::ClanIconsSO() {
  for (int number = 1; number <= COUNT; ++number) {
    const std::string name = Format("clan_badge_{0}", number);
    ClanIconList.push_back({name, Sprite::Named("Images/ClanLogo/" + name)});
  }
}

Sprite ClanBadgeSprite(std::string_view badgeName) {
  const std::vector<ClanIconPair>& icons = ClanIconsSO::Instance().ClanIcons();
  const auto icon = std::ranges::find(icons, badgeName, &ClanIconPair::ImageName);
  // front() needs a table that is not empty, which COUNT ensures.
  return (icon == icons.end() ? icons.front() : *icon).Sprite;
}

}  // namespace Quindle

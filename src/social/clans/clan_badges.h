// The pictures of clans' badges. A clan's record carries only its badge's name, which another player chose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace Quindle {

struct ClanIconPair {
  std::string ImageName;
  Quindle::Sprite Sprite;
};

class ClanIconsSO {
 public:
  static constexpr int COUNT = 19;
  // Stands for a clan whose badge has not arrived yet.
  static constexpr const char* EMPTY_BADGE = "Images/ClanLogo/empty_Badge";

  static const ClanIconsSO& Instance();
  ClanIconsSO();

  // Entry k - 1 is "clan_badge_k".
  const std::vector<ClanIconPair>& ClanIcons() const { return ClanIconList; }

 private:
  std::vector<ClanIconPair> ClanIconList;
};

// An unknown name gives the first badge.
Sprite ClanBadgeSprite(std::string_view badgeName);

}  // namespace Quindle

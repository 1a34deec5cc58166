// The pieces that several clan screens show. Each is built into a parent, which owns its nodes.
#pragma once

#include <string>

#include "platform/kit/place.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/clans/clan_info.h"

namespace Quindle {

std::string MemberCountText(const ClanInfo& clan);
std::string ClanTypeText(eClanType type);

// A band across the top of a tab: the clan's badge, its name and a count.
struct ClanBanner {
  static constexpr float HEIGHT = 170;

  Ref<Node> node;
  Ref<Image> badge;
  Ref<Text> name;
  Ref<Text> count;
};
ClanBanner AddClanBanner(Node& parent);

// The top of an info popup's paper: all that a record says, but for the members.
struct ClanDetails {
  static constexpr float HEIGHT = 560;

  void Show(const ClanInfo& clan) const;

  Ref<Image> clanBadge;
  Ref<Text> clanNameTxt;
  Ref<Text> clanDescTxt;
  Ref<Text> clanMemberCountTxt;
  Ref<Text> clanScoreTxt;
  Ref<Text> weeklyHelpTxt;
  Ref<Text> requiredLevelTxt;
  Ref<Text> clanTypeTxt;
};
ClanDetails AddClanDetails(Node& paper);

}  // namespace Quindle

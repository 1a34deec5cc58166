// A place in a ranking, at the left end of a row: its number, on a medal for the first three.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/node.h"

namespace Quindle {

class Text;

// Its children are the gold, the silver and the bronze medal.
Ref<Node> AddRankBadges(Node& row);
Ref<Text> AddRankNumber(Node& row);
// The rank as it is shown. A place below the first is no place, and no number is shown for it: a confused backend sends
// them, and they read as nonsense.
std::string RankText(std::int64_t rank);
void ShowRank(Node& badges, Text& number, std::int64_t rank);

}  // namespace Quindle

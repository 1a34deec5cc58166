/*
 * Builds a row's place marker as three medals stacked on one spot with a number at the same spot,
 * and then fills both from a rank.
 */
#include "social/leaderboards/rank_badge.h"

#include "platform/kit/kit.h"

namespace Quindle {

Ref<Node> AddRankBadges(Node& row) {
  const auto badges = Kit::Group(row, "TopRankBadge", {.at = {76, 2}, .size = {112, 112}, .anchor = Kit::Left});
  for (const std::string metal : {"gold", "silver", "bronze"})
    Kit::Picture(badges, metal, "social/medal_" + metal, {.size = {112, 112}})->GetNode().SetActive(false);
  return badges;
}

Ref<Text> AddRankNumber(Node& row) {
  const auto number =
      Kit::Number(row, "Rank", {.at = {76, 8}, .size = {120, 68}, .anchor = Kit::Left}, {}, {.size = 50});
  number->format.wrap = false;
  return number;
}

std::string RankText(std::int64_t rank) { return rank >= 1 ? std::to_string(rank) : "–"; }

void ShowRank(Node& badges, Text& number, std::int64_t rank) {
  // Medals are matched by child order, gold first: rank 2 lights the second child alone, and rank
  // 0 or 4 lights none.
  for (int place = 1; Node * medal : badges.Children()) medal->SetActive(rank == place++);
  number.SetText(RankText(rank));
}

}  // namespace Quindle

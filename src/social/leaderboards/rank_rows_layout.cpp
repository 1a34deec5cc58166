/*
 * Builds the nodes of the four kinds of row and hands them to the row components that fill them.
 * `AddRankRow` gives player, friend and clan rows their card, rank and tap; `AddPlayer` adds name,
 * stars and level on top of that. The Google row is put together separately, without a rank or a
 * tap.
 */
#include "platform/kit/kit.h"
#include "social/leaderboards/rank_badge.h"
#include "social/leaderboards/rank_rows.h"

namespace Quindle {
namespace {

constexpr Kit::Place PICTURE{.at = {200, 4}, .size = {108, 108}, .anchor = Kit::Left};
constexpr float NAME_LEFT = 150;
// Positions are centres: a picture 108 wide at 200 spans 146 to 254, so the name starts clear of
// it. Without a picture, the medal ends at 76 + 56 = 132 and 150 is enough.
constexpr float NAME_LEFT_OF_PICTURE = 272;

void AddRankRow(RankRow& row, Node& root) {
  row.baseObj = Kit::ListRowOn(root, RankRow::HEIGHT);
  row.highlighted = Sprite::Named(Kit::ToneSprite("card", Kit::Green));
  row.nonHighlighted = Sprite::Named(Kit::ToneSprite("card", Kit::Cream));
  row.topRankBadge = AddRankBadges(root);
  // Added after the medals, which share its place, so that the number lies on them.
  row.rankText = AddRankNumber(root);
  auto& button = root.Add<Button>();
  button.squashes = false;
  button.onClickBuiltIn.Add(row, &RankRow::ViewClanDelegate);
}

// The default right inset of 400 ends the name just before the level cell, which reaches 330 + 65
// = 395 in from the right edge.
Ref<Text> AddName(Node& root, float left, float right = 400) {
  return Kit::Body(root, "Name", Kit::Fill(left, 10, right, 18), {}, {.align = TextAlign::Left});
}

Ref<Text> AddStars(Node& root, float width = 210) {
  // The centre moves with the width to keep the right edge 24 inside the row: a width of 210 gives
  // -129, and 250 gives -149.
  return Kit::Pill(root, "Stars", "kit/star", {.at = {-24 - width / 2, 4}, .size = {width, 80}, .anchor = Kit::Right})
      .label;
}

Ref<Text> AddLevel(Node& root) {
  const auto cell = Kit::Group(root, "Level", {.at = {-330, 4}, .size = {130, 104}, .anchor = Kit::Right});
  Kit::Note(cell, "Title", Kit::TopBand(42), "strMemberLevel", {.size = 30});
  return Kit::Body(cell, "Value", Kit::BottomBand(62));
}

void AddPlayer(LBRankPanel& row, Node& root, float nameLeft) {
  AddRankRow(row, root);
  row.userName = AddName(root, nameLeft);
  row.stars = AddStars(root);
  row.levelNumber = AddLevel(root);
}

}  // namespace

void PlayerRowLayout(Node& root) { AddPlayer(root.Add<LBRankPanel>(), root, NAME_LEFT); }

void FriendRowLayout(Node& root) {
  auto& row = root.Add<LBfbRankPanel>();
  AddPlayer(row, root, NAME_LEFT_OF_PICTURE);
  row.fbImage = Kit::Picture(root, "Picture", "kit/paw", PICTURE);
}

void ClanRowLayout(Node& root) {
  auto& row = root.Add<ClanLBRankPanel>();
  AddRankRow(row, root);
  row.badgeImg = Kit::Picture(root, "Badge", "", PICTURE);
  // A clan row has no level cell, so the name may run further right; the wider score pill reaches
  // 274 in, short of 310.
  row.clanNameTxt = AddName(root, NAME_LEFT_OF_PICTURE, 310);
  row.scoreTxt = AddStars(root, 250);
}

void GoogleRowLayout(Node& root) {
  auto& row = root.Add<GARankPanel>();
  Kit::ListRowOn(root, RankRow::HEIGHT, Kit::Green);
  Kit::Picture(root, "Picture", "kit/paw", {.at = {76, 4}, .size = {96, 96}, .anchor = Kit::Left});
  row.playerNameText = AddName(root, NAME_LEFT);
  row.starsText = AddStars(root);
  row.levelText = AddLevel(root);
}

}  // namespace Quindle

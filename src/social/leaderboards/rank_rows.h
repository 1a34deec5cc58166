// The rows of the leaderboard page. A tap on one that belongs to a clan offers to show that clan.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "social/clans/clan_info.h"
#include "social/leaderboards/leaderboard_data.h"

namespace Quindle {

class Image;
class Text;

class RankRow : public Component {
 public:
  static constexpr float HEIGHT = 144;

  void ViewClanDelegate();

  Ref<Image> baseObj;
  // What baseObj shows: the player's own row, or anyone else's.
  Sprite highlighted;
  Sprite nonHighlighted;
  Ref<Node> topRankBadge;
  Ref<Text> rankText;

 protected:
  void Highlight(bool isOwn);

  ClanInfo m_clan;
};

// A player of the world or of the country. It may be bound again and again.
class LBRankPanel : public RankRow {
 public:
  void updateScrollObject(const LeaderboardUserData& data);

  Ref<Text> userName;
  Ref<Text> levelNumber;
  Ref<Text> stars;
};

class LBfbRankPanel : public LBRankPanel {
 public:
  void UpdateWithData(const LeaderboardUserData& data);

  Ref<Image> fbImage;
};

class ClanLBRankPanel : public RankRow {
 public:
  void UpdateWithData(const ClanLeaderboardItemInfo& info);
  // Follows the player's joining or leaving.
  void UpdatePanel();

  Ref<Image> badgeImg;
  Ref<Text> clanNameTxt;
  Ref<Text> scoreTxt;
};

// All that the friends' list has for a player who is signed in with Google.
class GARankPanel : public Component {
 public:
  void UpdateUI();
  void OnEnable() override { UpdateUI(); }

  Ref<Text> playerNameText;
  Ref<Text> levelText;
  Ref<Text> starsText;
};

void PlayerRowLayout(Node& root);
void FriendRowLayout(Node& root);
void ClanRowLayout(Node& root);
void GoogleRowLayout(Node& root);

}  // namespace Quindle

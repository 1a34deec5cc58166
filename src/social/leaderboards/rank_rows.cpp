/*
 * Binds ranking data to the rows of the leaderboard page and answers a tap on them. Each clan or
 * player row stores its clan in `m_clan` when bound; the tap handler and the clan highlight read
 * it from there. A friend's row binds as a player's row does and then adds a picture, while the
 * Google row reads the local player's data and has no rank or clan.
 */
#include "social/leaderboards/rank_rows.h"

#include "core/account/offline_gs_manager.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/util/pictures.h"
#include "core/util/utility.h"
#include "core/widgets/context_button.h"
#include "core/widgets/text_feedback_manager.h"
#include "platform/data/build_settings.h"
#include "platform/data/format.h"
#include "platform/net/http.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/markup.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/leaderboards/leaderboards_screen.h"
#include "social/leaderboards/rank_badge.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {
namespace {

// Compares backend user ids, so a namesake is not taken for the player.
bool IsOwn(const LeaderboardUserData& data) { return data.GSUserID == OfflineGSManager::Instance()->UserID(); }

}  // namespace

void RankRow::Highlight(bool isOwn) { baseObj->SetSprite(isOwn ? highlighted : nonHighlighted); }

void RankRow::ViewClanDelegate() {
  // A player without a clan has nothing to offer, so the tap passes without even a click sound.
  if (m_clan.ClanId().empty()) return;
  SoundBase::PlayClick();
  // The clan is copied into the handler because a recycled row may be bound to someone else before
  // the button is pressed.
  LeaderboardsScreen::Instance()->viewClanBtnOption->Show(GetNode().Position(), [clan = m_clan] {
    if (!Utility::CheckInternet()) return ShowToast("strNoInternet");
    OpenPopup(eGamePopups::CLAN_INFO_POPUP, {clan});
    SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
  });
}

void LBRankPanel::updateScrollObject(const LeaderboardUserData& data) {
  m_clan = ClanInfo(data.ClanId, data.ClanName);
  ShowRank(*topRankBadge, *rankText, data.Rank);
  // This text is read as markup, so names are escaped; otherwise a name with a tag in it would
  // restyle the row. With a clan, its name follows on a second, smaller line.
  const std::string name = EscapeMarkup(data.UserName);
  userName->SetText(data.ClanId.empty() ? name
                                        : Format("{0}\n<size=40><color=#D2877A><i>{1}</i></color></size>", name,
                                                 EscapeMarkup(data.ClanName)));
  levelNumber->SetText(std::to_string(data.CurrentLevel));
  stars->SetText(std::to_string(data.TotalStars));
  Highlight(IsOwn(data));
}

void LBfbRankPanel::UpdateWithData(const LeaderboardUserData& data) {
  updateScrollObject(data);
  const FacebookAuthManager& facebook = AuthenticationManager::Instance()->facebookAuthManager;
  // Pictures already held by the Facebook manager are used first; an empty sprite means there is
  // none, and the row fetches its own.
  if (const Sprite held = IsOwn(data) ? facebook.SelfPicTex() : facebook.GetProfilePic(data.FacebookId)) {
    fbImage->SetSprite(held);
    return;
  }
  const auto arrived = [this](const HttpResponse& response) {
    if (response.Failed()) return Log::Warning("A friend's picture did not arrive: {}", response.error);
    // After a failed download or bytes that give no sprite, the picture from the layout stays in
    // place.
    if (const Sprite picture = Util::GetSprFromBytes(response.body)) fbImage->SetSprite(picture);
  };
  // The handler uses this row, hence `BoundTo`. `LBFriendsPanel` binds a friend's row once, so a
  // late answer still meets the same friend.
  Http::Get(Format(BuildSettings::Instance().profilePictureAddressFormat, data.FacebookId), BoundTo(*this, arrived));
}

void ClanLBRankPanel::UpdateWithData(const ClanLeaderboardItemInfo& info) {
  m_clan = ClanInfo(info.ClanId(), info.ClanName());
  ShowRank(*topRankBadge, *rankText, info.Rank());
  clanNameTxt->SetLiteral(info.ClanName());
  scoreTxt->SetText(std::to_string(info.Score()));
  badgeImg->SetSprite(ClanBadgeSprite(info.ClanBadge()));
  // Comes after `m_clan` is set, since the highlight compares against it.
  UpdatePanel();
}

void ClanLBRankPanel::UpdatePanel() {
  // Null when the player has no clan, and then no row is highlighted.
  const ClanInfo* own = ClanManager::Instance().MyClan();
  Highlight(own && own->ClanId() == m_clan.ClanId());
}

void GARankPanel::UpdateUI() {
  const UserData& player = LocalDataManager::Instance().UserData();
  playerNameText->SetLiteral(player.PlayerName());
  levelText->SetText(std::to_string(player.CurrentMatchThreeLevel()));
  starsText->SetText(std::to_string(player.TotalStars()));
}

}  // namespace Quindle

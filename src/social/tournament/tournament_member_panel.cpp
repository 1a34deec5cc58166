/*
 * Fills one row of the ranking and draws prize tiles. FillDetail stores the clan, the context
 * button and the callback, which ViewClanDelegate reads at a later tap, so a row has to be filled
 * before it can answer. ShowPrize serves both the rows and the popup's own prize slot.
 */
#include "social/tournament/tournament_member_panel.h"

#include "core/account/offline_gs_manager.h"
#include "core/popups/popup_manager.h"
#include "core/widgets/context_button.h"
#include "core/widgets/text_feedback_manager.h"
#include "economy/rewards/reward_items.h"
#include "platform/data/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text/markup.h"
#include "social/clans/clan_info.h"

namespace Quindle {

void TournamentMemberPanel::FillDetail(const PlayerEntryData& player, int rank, const GenericRewardData* rewardData,
                                       Ref<ContextButton> clanButton, std::function<void()> clanBttnCb) {
  clanId = player.ClanId;
  clanName = player.ClanName;
  viewClanButton = std::move(clanButton);
  viewClanButtonCallback = std::move(clanBttnCb);

  goldBadge->SetActive(rank == 1);
  silverBadge->SetActive(rank == 2);
  bronzeBadge->SetActive(rank == 3);
  rankTxt->SetText(std::to_string(rank));
  // Names are escaped because the label reads markup: a tag typed into a name would otherwise
  // style the row. The tags around the clan come from the format itself and stay active.
  const std::string name = EscapeMarkup(player.PlayerName);
  nameTxt->SetText(clanName.empty() ? name
                                    : Format("{0}\n<color=#D2877A><i>{1}</i></color>", name, EscapeMarkup(clanName)));
  starsTxt->SetText(std::to_string(player.StarCount));
  if (player.PlayerId == OfflineGSManager::Instance()->UserID()) panelBg->SetSprite(highlighted);
  ShowPrize(rewardPanel, rewardData);
}

void TournamentMemberPanel::ViewClanDelegate() {
  if (clanId.empty() || !viewClanButton) return;
  // The lambda holds copies and no pointer to the row, because the callback may close the popup
  // that the row belongs to.
  viewClanButton->Show(GetNode().Position(), [before = viewClanButtonCallback, clan = ClanInfo(clanId, clanName)] {
    if (before) before();
    if (!OfflineGSManager::IsInternetReachable()) return ShowToast("strNoInternet");
    OpenPopup(eGamePopups::CLAN_INFO_POPUP, {clan}, /*onTopFtue=*/false, /*forceOpen=*/true);
  });
}

void ShowPrize(const Kit::TileParts& tile, const GenericRewardData* prize) {
  const std::vector<RewardItem> items = prize ? ItemsOf(*prize) : std::vector<RewardItem>{};
  // Only the first item counts. A null or empty prize, or one led by infinite lives, hides the
  // tile.
  const bool shown = !items.empty() && items.front().kind != RewardItem::Kind::InfiniteLives;
  tile.node->SetActive(shown);
  if (!shown) return;
  tile.icon->SetSprite(items.front().picture);
  tile.amount->SetText(items.front().text);
}

}  // namespace Quindle

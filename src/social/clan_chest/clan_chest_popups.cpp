/*
 * Shows the held clan chest in a popup, lets the player open it once it is full, and leads to the
 * clan page from a second popup. The chest popup keeps no event of its own: its methods ask the
 * manager again, because an answer may have replaced the record in between. InitData fills the
 * header and UpdateTimer picks the state to show; the member rows follow when the popup has
 * finished opening. An opening is reported to the manager first, then to the reward popup and
 * analytics.
 */
#include "social/clan_chest/clan_chest_popups.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "core/timers/count_down_timer.h"
#include "economy/rewards/reward_tooltip_panel.h"
#include "platform/data/format.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "social/clan_chest/clan_chest_event_manager.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_manager.h"
#include "social/leaderboards/rank_badge.h"

namespace Quindle {
namespace {

ClanChestEventInfo* HeldEvent() { return ClanChestEventManager::Instance().EventInfo(); }

void ReportOpening(const ClanChestEventInfo& event) {
  std::vector<ClanChestRewardItem> items = event.RewardList();
  // Pads or cuts the list to three, so that the fixed indexes below exist; a missing item is
  // reported with an empty name and 0. The fields go by position, not by type.
  items.resize(3);
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  CustomAnalyticsEvent::LogEvent("team_giftbox_open", {{"team_chest_event_id", event.EventId()},
                                                       {"team_chest_week_id", event.EventWeekId()},
                                                       {"team_name", clan ? clan->ClanName() : event.ClanName()},
                                                       {"gems_earned", items[0].Quantity()},
                                                       {"booster_name_1", items[1].RewardType()},
                                                       {"booster_count_1", items[1].Quantity()},
                                                       {"booster_name_2", items[2].RewardType()},
                                                       {"booster_count_2", items[2].Quantity()}});
}

}  // namespace

void ClanChestMemberPanel::FillDetail(const ClanMemberInfo& info) {
  ShowRank(*topRankBadge, *rankTxt, info.Rank());
  nameTxt->SetLiteral(info.Name());
  starsTxt->SetText(std::to_string(info.TotalStars()));
  // Sets the highlight but does not take it off, so a panel should be filled for one member only.
  if (info.ID() == ClanManager::Instance().PlayerId()) panelBg->SetSprite(highlighted);
}

void ClanChestEventPopup::InitData() {
  const ClanChestEventInfo* event = HeldEvent();
  if (!event) return ClosePopup(false);
  clanNameTxt->SetLiteral(event->ClanName());
  ShowBadge();
  starsBar->SetRange(0, static_cast<float>(event->TargetStars()));
  starsBar->SetValue(static_cast<float>(event->CurrentStars()));
  starsCountTxt->SetText(Format("{0}/{1}", event->CurrentStars(), event->TargetStars()));
  UpdateTimer();
}

void ClanChestEventPopup::OnPopupOpenComplete() {
  // At a launch the event can arrive before the clan does.
  ShowBadge();
  AddMembers();
}

void ClanChestEventPopup::ShowBadge() {
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  clanBadge->SetSprite(clan ? ClanBadgeSprite(clan->ClanBadge()) : Sprite::Named(ClanIconsSO::EMPTY_BADGE));
}

void ClanChestEventPopup::UpdateTimer() {
  ClanChestEventInfo* event = HeldEvent();
  if (!event) return;
  const bool full = event->IsTargetAchieved();
  // IsEventRunning stands first so that it runs in either case and refreshes the time left used
  // below. Exactly one of the three parts is shown: 40 of 100 stars with time left gives the
  // timer, 100 of 100 not yet collected gives the open button, even after the end, and the rest
  // give the finish panel.
  const bool filling = event->IsEventRunning() && !full;
  const bool canOpen = full && !event->IsRewardCollected();
  timerPanel->SetActive(filling);
  openChestBtn->SetActive(canOpen);
  finishPanel->SetActive(!filling && !canOpen);

  if (filling) {
    timer->AddListner(BoundTo(*this, [this] { Timeup(); }));
    timer->SetTime(event->TimeLeft());
  }
  // Neither filling nor full means that the time ran out short of the target.
  if (!filling && !full) {
    statusTxt->SetText(Localized("strClanChestFailed"));
  } else if (event->IsRewardCollected()) {
    statusTxt->SetText(Localized("strAlreadyOpenedClanChest"));
  } else {
    statusTxt->SetText(full ? Localized("strClanChestTargetAchieved")
                            : Localized("strCollectStarsToOpenClanChest", event->TargetStars()));
  }
}

// Adds rows without removing earlier ones, so a second run on the same popup would list the
// members twice.
void ClanChestEventPopup::AddMembers() {
  const ClanChestEventInfo* event = HeldEvent();
  if (!event) return;
  for (const ClanMemberInfo& member : event->Members())
    Node::Build("Member", listContents, ClanChestMemberLayout).Get<ClanChestMemberPanel>()->FillDetail(member);
}

void ClanChestEventPopup::OpenChestDelegate() {
  // A later answer may have replaced the record that showed the button.
  const ClanChestEventInfo* event = HeldEvent();
  if (!event || !event->IsTargetAchieved() || event->IsRewardCollected()) return UpdateTimer();
  // Marks the record as collected at once, so a second press ends in UpdateTimer instead of paying
  // again. The event pointer leads into the manager's record, not into the popup that is being
  // left.
  ClanChestEventManager::Instance().ClanChestRewardCollected();
  OnDarkLayerClicked();
  OpenPopup(eGamePopups::GOLD_CHEST_BOX_REWARD, {event->Reward()});
  ReportOpening(*event);
}

void ClanChestEventPopup::ChestIconClick() {
  if (const ClanChestEventInfo* event = HeldEvent()) rewardTooltip->Show(event->Reward());
}

void JoinClanOpenChestPopup::JoinBtnDelegate() {
  OnDarkLayerClicked();
  // Without a shell in the role, nothing happens beyond OnDarkLayerClicked.
  if (const auto& shell = Role<IMetaShell>::Get()) shell->RiderctToScreen(eGameScreens::CLAN);
}

}  // namespace Quindle

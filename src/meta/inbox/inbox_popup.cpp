/*
 * Fills the inbox page and keeps its badges in step with the lives, news and quest managers. Each
 * showing checks the connection, refreshes all badges and, when online, loads the gifted lives,
 * whose arrival updates the list. News panels are built when their tab is switched on. Both lists
 * keep a map from ID to row, so a refresh reuses what is already on the page.
 */
#include "meta/inbox/inbox_popup.h"

#include "core/shell/shell_roles.h"
#include "core/util/utility.h"
#include "economy/quests/daily_quest_manager.h"
#include "meta/inbox/life_inventory_item_panel.h"
#include "meta/news/news_item_panel.h"
#include "meta/shell/count_badge.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

// A missing manager counts as no gifts, and a negative count as zero, so the sum in WaitingCount
// can't be lowered by it.
int GiftedLives() {
  const LivesManager* lives = LivesManager::Instance();
  return lives ? std::max(lives->InventoryLivesCount(), 0) : 0;
}

}  // namespace

int InboxPopup::WaitingCount() {
  return GiftedLives() + NewsManager::Instance().NewsItemCountWithRewardToCollect() +
         DailyQuestManager::RewardsWaiting();
}

// At every showing: a gift that arrived since the last one is counted by the badge, so it has to be listed too.
void InboxPopup::OnInitOrScreenSelect() {
  const bool online = Utility::CheckInternet();
  basePanel->SetActive(online);
  noInternetPanel->SetActive(!online);
  // The badges are refreshed offline too, since the quests remain usable then.
  UpdateIndicators();
  if (online) LivesManager::Init().LoadLivesInventory(BoundTo(*this, [this] { UpdateLivesPanel(); }));
}

void InboxPopup::UpdateIndicators() {
  UpdateLivesIndicator();
  UpdateNewsIndicator();
  UpdateQuestIndicator();
}

void InboxPopup::UpdateLivesIndicator() {
  ShowCount(*lifeCountIndicator, GiftedLives());
  noLivesText->SetActive(GiftedLives() == 0);
}

void InboxPopup::UpdateNewsIndicator() {
  ShowCount(*newsCountIndicator, NewsManager::Instance().NewsItemCountWithRewardToCollect());
}

void InboxPopup::UpdateQuestIndicator() { ShowCount(*questCountIndicator, DailyQuestManager::RewardsWaiting()); }

// Brings the rows in line with the inventory instead of rebuilding them. With rows for A and B and
// gifts B and C, row A is destroyed, B stays as it is and C is built. Claiming a gift ends up here
// as well.
void InboxPopup::UpdateLivesPanel() {
  const auto& gifts = LivesManager::Init().LivesInventoryList();
  std::erase_if(m_livesItemTransList, [&gifts](const auto& row) {
    const bool claimed = std::ranges::count(gifts, row.first, &LivesInvertoryItemInfo::ID) == 0;
    if (claimed) row.second->Destroy();
    return claimed;
  });
  for (const LivesInvertoryItemInfo& gift : gifts) {
    if (m_livesItemTransList.contains(gift.ID)) continue;
    Node& row = Node::Build("GiftedLife", livesListContents, LifeInventoryItemLayout);
    row.Get<LifeInventoryItemPanel>()->FillDetail(gift, *this);
    m_livesItemTransList[gift.ID] = row;
  }
  // Getting free lives is offered only once no gift is left, and the hint to join a clan only if
  // the player also has none.
  freeLivesBttn->SetActive(gifts.empty());
  joinClanGetFreeLivesObj->SetActive(gifts.empty() && !ClanManager::Instance().MyClan());
  UpdateIndicators();
}

void InboxPopup::UpdateNewsPanel() {
  std::vector<NewsTopic> topics = NewsManager::Instance().TopicList();
  // The sort, newest first, works on a local copy, so the manager's own order is untouched.
  std::ranges::sort(topics, std::greater(), &NewsTopic::CreatedOn);
  for (const NewsTopic& topic : topics) {
    // Indexing adds an empty entry for an unknown topic, which the else branch then fills. A known
    // topic only has its age renewed, because FillDetail would append its contents a second time.
    Ref<NewsItemPanel>& panel = m_newsItemTransList[topic.TopicID];
    if (panel) {
      panel->UpdatePanel();
    } else {
      panel = AddNewsItemPanel(*newsListContents, topic.TopicID);
      panel->FillDetail(topic, *this);
    }
  }
  noNewsText->SetActive(m_newsItemTransList.empty());
}

void InboxPopup::ToggleLivesDelegate(bool isOn) {
  freeLivesBttn->SetActive(isOn && LivesManager::Init().LivesInventoryList().empty());
}

void InboxPopup::ToggleNewsDelegate(bool isOn) {
  if (isOn) UpdateNewsPanel();
}

void InboxPopup::GetFreeLivesDelegate() { Role<IMetaShell>::Get()->RiderctToScreen(eGameScreens::CLAN); }

}  // namespace Quindle

/*
 * Fetches the clan chest record, holds it, and carries won stars to the backend without sending
 * kept ones twice. Stars enter through AddLevelStars, which passes them to Contribute or adds them
 * to a number in the save store. Contribute sends that number along when it belongs to the held
 * event, and lowers it only once the send is accepted. A shared pointer inside the reply handler
 * marks the kept stars as on their way.
 */
#include "social/clan_chest/clan_chest_event_manager.h"

#include <algorithm>

#include "core/account/offline_gs_manager.h"
#include "core/analytics/custom_analytics_event.h"
#include "core/save/custom_data_manager.h"
#include "core/save/stored.h"
#include "platform/base/log.h"
#include "platform/outside/backend_client.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

IBackendClient& Client() { return Service<IBackendClient>(); }

int KeptStars() { return Stored<int>(ClanChestEventInfo::OFFLINE_STARS_KEY).Get(); }

void SetKeptStars(int stars) { CustomDataManager::Instance()->SetInt(ClanChestEventInfo::OFFLINE_STARS_KEY, stars); }

}  // namespace

// The callback is run without a test, so it must not be empty.
void ClanChestEventManager::GetCurrentClanChestEventDetail(std::function<void()> callback) {
  if (!ClanManager::CanSend()) {
    m_currentEventInfo = ClanChestEventInfo::Offline();
    return callback();
  }
  const auto answered = [this, callback = std::move(callback)](const BackendResponse& response) {
    if (response.HasErrors()) {
      Log::Warning("The clan chest could not be fetched: {}", response.errors.Dump());
      m_currentEventInfo = ClanChestEventInfo::Offline();
      return callback();
    }
    if (response.scriptData.IsNull()) {
      m_currentEventInfo = ClanChestEventInfo::Offline();
      m_currentEventInfo->SetHideIcon(true);
    } else {
      m_currentEventInfo.emplace(response.scriptData).Save();
    }
    // Saved after each answer without errors, so that Offline can restore the icon's state; a
    // failed fetch leaves the earlier value.
    CustomDataManager::Instance()->SetInt(ClanChestEventInfo::HIDE_KEY, m_currentEventInfo->HideIcon() ? 1 : 0);
    callback();
  };
  Client().SendEvent("GetCurrentClanChestEventData", Json::Object(), BoundTo(*this, answered));
}

void ClanChestEventManager::UpdateClanChestStars(const std::string& clanId, int starsCollected,
                                                 std::function<void()> callback) {
  if (!Client().IsSignedIn()) return;
  Client().SendWrite("UpdateClanChestStars", Json::Object({{"clanId", clanId}, {"stars", starsCollected}}),
                     [callback = std::move(callback)](const BackendResponse& response) {
                       if (!response.HasErrors()) return callback();
                       Log::Warning("The clan chest took no stars: {}", response.errors.Dump());
                     });
}

void ClanChestEventManager::ClanChestRewardCollected() {
  if (!m_currentEventInfo) return;
  // Marked before the answer comes, so that the chest cannot be opened again meanwhile. A refusal
  // takes the mark off whichever record is held by then.
  m_currentEventInfo->SetIsRewardCollected(true);
  const auto answered = [this](const BackendResponse& response) {
    if (!response.HasErrors()) return;
    Log::Warning("The clan chest's opening was refused: {}", response.errors.Dump());
    if (m_currentEventInfo) m_currentEventInfo->SetIsRewardCollected(false);
  };
  Client().SendDurableEvent("ClanChestRewardCollected", Json::Object({{"weekId", m_currentEventInfo->EventWeekId()}}),
                            BoundTo(*this, answered));
}

void ClanChestEventManager::AddLevelStars(int stars) {
  // Stars won while no running event is held are dropped, not kept.
  if (!m_currentEventInfo || !m_currentEventInfo->IsEventRunning()) return;
  if (ClanManager::CanSend() && ClanManager::Instance().MyClan()) {
    Contribute(stars);
  } else {
    SetKeptStars(std::max(0, KeptStars() + stars));
  }
}

bool ClanChestEventManager::KeptStarsCount() const {
  return m_currentEventInfo &&
         m_currentEventInfo->EventId() == CustomDataManager::Instance()->GetString(ClanChestEventInfo::EVENT_ID_KEY);
}

int ClanChestEventManager::WaitingStars() const {
  // Gives 0 while a report with the kept stars is unanswered, so a second Contribute does not send
  // them again.
  return KeptStarsCount() && m_waitingStarsSent.expired() ? KeptStars() : 0;
}

void ClanChestEventManager::Contribute(int stars, std::function<void()> callback) {
  const ClanInfo* clan = ClanManager::Instance().MyClan();
  if (!clan || !m_currentEventInfo || m_currentEventInfo->IsTargetAchieved()) return;
  const auto waiting = std::make_shared<int>(WaitingStars());
  const int total = stars + *waiting;
  if (total <= 0) return;
  // Once this method returns, the reply handler's copy keeps the pointer alive, so it expires with
  // the handler, whether the send was accepted or not. A report without kept stars must leave it
  // alone, or those of an earlier report would seem free to send again.
  if (*waiting > 0) m_waitingStarsSent = waiting;

  const AnalyticsParameters report{{"team_chest_event_id", m_currentEventInfo->EventId()},
                                   {"team_chest_week_id", m_currentEventInfo->EventWeekId()},
                                   {"team_name", clan->ClanName()},
                                   {"team_stars_contributed", total}};
  // An accepted send clears the kept stars that it carries, and those that it could not carry because they were won
  // for another event. Stars kept while it was on its way stay for the next one.
  const int cleared = *waiting + (KeptStarsCount() ? 0 : KeptStars());
  UpdateClanChestStars(clan->ClanId(), total, [waiting, cleared, report, callback = std::move(callback)] {
    // With 5 kept and 3 just won, 8 are sent and 5 cleared; if 2 more were kept meanwhile, 7 - 5
    // leaves 2.
    SetKeptStars(std::max(0, KeptStars() - cleared));
    if (callback) callback();
    CustomAnalyticsEvent::LogEvent("team_giftbox_star_contribution", report);
  });
}

}  // namespace Quindle

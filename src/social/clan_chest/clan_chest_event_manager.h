// Holds this week's clan chest, and reports the player's stars and its opening. One lasts for the launch. Callbacks
// outlive their callers: bind what they use.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/base/launch.h"
#include "social/clan_chest/clan_chest_event_info.h"

namespace Quindle {

class ClanChestEventManager : public Object {
 public:
  static ClanChestEventManager& Instance() { return PerLaunch<ClanChestEventManager>(); }

  // Null until it has been fetched. Any answer replaces it: do not keep it.
  ClanChestEventInfo* EventInfo() { return m_currentEventInfo ? &*m_currentEventInfo : nullptr; }
  void SetEventInfo(std::optional<ClanChestEventInfo> info) { m_currentEventInfo = std::move(info); }

  // Always leaves a record and calls back; offline, inside the call.
  void GetCurrentClanChestEventDetail(std::function<void()> callback);
  // Calls back only on success. The held record keeps its total.
  void UpdateClanChestStars(const std::string& clanId, int starsCollected, std::function<void()> callback);
  void ClanChestRewardCollected();

  // A won level's stars: sent, or kept while there is no network or no clan.
  void AddLevelStars(int stars);
  // The kept stars that count for the held event and are not on their way already.
  int WaitingStars() const;
  // Sends `stars` and the waiting ones to the player's clan, unless its chest is full. On success the kept stars that
  // it carried are cleared and the callback runs.
  void Contribute(int stars, std::function<void()> callback = {});

 private:
  // Whether the kept stars were won for the held event.
  bool KeptStarsCount() const;

  std::optional<ClanChestEventInfo> m_currentEventInfo;
  // Alive while a report that carries the waiting stars is unanswered.
  std::weak_ptr<int> m_waitingStarsSent;
};

}  // namespace Quindle

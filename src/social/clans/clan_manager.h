// Sends every clan request, and holds the player's clan and its chat. One lasts for the launch, through every scene.
// Nothing is retried. A callback outlives its caller and always runs with the answer: bind what it uses.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/launch.h"
#include "platform/outside/clan_protocol.h"
#include "social/chat/chat_message_list.h"
#include "social/clans/clan_info.h"

namespace Quindle {

class ClanManager : public Object, public ClanRules {
 public:
  // In coins.
  static constexpr int CREATE_COST = 100;
  static constexpr int JOIN_BOUNS = 100;
  static constexpr int LIVES_HELP_REWARD = 5;

  using Done = std::function<void(bool succeeded)>;
  using Outcome = std::function<void(bool succeeded, const std::string& reason)>;

  static ClanManager& Instance() { return PerLaunch<ClanManager>(); }
  static bool IsUnlocked();
  // Whether a request would leave the device.
  static bool CanSend();

  // Whether the backend has said which clan the player is in, if any.
  bool IsDataLoaded() const { return m_isDataLoaded; }
  // Null without a clan. Any answer or push may replace it: do not keep it.
  ClanInfo* MyClan() { return m_myClan ? &*m_myClan : nullptr; }
  const std::string& PlayerId() const { return m_playerId; }
  bool IsLeader() const { return m_myClan && m_myClan->OwnerId() == m_playerId; }

  void LoadMyClanDetail(Done callback);
  // These three never call back while signed out.
  void CreateClan(const std::string& clanName, const std::string& clanBadge, const std::string& clanDesc,
                  eClanType clanType, int requiredLevel, Outcome callback);
  void LeaveClan(Outcome callback);
  void KickClanMember(const std::string& playerId, std::function<void()> callback = {});
  // The caller updates the held record.
  void EditClan(const std::string& clanDesc, eClanType clanType, int requiredLevel, Done callback);
  // For a closed clan, success means that the application was made.
  void JoinClan(const std::string& clanId, const std::string& ownerId, Outcome callback);
  // An empty filter gives the recommended clans.
  void SearchClan(const std::string& nameFilter, std::function<void(std::optional<std::vector<ClanInfo>>)> callback);
  void GetClanDetail(const std::string& clanId, std::function<void(std::optional<ClanInfo>)> callback);
  void KickedByLeader();
  void ClanReset();

  // Chat

  // In no particular order, and without gifts, which are counted on their requests.
  ChatMessageList& MessageList() { return m_messageList; }
  // The ids of the life requests that the player has answered, among the chat's newest messages.
  std::vector<std::string>& LifeSendToList() { return m_lifeSendToList; }
  bool HasAnswered(const ChatMessageInfo& request) const;
  // The requests that wait for the player.
  int ClanNotificationCount() const;
  // 0 when the player may ask again.
  std::int64_t SecondsUntilNextLifeRequest() const;

  // Fetches once; pushed messages keep the list current from then on. The backend keeps no pushes for a player who has
  // been away, so a list that was loaded is fetched again when the connection comes back or the app wakes from a
  // pause, and `chatRefetched` raised.
  void GetChatMessages(Done callback);
  // The message is listed when it comes back as a push.
  void SendMessage(const std::string& msg, Done callback = {});
  void DeleteMessage(std::string msgId, bool deleteFromServer);
  // A life request, with its gifts.
  void DeleteMessage(ChatMessageInfo msgInfo);
  void AcceptJoinClanRequest(const std::string& playerId, std::string msgId);

  Event<> chatRefetched;

 private:
  void TakeClan(const Json& answer);
  void DropClan();
  // Adds the clan's id. False, sending nothing, without a clan or while signed out.
  bool SendForClan(const char* key, Json attributes, Done callback = {});
  void RebuildMessages(std::span<const Json> newestFirst);
  // A pause stops the listening for pushes as surely as a lost connection does.
  void OnConnection(bool connected);

  bool m_isDataLoaded = false;
  std::optional<ClanInfo> m_myClan;
  std::string m_playerId;
  bool m_isMessageLoaded = false;
  bool m_watchesConnection = false;
  // The connection was lost, or the app paused, while the list was loaded.
  bool m_chatMissedPushes = false;
  ChatMessageList m_messageList;
  std::vector<std::string> m_lifeSendToList;
  // Of the chat's load under way.
  std::vector<Done> m_chatWaiters;
  // Grows at a removal and at a reset, so that an answer that was on its way cannot bring the clan back.
  int m_epoch = 0;
};

}  // namespace Quindle

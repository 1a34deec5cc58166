/*
 * Sends the clan requests and keeps the player's clan, id and chat in step with the answers.
 * Answers that carry the player's clan pass through TakeClan, and each way out of a clan ends in
 * DropClan. Requests about the held clan go through SendForClan, which adds its id. The chat is
 * loaded once, rebuilt from the newest messages, and loaded again after a pause or a lost
 * connection; it needs a held clan, so LoadMyClanDetail, CreateClan or JoinClan has to succeed
 * first.
 */
#include "social/clans/clan_manager.h"

#include <map>

#include "core/account/answer_rows.h"
#include "core/account/server_time.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/util/utility.h"
#include "core/widgets/text_feedback_manager.h"
#include "platform/base/main_thread.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/engine.h"

namespace Quindle {
namespace {

IBackendClient& Client() { return Service<IBackendClient>(); }

bool Succeeded(std::string_view request, const BackendResponse& response) {
  if (response.HasErrors()) Log::Warning("{} failed: {}", request, response.errors.Dump());
  return !response.HasErrors();
}

// The backend reads a member's level from the cloud save.
void UploadProgress() { CustomDataManager::Instance()->SyncPendingData(); }

}  // namespace

bool ClanManager::IsUnlocked() {
  return LocalDataManager::Instance().UserData().CurrentMatchThreeLevel() >= CLAN_UNLOCK_LEVEL;
}

bool ClanManager::CanSend() { return Utility::CheckInternet() && Client().IsSignedIn(); }

// Moving to another clan only marks the chat as not loaded, so that the next GetChatMessages
// fetches the new clan's. An answer about the same clan keeps the loaded chat.
void ClanManager::TakeClan(const Json& answer) {
  ClanInfo clan(answer["result"]);
  if (m_myClan && m_myClan->ClanId() != clan.ClanId()) m_isMessageLoaded = false;
  m_myClan = std::move(clan);
  m_playerId = answer["playerId"].AsString();
}

void ClanManager::DropClan() {
  m_myClan.reset();
  m_isMessageLoaded = false;
  m_messageList.Clear();
  m_lifeSendToList.clear();
}

// The new epoch makes LoadMyClanDetail ignore an answer already on its way, which could still name
// the old clan. The player's id stays, since the account is the same.
void ClanManager::KickedByLeader() {
  DropClan();
  ++m_epoch;
}

// A reset also forgets who the player is and whether the backend has answered.
void ClanManager::ClanReset() {
  KickedByLeader();
  m_playerId.clear();
  m_isDataLoaded = false;
}

// The return value tells whether the request was sent, not whether it succeeded. The callback may
// be empty, and it does not run when false is returned. The key is kept as a bare pointer until
// the answer, so pass a string literal.
bool ClanManager::SendForClan(const char* key, Json attributes, Done callback) {
  if (!m_myClan || !Client().IsSignedIn()) return false;
  attributes.Set("clanId", m_myClan->ClanId());
  Client().SendWrite(key, std::move(attributes), [key, callback](const BackendResponse& response) {
    const bool succeeded = Succeeded(key, response);
    if (callback) callback(succeeded);
  });
  return true;
}

// The callback must be set. It gets true only if the player is in a clan; false covers both a
// failure and a player without one, and IsDataLoaded tells these apart.
void ClanManager::LoadMyClanDetail(Done callback) {
  if (!CanSend()) {
    DropClan();
    m_isDataLoaded = false;
    return callback(false);
  }
  Client().SendEvent("GetMyClan", Json::Object(), [this, callback, epoch = m_epoch](const BackendResponse& response) {
    // The clan was dropped after this request went out, so its answer changes nothing.
    if (epoch != m_epoch) return callback(false);
    m_isDataLoaded = Succeeded("GetMyClan", response);
    if (!m_isDataLoaded) {
      // A failed request says nothing of the player's membership, so the chat is left as it was,
      // unlike in DropClan.
      m_myClan.reset();
    } else if (response.scriptData.Has("result")) {
      TakeClan(response.scriptData);
    } else {
      // The backend answers so for a player in no clan: one removed while away must not go on seeing its chat.
      DropClan();
    }
    callback(m_myClan.has_value());
  });
}

void ClanManager::CreateClan(const std::string& clanName, const std::string& clanBadge, const std::string& clanDesc,
                             eClanType clanType, int requiredLevel, Outcome callback) {
  if (!Client().IsSignedIn()) return;
  UploadProgress();
  const Json attributes = Json::Object({{"clanName", clanName},
                                        {"clanBadge", clanBadge},
                                        {"clanDesc", clanDesc},
                                        {"clanType", EnumName(clanType)},
                                        {"requiredLevel", requiredLevel}});
  // On failure the reason is the whole answer as JSON text.
  Client().SendWrite("CreateClan", attributes, [this, callback](const BackendResponse& response) {
    if (response.HasErrors()) return callback(false, response.JsonText());
    TakeClan(response.scriptData);
    callback(true, "");
  });
}

void ClanManager::EditClan(const std::string& clanDesc, eClanType clanType, int requiredLevel, Done callback) {
  const Json attributes =
      Json::Object({{"clanDesc", clanDesc}, {"clanType", EnumName(clanType)}, {"requiredLevel", requiredLevel}});
  // SendForClan does not call back when it sends nothing, so the refusal is reported here; either
  // way the callback runs once.
  if (!SendForClan("EditClan", attributes, callback)) callback(false);
}

void ClanManager::JoinClan(const std::string& clanId, const std::string& ownerId, Outcome callback) {
  if (!Client().IsSignedIn()) return callback(false, "");
  UploadProgress();
  const Json attributes = Json::Object({{"clanId", clanId}, {"ownerId", ownerId}});
  Client().SendWrite("JoinClan", attributes, [this, callback](const BackendResponse& response) {
    const Json& answer = response.scriptData;
    if (response.HasErrors()) return callback(false, response.JsonText());
    if (answer.Has("result")) TakeClan(answer);
    // An answer with a result means that the player has joined. An empty answer is an application
    // to a closed clan: a success that leaves the held clan alone. Anything else, such as an
    // answer with only a warning, is a failure with that warning as its reason.
    callback(answer.IsNull() || answer.Has("result"), answer["warning"].AsString());
  });
}

void ClanManager::LeaveClan(Outcome callback) {
  if (!Client().IsSignedIn()) return;
  Client().SendWrite("LeaveClan", Json::Object(), [this, callback](const BackendResponse& response) {
    if (response.HasErrors()) return callback(false, response.JsonText());
    DropClan();
    callback(true, "");
  });
}

// The callback runs only on success; a failure is logged and otherwise silent.
void ClanManager::KickClanMember(const std::string& playerId, std::function<void()> callback) {
  SendForClan("KickClanMember", Json::Object({{"playerID", playerId}}), [callback](bool succeeded) {
    if (succeeded && callback) callback();
  });
}

// No value means that the search failed, while an empty vector means that it found no clan.
void ClanManager::SearchClan(const std::string& nameFilter,
                             std::function<void(std::optional<std::vector<ClanInfo>>)> callback) {
  if (!Client().IsSignedIn()) return callback(std::nullopt);
  Json attributes = Json::Object({{"NameFilter", nameFilter}});
  if (const std::string& country = LocalDataManager::Instance().UserData().PlayerCountry(); !country.empty())
    attributes.Set("Country", country);
  Client().SendEvent("SearchClan", std::move(attributes), [callback](const BackendResponse& response) {
    if (response.HasErrors() || response.scriptData.IsNull()) return callback(std::nullopt);
    // The records are a view into the answer, so they are turned into clans before this callback
    // returns.
    const std::span<const Json> records = FirstRows(response.scriptData["result"], SEARCH_RESULTS, "clans found");
    callback(std::vector<ClanInfo>(records.begin(), records.end()));
  });
}

// Gives the caller a separate record and leaves the held clan untouched, even if the id is the
// player's own clan.
void ClanManager::GetClanDetail(const std::string& clanId, std::function<void(std::optional<ClanInfo>)> callback) {
  if (!Client().IsSignedIn()) return callback(std::nullopt);
  Client().SendEvent("GetClanDetail", Json::Object({{"clanId", clanId}}), [callback](const BackendResponse& response) {
    if (response.HasErrors() || response.scriptData.IsNull()) return callback(std::nullopt);
    callback(ClanInfo(response.scriptData["result"]));
  });
}

bool ClanManager::HasAnswered(const ChatMessageInfo& request) const {
  return std::ranges::count(m_lifeSendToList, request.MessageID()) > 0;
}

// With one application, a life request of the player's own, one from another member that was
// answered and one that was not, the count is 2.
int ClanManager::ClanNotificationCount() const {
  if (!m_isMessageLoaded) return 0;
  return static_cast<int>(std::ranges::count_if(m_messageList, [this](const ChatMessageInfo& message) {
    if (message.MessageType() == eClanMessageType::JoinRequest) return true;
    return message.MessageType() == eClanMessageType::AskLives && message.SenderId() != m_playerId &&
           !HasAnswered(message);
  }));
}

std::int64_t ClanManager::SecondsUntilNextLifeRequest() const {
  if (!m_myClan) return 0;
  const TimeSpan since = ServerTime::Instance()->GetServerUTCTime() - m_myClan->LastAskLivesTime();
  // The division drops the fraction of a second, so the wait is never reported too short: 2.9
  // seconds after a request count as 2. A request long past gives a negative number, which becomes
  // 0.
  return std::max<std::int64_t>(0, ASK_LIFE_WAIT_TIME - since.Ticks() / TimeSpan::TICKS_PER_SECOND);
}

// Without internet the list no longer counts as loaded, so the call fails instead of answering
// from it. With a loaded list the callback runs at once, before this returns.
void ClanManager::GetChatMessages(Done callback) {
  if (!Utility::CheckInternet()) m_isMessageLoaded = false;
  if (m_isMessageLoaded) return callback(true);
  if (!m_myClan || !CanSend()) return callback(false);
  // The flag is set on the first load that gets this far, so the handlers are added once however
  // often the chat is fetched.
  if (!std::exchange(m_watchesConnection, true)) {
    Client().AvailabilityChanged.Add(*this, &ClanManager::OnConnection);
    // After the wake, so that the server clock, which stood still, is asked for first and the chat's waits read it.
    Engine::AfterPause().Add(*this, [this](bool paused) {
      if (paused) return OnConnection(false);
      MainThread::Post([this] { OnConnection(true); });
    });
  }
  // One load at a time: the chat is drawn again as often as every frame.
  const bool underWay = !m_chatWaiters.empty();
  // Every caller waits in this list, and only the one who found it empty sends the request; the
  // others share its answer.
  m_chatWaiters.push_back(std::move(callback));
  if (underWay) return;
  // Copied, because the held clan may be replaced or dropped before the answer comes.
  const std::string clanId = m_myClan->ClanId();
  Client().ListTeamChat(clanId, CHAT_LENGTH, [this, clanId](const BackendResponse& response) {
    // The chat of a clan that the player has since left must not fill the list, so it counts as
    // not loaded.
    const bool loaded = Succeeded("The chat list", response) && m_myClan && m_myClan->ClanId() == clanId;
    // The chat's newest messages and, beside them, the applications: no more are listed, so no more are read.
    constexpr std::size_t MOST = ChatMessageList::LENGTH + ChatMessageList::MOST_APPLICATIONS;
    if (loaded) RebuildMessages(FirstRows(response.scriptData["messages"], MOST, "messages of the clan's chat"));
    // The waiters are taken out of the member before they run, so one that asks for the chat again
    // changes a fresh list and not the one being walked.
    for (const Done& waiter : std::exchange(m_chatWaiters, {})) waiter(loaded);
  });
}

// A loss only leaves a mark; the fetching waits for the return.
void ClanManager::OnConnection(bool connected) {
  if (!connected) {
    // A list that was not loaded has missed nothing. The mark survives a second loss, and is
    // cleared only when a new fetch begins.
    m_chatMissedPushes = m_chatMissedPushes || m_isMessageLoaded;
    return;
  }
  // If nothing can be sent yet, the mark stays for the next time the connection comes back.
  if (!m_chatMissedPushes || !m_isMessageLoaded || !CanSend()) return;
  m_chatMissedPushes = false;
  // While this is true, GetChatMessages would answer at once and fetch nothing.
  m_isMessageLoaded = false;
  GetChatMessages([this](bool loaded) {
    if (loaded) chatRefetched.Raise();
  });
}

// Relies on the order of newest first: a gift is sent after its request, so all its gifts have
// been gathered by the time the request is read. The clan and the player's id must be known, since
// both the leader's view and the player's own gifts depend on them.
void ClanManager::RebuildMessages(std::span<const Json> newestFirst) {
  m_isMessageLoaded = true;
  m_messageList.Clear();
  m_lifeSendToList.clear();
  using enum ChatMessageList::Age;
  std::map<std::string, std::vector<std::string>> giftsByRequest;
  for (const Json& record : newestFirst) {
    ChatMessageInfo message(record);
    if (message.MessageType() == eClanMessageType::SendLife) {
      // A gift listed twice must count once.
      if (m_messageList.Holds(message.MessageID())) continue;
      m_messageList.Pass(message.MessageID(), Oldest);
      giftsByRequest[message.Subject()].push_back(message.MessageID());
      // A gift's subject is the id of the request that it answers, which is what HasAnswered looks
      // up.
      if (message.SenderId() == m_playerId) m_lifeSendToList.push_back(message.Subject());
      continue;
    }
    if (message.MessageType() == eClanMessageType::JoinRequest) {
      // Only the leader sees applications. The applicant's name comes in the subject.
      if (!IsLeader()) continue;
      message.SetSenderName(message.Subject());
    }
    if (const auto gifts = giftsByRequest.find(message.MessageID()); gifts != giftsByRequest.end())
      message.LifeReceivedMsgIdList() = gifts->second;
    // A request one gift short of the limit is still listed. With the last gift it is complete,
    // and it is deleted together with its gifts instead of being shown.
    if (std::ssize(message.LifeReceivedMsgIdList()) < ASK_LIVES_LIMIT) {
      m_messageList.Add(std::move(message), Oldest);
    } else {
      m_messageList.Pass(message.MessageID(), Oldest);
      DeleteMessage(std::move(message));
    }
  }
}

void ClanManager::SendMessage(const std::string& msg, Done callback) {
  if (!callback) callback = [](bool) {};
  if (!m_myClan || !Client().IsSignedIn()) return callback(false);
  // Whether this is plain text is worked out now and kept as a bool, because msg is a reference
  // that may be gone when the answer comes.
  Client().SendTeamChatMessage(
      m_myClan->ClanId(), msg,
      [callback, text = !ClanMessageConstants::HoldsMarker(msg)](const BackendResponse& response) {
        // Texts sent faster than anyone types are refused; gifts have their own limit, which their row explains.
        if (text && response.errors["message"] == Json("TOO_MANY")) ShowToast("strChatTooFast");
        callback(Succeeded("A chat message", response));
      });
}

// The message leaves the list at once, whatever the server answers. The id is taken by value, so
// it stays valid even if it came from the message being removed.
void ClanManager::DeleteMessage(std::string msgId, bool deleteFromServer) {
  m_messageList.Remove(msgId);
  if (deleteFromServer) SendForClan("DeleteClanMessage", Json::Object({{"messageId", msgId}}));
}

// A request r with gifts g1 and g2 sends g1, g2, r in one request. The ids are added to this
// function's own copy of the message. While signed out nothing is removed, not even from the list.
void ClanManager::DeleteMessage(ChatMessageInfo msgInfo) {
  if (!Client().IsSignedIn()) return;
  std::vector<std::string>& ids = msgInfo.LifeReceivedMsgIdList();
  ids.push_back(msgInfo.MessageID());
  SendForClan("DeleteClanMessages", Json::Object({{"messageIds", Json::Array({ids.begin(), ids.end()})}}));
  DeleteMessage(msgInfo.MessageID(), false);
}

void ClanManager::AcceptJoinClanRequest(const std::string& playerId, std::string msgId) {
  if (!Client().IsSignedIn()) return;
  SendForClan("AcceptJoinClanRequest", Json::Object({{"playerID", playerId}, {"messageId", msgId}}));
  // The request above already carries the message's id, so only the local list is changed here. It
  // comes second because it moves the id away.
  DeleteMessage(std::move(msgId), false);
}

}  // namespace Quindle

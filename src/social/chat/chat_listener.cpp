#include "social/chat/chat_listener.h"

#include "core/shell/shell_roles.h"
#include "economy/lives/lives_manager.h"
#include "platform/base/frame_time.h"
#include "platform/base/main_thread.h"
#include "platform/data/json.h"
#include "platform/data/strings.h"
#include "platform/outside/backend_client.h"
#include "platform/scene/engine.h"
#include "social/chat/clan_chat_panel.h"
#include "social/clans/clan_manager.h"
#include "social/clans/clan_reports.h"
#include "social/clans/page/clan_screen.h"

namespace Quindle {
namespace {

using enum eClanMessageType;

ClanManager& Clans() { return ClanManager::Instance(); }
bool IsMine(const ChatMessageInfo& message) { return message.SenderId() == Clans().PlayerId(); }

// Pushes can ask for the clan again and again, even ones that name members or messages that are not there: the clan is
// reloaded at most once in so many seconds of the frames' clock, and a push that asks while it may not is still
// honoured by a reload when it may.
constexpr double RELOAD_SPACING_SECONDS = 5;

// What the pushes of a frame leave to be done once, whatever their number: the views are drawn again, and the clan is
// reloaded, one load at a time.
struct ChatUpkeep {
  bool due = false;
  bool reloadWanted = false;
  bool reloading = false;
  // Until then no reload starts; a frame that reaches it does the upkeep that waits.
  double nextReloadAt = 0;
  Object waiting;
};

ChatUpkeep& Upkeep() { return PerLaunch<ChatUpkeep>(); }

Ref<ClanScreen> ShownPage() {
  const Ref<ClanScreen> page = ClanScreen::Instance();
  return page && page->GetNode().ActiveInHierarchy() ? page : nullptr;
}

void DoUpkeep();

void ScheduleUpkeep() {
  if (!std::exchange(Upkeep().due, true)) MainThread::Post(DoUpkeep);
}

void ReloadClan() {
  Upkeep().reloadWanted = true;
  ScheduleUpkeep();
}

void WaitForReload() {
  Event<>& frames = Engine::On(Phase::Services);
  if (frames.Has(Upkeep().waiting)) return;
  frames.Add(Upkeep().waiting, [] {
    if (!Time::Reached(Upkeep().nextReloadAt, Clock::Real)) return;
    Engine::On(Phase::Services).Remove(Upkeep().waiting);
    ScheduleUpkeep();
  });
}

void StartReload() {
  ChatUpkeep& upkeep = Upkeep();
  upkeep.reloadWanted = false;
  upkeep.reloading = true;
  upkeep.nextReloadAt = Time::RealNow() + RELOAD_SPACING_SECONDS;
  Clans().LoadMyClanDetail([](bool) {
    Upkeep().reloading = false;
    if (const auto page = ShownPage()) page->EnableClanPanel(false);
    RefreshClanBadge();
    // Pushes that wanted it while it was under way may have come after its answer was made.
    if (Upkeep().reloadWanted) ScheduleUpkeep();
  });
}

void DoUpkeep() {
  ChatUpkeep& upkeep = Upkeep();
  upkeep.due = false;
  if (upkeep.reloadWanted && !upkeep.reloading) {
    Time::Reached(upkeep.nextReloadAt, Clock::Real) ? StartReload() : WaitForReload();
  }
  RefreshChatViews();
}

template <class Test>
ChatMessageInfo* FindListed(Test test) {
  ChatMessageList& list = Clans().MessageList();
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : &*found;
}

void DeleteLifeRequestOf(const std::string& senderId) {
  const ChatMessageInfo* request = FindListed(
      [&](const ChatMessageInfo& listed) { return listed.MessageType() == AskLives && listed.SenderId() == senderId; });
  if (request) Clans().DeleteMessage(*request);
}

void CountGiftedLife() {
  // Before the first meta scene there is no count yet; it will be the backend's.
  const Ref<LivesManager> lives = LivesManager::Instance();
  if (!lives) return;
  lives->SetInventoryLivesCount(lives->InventoryLivesCount() + 1);
  if (const auto& shell = Role<IMetaShell>::Get()) shell->UpdateInboxLivesIndicator();
}

void NoteAnswered(const std::string& requestId) {
  // A load holds only the player's gifts among the chat's newest messages.
  std::vector<std::string>& answered = Clans().LifeSendToList();
  answered.push_back(requestId);
  if (answered.size() > ChatMessageList::LENGTH) answered.erase(answered.begin());
}

void ApplyGift(const ChatMessageInfo& gift) {
  ChatMessageList& list = Clans().MessageList();
  ChatMessageInfo* request = list.Find(gift.Subject());
  // A full request that could not be deleted, while signed out, takes no more.
  if (request && std::ssize(request->LifeReceivedMsgIdList()) < ClanManager::ASK_LIVES_LIMIT) {
    std::vector<std::string>& gifts = request->LifeReceivedMsgIdList();
    gifts.push_back(gift.MessageID());
    if (IsMine(*request)) CountGiftedLife();
    if (std::ssize(gifts) >= ClanManager::ASK_LIVES_LIMIT) Clans().DeleteMessage(*request);
  }
  // Only once its request has been found: the gift's place among the newest may be the one that the request held.
  list.Pass(gift.MessageID());
  if (IsMine(gift)) NoteAnswered(gift.Subject());
  ReloadClan();
}

void ApplyApplication(ChatMessageInfo application) {
  if (!Clans().IsLeader()) return;
  const ChatMessageInfo* earlier =
      FindListed([&](const ChatMessageInfo& listed) { return listed.Message() == application.Message(); });
  if (earlier) Clans().DeleteMessage(earlier->MessageID(), true);
  application.SetSenderName(application.Subject());
  Clans().MessageList().Add(std::move(application));
}

void Apply(ChatMessageInfo message) {
  const eClanMessageType kind = message.MessageType();
  if (kind == SendLife) return ApplyGift(message);
  if (kind == JoinRequest) return ApplyApplication(std::move(message));
  if (IsMine(message) && Contains(message.Message(), ClanMessageConstants::KICKED_CLAN_MEMBER)) {
    Clans().KickedByLeader();
    if (const auto page = ShownPage()) page->DisableClanPanel();
    return;
  }
  if (kind == AskLives || kind == LeftClan) DeleteLifeRequestOf(message.SenderId());
  const bool membersChanged = kind == JoinedClan || (kind == LeftClan && !IsMine(message));
  Clans().MessageList().Add(std::move(message));
  if (membersChanged) ReloadClan();
}

}  // namespace

void ClanChatMessageListner(const Json& record) {
  ChatMessageInfo message(record);
  const ClanInfo* clan = Clans().MyClan();
  if (!clan) {
    // A player in no clan has no chat to keep; the notice of their own admission makes them a member.
    if (message.MessageType() == JoinedClan && message.SenderId() == Service<IBackendClient>().UserId()) ReloadClan();
    return;
  }
  // Pushes travel apart from answers: one can follow a switch of clans, or a list that already held it. One that is
  // heard again, as after a gap in the connection, changes nothing: a gift is counted once and takes one place.
  if (record.Has("teamId") && record["teamId"] != clan->ClanId()) return;
  if (Clans().MessageList().Holds(message.MessageID())) return;

  Apply(std::move(message));
  ScheduleUpkeep();
}

void RefreshChatViews() {
  if (const auto page = ShownPage(); page && page->chatPanel->ActiveAndEnabled()) page->chatPanel->UpdatePanel();
  RefreshClanBadge();
}

}  // namespace Quindle

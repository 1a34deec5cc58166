/*
 * Reads a chat message from the backend's JSON and derives its kind from the text once, at
 * construction.
 */
#include "social/chat/chat_message_info.h"

#include "platform/data/json.h"
#include "platform/data/strings.h"
#include "platform/outside/clan_protocol.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

eClanMessageType KindOf(const std::string& text) {
  using namespace ClanMessageConstants;
  using enum eClanMessageType;
  // The first marker found anywhere in the text wins, so a text with both ASK_LIVES and LEFT_CLAN
  // is AskLives. A kick counts as LeftClan.
  constexpr std::pair<const char*, eClanMessageType> IN_ORDER_OF_PRECEDENCE[] = {
      {ASK_LIVES, AskLives}, {SEND_LIFE, SendLife},          {JOIN_REQUEST, JoinRequest}, {JOINED_CLAN, JoinedClan},
      {LEFT_CLAN, LeftClan}, {KICKED_CLAN_MEMBER, LeftClan}, {ANNOUNCEMENT, Announcement}};
  for (const auto& [marker, kind] : IN_ORDER_OF_PRECEDENCE) {
    if (Contains(text, marker)) return kind;
  }
  return TextMsg;
}

}  // namespace

// The kind is worked out from m_message, so that member must stay declared before m_messageType.
ChatMessageInfo::ChatMessageInfo(const Json& data)
    : m_messageId(data["chatMessageId"].AsString(data["id"].AsString())),
      m_senderId(data["fromId"].AsString()),
      m_senderName(data["who"].AsString()),
      m_message(data["message"].AsString()),
      m_dateTime(data.Has("when") ? DateTime::UnixEpoch().AddMilliseconds(data["when"].AsDouble())
                                  : WallClock::UtcNow()),
      m_messageType(KindOf(m_message)) {}

std::string ChatMessageInfo::ApplicantId() const {
  // "a#b#c" gives "c"; a text with fewer than two "#" gives an empty id.
  const std::vector<std::string> pieces = Split(m_message, '#');
  return pieces.size() > 2 ? pieces[2] : "";
}

std::int64_t ChatMessageInfo::AgeInSeconds() const {
  // A device clock behind the send time would give a negative age; it becomes 0.
  return std::max<std::int64_t>(0, (WallClock::UtcNow() - m_dateTime).Ticks() / TimeSpan::TICKS_PER_SECOND);
}

}  // namespace Quindle

// One message of a clan's chat. Its kind follows from the markers in its text (platform/outside/clan_protocol.h).
#pragma once

#include <string>
#include <vector>

#include "platform/time/date_time.h"

namespace Quindle {

class Json;

enum class eClanMessageType { TextMsg, AskLives, SendLife, JoinRequest, JoinedClan, LeftClan, Announcement };

class ChatMessageInfo {
 public:
  explicit ChatMessageInfo(const Json& data);

  const std::string& MessageID() const { return m_messageId; }
  const std::string& SenderId() const { return m_senderId; }
  const std::string& SenderName() const { return m_senderName; }
  void SetSenderName(std::string name) { m_senderName = std::move(name); }
  const std::string& Message() const { return m_message; }
  // UTC.
  DateTime SendTime() const { return m_dateTime; }
  eClanMessageType MessageType() const { return m_messageType; }
  // Of a life request: the ids of the gifts that answered it.
  const std::vector<std::string>& LifeReceivedMsgIdList() const { return m_lifeReceivedMsgIdList; }
  std::vector<std::string>& LifeReceivedMsgIdList() { return m_lifeReceivedMsgIdList; }

  // What follows the last "#": a gift's request id, an applicant's name, a new leader's name.
  std::string Subject() const { return m_message.substr(m_message.rfind('#') + 1); }
  // Of a join request.
  std::string ApplicantId() const;
  // Whole seconds since it was sent, on the device's clock; never negative.
  std::int64_t AgeInSeconds() const;

 private:
  std::string m_messageId;
  std::string m_senderId;
  std::string m_senderName;
  std::string m_message;
  DateTime m_dateTime;
  eClanMessageType m_messageType;
  std::vector<std::string> m_lifeReceivedMsgIdList;
};

}  // namespace Quindle

/*
 * Turns each convenience call into a `BackendRequest` for the virtual `Send`, the calls differing
 * only in name, attributes and the `durable` and `once` flags, while the timeout keeps its
 * default.
 */
#include "platform/outside/backend_client.h"

#include "platform/outside/backend_protocol.h"

namespace Quindle {

// Errors win: when both trees are set, the script data is left out.
std::string BackendResponse::JsonText() const {
  return (HasErrors() ? Json::Object({{"error", errors}}) : Json::Object({{"scriptData", scriptData}})).Dump();
}

void IBackendClient::SendEvent(std::string key, Json attributes, BackendCallback callback) {
  Send({.name = std::move(key), .attributes = std::move(attributes)}, std::move(callback));
}

void IBackendClient::SendDurableEvent(std::string key, Json attributes, BackendCallback callback) {
  Send({.name = std::move(key), .attributes = std::move(attributes), .durable = true}, std::move(callback));
}

void IBackendClient::SendWrite(std::string key, Json attributes, BackendCallback callback) {
  Send({.name = std::move(key), .attributes = std::move(attributes), .once = true}, std::move(callback));
}

// A plain event, since reading the chat twice changes nothing; `SendTeamChatMessage` is a write
// because a repeat would post again.
void IBackendClient::ListTeamChat(std::string teamId, int entryCount, BackendCallback callback) {
  SendEvent(BackendRequests::LIST_TEAM_CHAT, Json::Object({{"teamId", std::move(teamId)}, {"entryCount", entryCount}}),
            std::move(callback));
}

void IBackendClient::SendTeamChatMessage(std::string teamId, std::string message, BackendCallback callback) {
  SendWrite(BackendRequests::SEND_TEAM_CHAT_MESSAGE,
            Json::Object({{"teamId", std::move(teamId)}, {"message", std::move(message)}}), std::move(callback));
}

}  // namespace Quindle

// The names that the game and its backend must agree on, beside the keys of custom events. See docs/backend.md.
#pragma once

#include <cstddef>

namespace Quindle {

namespace BackendRequests {
constexpr const char* CONNECT = "Connect";
constexpr const char* DEVICE_AUTHENTICATION = "DeviceAuthentication";
constexpr const char* AUTHENTICATION = "Authentication";
constexpr const char* REGISTRATION = "Registration";
constexpr const char* FACEBOOK_CONNECT = "FacebookConnect";
constexpr const char* CHANGE_USER_DETAILS = "ChangeUserDetails";
constexpr const char* ACCOUNT_DETAILS = "AccountDetails";
constexpr const char* PUSH_REGISTRATION = "PushRegistration";
constexpr const char* GET_PROPERTY = "GetProperty";
constexpr const char* PROVIDER_LOGIN = "ProviderLogin";
constexpr const char* PROVIDER_FRIENDS = "ProviderFriends";
constexpr const char* LIST_TEAM_CHAT = "ListTeamChat";
constexpr const char* SEND_TEAM_CHAT_MESSAGE = "SendTeamChatMessage";
}  // namespace BackendRequests

namespace BackendPushes {
constexpr const char* SCRIPT_MESSAGE = "ScriptMessage";
constexpr const char* TEAM_CHAT_MESSAGE = "TeamChatMessage";
}  // namespace BackendPushes

// Addresses that begin with this name one of the backend's own files, wherever the backend runs: the client routes
// them.
constexpr const char* BACKEND_FILES_ADDRESS = "http://backend.invalid/files/";

// The most that one exchange with the backend may carry.
constexpr std::size_t BACKEND_MAX_BATCH_BYTES = 2 << 20;
constexpr std::size_t BACKEND_MAX_BATCH_REQUESTS = 32;
// The answers of one batch, together: once they reach it, the batch's later requests are answered `server: BUSY`
// without being handled, and are to be sent again.
constexpr std::size_t BACKEND_MAX_BATCH_ANSWER_BYTES = 4 << 20;

}  // namespace Quindle

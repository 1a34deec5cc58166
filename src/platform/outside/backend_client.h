// The game backend as the game sees it: `Service<IBackendClient>()`. Everything happens on the main thread. A request
// is answered exactly once and never inside the call; requests reach the backend in the order they were sent.
// docs/backend.md lists them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/data/json.h"

namespace Quindle {

struct BackendResponse {
  // An object such as {"DETAILS": "UNRECOGNISED"}; null on success.
  Json errors = {};
  // The answer's data tree; null when it has none.
  Json scriptData = {};

  bool HasErrors() const { return !errors.IsNull(); }
  // The whole answer: {"error": ...} or {"scriptData": ...}.
  std::string JsonText() const;
};

// May be empty. It outlives its sender, so it captures values and handles only.
using BackendCallback = std::function<void(const BackendResponse&)>;

struct BackendRequest {
  // A custom event's key, or one of `BackendRequests`.
  std::string name;
  Json attributes = Json::Object();
  // Stored, for the signed-in account, and sent again until it is answered, in later launches too. Never times out.
  bool durable = false;
  // A write that must not take effect twice: it goes with an id with which the backend answers a repeat as it did the
  // first, so that it may be sent again when its answer was lost or the backend asked for it later. Durable requests
  // always have one.
  bool once = false;
  float timeoutSeconds = 8;
};

class IBackendClient {
 public:
  virtual ~IBackendClient() = default;

  // Connected. The stored account, if there is one, has been restored by then.
  virtual bool IsAvailable() const = 0;
  virtual bool IsAuthenticated() const = 0;
  bool IsSignedIn() const { return IsAvailable() && IsAuthenticated(); }
  // Of the stored account; empty when there is none.
  virtual std::string UserId() const = 0;
  // Whether an account is stored, restored yet or not: durable requests need no more than that.
  virtual bool HasAccount() const = 0;
  // The name of the backend's environment.
  virtual std::string Stage() const = 0;

  virtual void Send(BackendRequest request, BackendCallback callback) = 0;
  // Takes back the current account's waiting durable requests of that name and returns their attributes. Their
  // callbacks get an error. Called from a listener of `Authenticated`, it comes before any of them is sent.
  virtual std::vector<Json> WithdrawDurable(const std::string& name) = 0;
  // Forgets the stored account.
  virtual void Reset() = 0;

  void SendEvent(std::string key, Json attributes = Json::Object(), BackendCallback callback = {});
  void SendDurableEvent(std::string key, Json attributes, BackendCallback callback = {});
  // A write that the player waits for, sent `once`.
  void SendWrite(std::string key, Json attributes, BackendCallback callback = {});
  // The answer's "messages" are the team's latest chat records, newest first.
  void ListTeamChat(std::string teamId, int entryCount, BackendCallback callback);
  void SendTeamChatMessage(std::string teamId, std::string message, BackendCallback callback = {});

  Event<bool> AvailabilityChanged;
  // With the user id: after every sign-in, before its callback, and whenever a connection restores the stored account.
  Event<const std::string&> Authenticated;
  // Pushed by the backend, with the message's data record.
  Event<const Json&> ScriptMessage;
  Event<const Json&> TeamChatMessage;
};

}  // namespace Quindle

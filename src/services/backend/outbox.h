// The backend client's stored account and its unanswered requests, in order. The account and the durable requests are
// kept in a file of the data folder, one file for each backend.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/outside/backend_client.h"

namespace Quindle {

struct BackendAccount {
  std::string userId;
  std::string token;
};

struct PendingRequest {
  std::string name;
  Json attributes;
  // The account that was signed in when it was sent.
  BackendAccount account;
  // Empty unless it is durable.
  std::string durableId;
  // The same for a write that is not stored but must not take effect twice: a repeat gets the first answer.
  std::string onceId;

  BackendCallback callback;
  float secondsLeft = 0;
  bool inFlight = false;
  // Its callback has had the time-out; it stays only to keep its place in the batch.
  bool abandoned = false;
  // The backend asked for it again later: it waits for its answer however long that takes.
  bool askedAgain = false;
  // The client's own device sign-in, which may only open the stored account again.
  bool restoresAccount = false;

  bool IsDurable() const { return !durableId.empty(); }
  Json Message() const;
};

class Outbox {
 public:
  explicit Outbox(const std::string& backendAddress);

  const BackendAccount& Account() const { return m_account; }
  // The waiting requests of the same user go with its new session.
  void SetAccount(BackendAccount account);

  // A durable request is stored; `once` gives one that is not an id all the same.
  void Add(PendingRequest request, bool durable, bool once = false);
  // Removes and returns, in order, the requests that match.
  std::vector<PendingRequest> Take(const std::function<bool(const PendingRequest&)>& matches);
  std::deque<PendingRequest>& Requests() { return m_requests; }
  const std::deque<PendingRequest>& Requests() const { return m_requests; }

 private:
  void Save() const;

  std::string m_file;
  BackendAccount m_account;
  std::deque<PendingRequest> m_requests;
};

}  // namespace Quindle

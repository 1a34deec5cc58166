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

  BackendCallback callback;
  float secondsLeft = 0;
  bool inFlight = false;
  // Its callback has had the time-out; it stays only to keep its place in the batch.
  bool abandoned = false;

  bool IsDurable() const { return !durableId.empty(); }
  Json Message() const;
};

class Outbox {
 public:
  explicit Outbox(const std::string& backendAddress);

  const BackendAccount& Account() const { return m_account; }
  void SetAccount(BackendAccount account);

  void Add(PendingRequest request, bool durable);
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

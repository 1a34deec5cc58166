// The long polls that the front holds: their caps (in all, on one token, from one address), where each is parked by
// its account, and the wake that a push to that account brings. Only the loop's thread uses it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/http/connection.h"
#include "backend/http/refusal.h"

namespace Quindle::Backend {

class LongPolls {
 public:
  struct Caps {
    int polls = 0;
    int perToken = 0;
    int perAddress = 0;
  };

  // A poll parked on its account until it goes, which frees its places.
  class Parked {
   public:
    Parked(LongPolls& polls, Connection& connection, std::string userId, std::string token);
    Parked(const Parked&) = delete;
    Parked& operator=(const Parked&) = delete;
    ~Parked();

    // Whether a push has come since the last call.
    bool TakeWoken() { return std::exchange(m_woken, false); }

   private:
    friend LongPolls;
    LongPolls& m_polls;
    Connection& m_connection;
    std::string m_token;
    std::string m_address;
    bool m_woken = false;
    std::multimap<std::string, Parked*>::iterator m_where;
  };

  explicit LongPolls(Caps caps) : m_caps(caps) {}

  int Held() const { return m_held; }
  // Why another poll on that token from that address may not be held, if it may not.
  std::optional<Refused> RefusalOf(const std::string& token, const std::string& address) const;
  // A push for the account; an empty one stands for all, at the close of the pushes, after which every poll answers
  // at once.
  void Wake(const std::string& userId);
  bool Released() const { return m_released; }

 private:
  static int CountOf(const std::map<std::string, int>& counts, const std::string& key);
  static void Less(std::map<std::string, int>& counts, const std::string& key);

  const Caps m_caps;
  int m_held = 0;
  std::map<std::string, int> m_byToken;
  std::map<std::string, int> m_byAddress;
  std::multimap<std::string, Parked*> m_parked;
  bool m_released = false;
};

}  // namespace Quindle::Backend

// What the player's data needs of the backend account. The account manager takes this role; while nobody has it, the
// game counts as offline.
#pragma once

#include <string>

namespace Quindle {

class IAccountLink {
 public:
  // True once the account is signed in in this launch.
  virtual bool IsBackendReady() const = 0;
  // False from a sign-in, or a lost connection, until it is settled whose progress holds: the local or the cloud's.
  virtual bool IsReconciled() const = 0;
  virtual void UpdatePlayerName(const std::string& name) = 0;

 protected:
  ~IAccountLink() = default;
};

}  // namespace Quindle

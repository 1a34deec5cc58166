// What the player's data needs of the backend account. The account manager takes this role; while nobody has it, the
// game counts as offline.
#pragma once

#include <string>

namespace Quindle {

class IAccountLink {
 public:
  // True once the account is signed in in this launch.
  virtual bool IsBackendReady() const = 0;
  virtual void UpdatePlayerName(const std::string& name) = 0;

 protected:
  ~IAccountLink() = default;
};

}  // namespace Quindle

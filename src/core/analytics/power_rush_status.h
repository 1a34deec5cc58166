// What a level's report says about the power rush. The event's manager takes this role.
#pragma once

#include <optional>
#include <string>

namespace Quindle {

class IPowerRushStatus {
 public:
  struct Ids {
    std::string EventId;
    std::string EventUniqueId;
  };

  // None while the manager holds no event.
  virtual std::optional<Ids> CurrentEventIds() const = 0;

 protected:
  ~IPowerRushStatus() = default;
};

}  // namespace Quindle

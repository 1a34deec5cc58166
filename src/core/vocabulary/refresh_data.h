// For holders of one player's state. An account switch, a logout or a profile deletion calls every live component that
// implements it.
#pragma once

namespace Quindle {

class IRefreshData {
 public:
  virtual void OnRefreshData() = 0;

 protected:
  ~IRefreshData() = default;
};

}  // namespace Quindle

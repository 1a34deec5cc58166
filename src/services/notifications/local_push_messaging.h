// Push messaging on a desktop: the device has a registration token, but no messages come.
#pragma once

#include "platform/outside/notifications.h"

namespace Quindle {

class LocalPushMessaging final : public IPushMessaging {
 public:
  void RequestToken() override;
};

}  // namespace Quindle

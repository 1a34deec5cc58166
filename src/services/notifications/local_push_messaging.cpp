/*
 * Raises TokenReceived from a main-thread post, not inside RequestToken; the token is the same for
 * the same device id.
 */
#include "services/notifications/local_push_messaging.h"

#include <fmt/core.h>

#include "platform/base/main_thread.h"
#include "platform/data/checksum.h"
#include "platform/device/device.h"

namespace Quindle {

void LocalPushMessaging::RequestToken() {
  MainThread::Post([this] { TokenReceived.Raise(fmt::format("local-{:08x}", Crc32(Device::Instance().Id()))); });
}

}  // namespace Quindle

#include "core/dialogs/store_page.h"

#include "platform/data/build_settings.h"
#include "platform/device/device.h"

namespace Quindle {

void OpenStorePage() {
  const auto& settings = BuildSettings::Instance();
  Device::Instance().OpenUrl(settings.storePageAddress + settings.appId);
}

}  // namespace Quindle

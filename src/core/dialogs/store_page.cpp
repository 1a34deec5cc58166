/*
 * Opens the store at the configured page address with the app id appended.
 */
#include "core/dialogs/store_page.h"

#include "core/dialogs/open_link.h"
#include "platform/data/build_settings.h"

namespace Quindle {

void OpenStorePage() {
  const auto& settings = BuildSettings::Instance();
  OpenLink(settings.storePageAddress + settings.appId);
}

}  // namespace Quindle

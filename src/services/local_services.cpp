/*
 * Builds each local service and registers it under its interface. The backend client and the
 * notification scheduler are also hooked to the engine's Services phase, where their updates run;
 * the rest are only registered here. IsBackendBusy finds the client again through its interface.
 */
#include "services/local_services.h"

#include "platform/base/frame_time.h"
#include "platform/scene/engine.h"
#include "services/ads/local_ad_player.h"
#include "services/analytics/local_analytics.h"
#include "services/backend/backend_client.h"
#include "services/notifications/local_notification_scheduler.h"
#include "services/notifications/local_push_messaging.h"
#include "services/sign_in/local_apple_sign_in.h"
#include "services/sign_in/local_facebook.h"
#include "services/sign_in/local_google_sign_in.h"
#include "services/store/local_store.h"

namespace Quindle {

void ProvideLocalServices(std::unique_ptr<BackendTransport> transport) {
  auto client = std::make_unique<BackendClient>(std::move(transport));
  // Must come before Provide, which moves the pointer away and leaves `client` null. The object
  // itself stays where it is, so the captured reference still holds.
  Engine::On(Phase::Services).Add(*client, [&client = *client] { client.Update(Time::RealDelta()); });
  Provide<IBackendClient>(std::move(client));

  auto scheduler = std::make_unique<LocalNotificationScheduler>();
  Engine::On(Phase::Services).Add(*scheduler, &LocalNotificationScheduler::Update);
  Provide<INotificationScheduler>(std::move(scheduler));
  Provide<IPushMessaging>(std::make_unique<LocalPushMessaging>());

  Provide<IAnalytics>(std::make_unique<LocalAnalytics>());
  Provide<IAttribution>(std::make_unique<LocalAttribution>());

  Provide<IStore>(std::make_unique<LocalStore>());
  Provide<IAdMediation>(std::make_unique<LocalAdPlayer>());
  Provide<IFacebook>(std::make_unique<LocalFacebook>());
  Provide<IGoogleSignIn>(std::make_unique<LocalGoogleSignIn>());
  Provide<IAppleSignIn>(std::make_unique<LocalAppleSignIn>());
}

bool IsBackendBusy() {
  // Without a service, or with one that is not a BackendClient, the cast gives null and the answer
  // is false.
  const auto* client = dynamic_cast<const BackendClient*>(FindService<IBackendClient>());
  return client && client->IsBusy();
}

}  // namespace Quindle

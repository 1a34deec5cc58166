/*
 * Puts together the one answer a game gets on connecting, from server data, the events'
 * configuration and a description of the content bundle. GetAdditionalDataOnConnect fills its own
 * fields first, then lets each connectData hook add to them; GetProperty gives the update record
 * alone.
 */
#include "backend/connect/additional_data.h"

#include "backend/connect/served_files.h"
#include "platform/outside/backend_protocol.h"

namespace Quindle::Backend {
namespace {

// A code reads "android_v1_4_2_config_segment_b".
std::string VersionOfConfigCode(const std::string& code) {
  constexpr std::string_view PREFIX = "android_v";
  // In the example above, the prefix takes 9 characters and "_config_" starts at 14, which leaves
  // the 5 characters "1_4_2". After a matching prefix the end is never below 9, so the subtraction
  // cannot wrap.
  const std::size_t end = code.find("_config_");
  if (!code.starts_with(PREFIX) || end == std::string::npos) Refuse("configCode", "INVALID");
  return code.substr(PREFIX.size(), end - PREFIX.size());
}

// Until the server has a configuration of its own, it hands out the one that the game ships with.
Json EventsConfiguration(const Request& request) {
  if (Json own = request.Data("game_events"); !own.IsNull()) return own;
  // A shipped file that is missing or does not parse ends as an empty object.
  const auto shipped = request.options.content.Text("ExternalSystem/DefaultConfigs/BackendDefaults/GAME_EVENTS_CONFIG");
  return Json::Parse(shipped.value_or("")).value_or(Json::Object());
}

Json GetAdditionalDataOnConnect(Request& request) {
  const std::string version = VersionOfConfigCode(request.Text("configCode"));
  // Described once, so that checksum, date and address agree within an answer. Without a bundle
  // the checksums are 0 and Downloadable is left out.
  const std::optional<BundleDescription> bundle = DescribeBundle(request.options);
  const std::uint32_t checksum = bundle ? bundle->checksum : 0;

  Json answer = Json::Object({
      {"APP_UPDATE_DATA", request.Data("app_update")},
      {"GAME_EVENTS_CONFIG", EventsConfiguration(request)},
      {"Version", Json::Object({
                      {"androidAssetBundleSegmentAChecksum_" + version, checksum},
                      {"androidAssetBundleSegmentBChecksum_" + version, checksum},
                      {"androidAssetBundleVersion_" + version,
                       bundle ? bundle->lastModified.ToString("yyyyMMdd-HHmmss") : "default"},
                  })},
      {"News", Json::Array()},
      {"Lives", Json::Array()},
  });
  if (bundle) {
    answer.Set("Downloadable",
               Json::Object({{"url", bundle->url}, {"lastModified", bundle->lastModified.ToUnixMilliseconds()}}));
  }
  // Comes last because a hook may set a field again, as the one for gifted lives does with the
  // empty "Lives". The request is registered as read-only, so hooks should only read.
  for (const auto addShare : request.catalogue.connectData) addShare(request, answer);
  return answer;
}

Json GetProperty(Request& request) {
  if (request.Text("propertyShortCode") != "APP_UPDATE_DATA") Refuse("propertyShortCode", "UNKNOWN");
  return Json::Object({{"property", request.Data("app_update")}});
}

}  // namespace

void AddAdditionalData(Catalogue& catalogue) {
  catalogue.Handle("GetAdditionalDataOnConnect", GetAdditionalDataOnConnect, Access::Player, Effect::ReadsOnly);
  catalogue.Handle(BackendRequests::GET_PROPERTY, GetProperty, Access::Player, Effect::ReadsOnly);
}

}  // namespace Quindle::Backend

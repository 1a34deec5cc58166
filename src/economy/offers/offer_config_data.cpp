/*
 * Stores the offers config as JSON text under one prefs key; clearing it also resets the config
 * data in OffersManager.
 */
#include "economy/offers/offer_config_data.h"

#include "economy/offers/offers_manager.h"
#include "platform/data/prefs.h"

namespace Quindle {
namespace {

constexpr char OFFERS_KEY[] = "OffersData";

}  // namespace

std::optional<OffersConfig> OffersConfig::GenerateFromSave() {
  const auto json = Json::Parse(Prefs::GetString(OFFERS_KEY));
  // Text that does not parse and a JSON null both count as no save.
  return json && !json->IsNull() ? std::optional(FromJson<OffersConfig>(*json)) : std::nullopt;
}

void OffersConfig::SaveOffers(const OffersConfig& data) { Prefs::SetString(OFFERS_KEY, ToJsonText(data)); }

void OffersConfig::ClearSaveData() {
  Prefs::DeleteKey(OFFERS_KEY);
  OffersManager::ResetConfigData();
}

}  // namespace Quindle

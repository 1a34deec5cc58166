#include "economy/offers/offers_manager.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/local_data_manager.h"
#include "core/player/player_session.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/util/time_stamps.h"
#include "core/util/utility.h"
#include "core/web/file_downloader.h"
#include "platform/base/launch.h"
#include "platform/data/files.h"
#include "platform/data/numbers.h"
#include "platform/data/prefs.h"
#include "platform/outside/backend_client.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

using enum eOfferType;

constexpr char ASSET_FOLDER[] = "Offers/";
constexpr char OFFERS_KEY[] = "OffersData";
constexpr char SLOTS_KEY[] = "OffersSaveData";
constexpr char PENDING_IAP_KEY[] = "OfferPending";
constexpr int DEFAULT_PLACEMENT_COOL_DOWN = 300;

template <class Record>
std::optional<Record> ReadPreference(const std::string& key) {
  const auto json = Json::Parse(Prefs::GetString(key));
  return json ? std::optional(FromJson<Record>(*json)) : std::nullopt;
}

std::string TimeText(DateTime moment) { return std::to_string(moment.ToUnixMilliseconds()); }

std::optional<DateTime> ParseTime(const std::string& text) {
  const auto milliseconds = ParseDouble(text);
  return milliseconds ? std::optional(Util::ConvertTimeStampToDateTime(*milliseconds)) : std::nullopt;
}

std::string ShownKey(const std::string& offerId, ePlacementForOffer placement) {
  return "OfferShown-" + EnumName(placement) + offerId;
}

bool PlacementHasRested(const std::string& offerId, ePlacementForOffer placement) {
  const auto settings = LoadedGameConfigurations::Instance().MiscellaneousConfigs();
  const auto row = std::ranges::find(settings->OffersPlacementCooldown, placement, &OfferPlacementCooldown::Placement);
  const int coolDown = row == settings->OffersPlacementCooldown.end() ? DEFAULT_PLACEMENT_COOL_DOWN : row->CoolDownSecs;
  const auto shown = ParseTime(Prefs::GetString(ShownKey(offerId, placement)));
  return !shown || WallClock::Now() >= shown->AddSeconds(coolDown);
}

Json DescribePlayer() {
  const UserData& player = LocalDataManager::Instance().UserData();
  return Json::Object({{"Level", player.CurrentMatchThreeLevel()},
                       {"SpenderBracket", player.GetSpenderBracket()},
                       {"DailyPlayTime", EnumName(PlayerSession::Instance()->AvgPlaytime())},
                       {"SessionLength", EnumName(PlayerSession::Instance()->AvgSessionLen())},
                       {"Country", player.PlayerCountry()},
                       {"UserSegment", EnumName(player.UserSegment())}});
}

}  // namespace

OffersManager& OffersManager::Instance() { return PerLaunch<OffersManager>(); }

OffersManager::OffersManager()
    : m_OffersData(ReadPreference<OffersConfig>(OFFERS_KEY).value_or(OffersConfig{})),
      m_saveData(ReadPreference<OffersSaveData>(SLOTS_KEY).value_or(OffersSaveData{})) {}

void OffersManager::Save() const {
  Prefs::SetString(OFFERS_KEY, ToJsonText(m_OffersData));
  Prefs::SetString(SLOTS_KEY, ToJsonText(m_saveData));
}

void OffersManager::ClearSaveData() {
  m_OffersData = {};
  m_saveData = {};
  Prefs::DeleteKey(OFFERS_KEY);
  Prefs::DeleteKey(SLOTS_KEY);
}

OffersManager::Slot OffersManager::SlotOf(eOfferType type) {
  OffersSaveData& s = m_saveData;
  if (type == UNIVERSAL)
    return {s.UniversalOfferId, s.UniversalOfferStartTime, s.UniversalOfferEndTime, s.UniversalOfferIAPCompletedIdx,
            s.UniversalOfferCoolDownEndTime};
  return {s.PlayerOfferId, s.PlayerOfferStartTime, s.PlayerOfferEndTime, s.PlayerOfferIAPCompletedIdx,
          s.PlayerOfferCoolDownEndTime};
}

const OfferConfigData* OffersManager::OfferIn(eOfferType type) const {
  const auto offer = std::ranges::find(m_OffersData.OffersList, type, &OfferConfigData::Type);
  return offer == m_OffersData.OffersList.end() ? nullptr : &*offer;
}

void OffersManager::GetOffersDetails(std::function<void()> callback) {
  CheckForExpiry(PLAYER_SPECIFIC);
  CheckForExpiry(UNIVERSAL);
  const auto wanted = [this](eOfferType type) { return !OfferIn(type) && CanAddOffer(type); };
  IBackendClient& backend = Service<IBackendClient>();
  if (!Utility::CheckInternet() || !backend.IsSignedIn() || !(wanted(PLAYER_SPECIFIC) || wanted(UNIVERSAL)))
    return callback();

  Json attributes = DescribePlayer();
  for (const eOfferType type : {PLAYER_SPECIFIC, UNIVERSAL})
    attributes.Set(EnumName(type), wanted(type) ? "true" : "false");
  backend.SendEvent("GetOffers", attributes,
                    BoundTo(*this, [this, callback = std::move(callback)](const BackendResponse& response) {
                      if (response.HasErrors()) Log::Warning("{}", response.errors.Dump());
                      for (const eOfferType type : {PLAYER_SPECIFIC, UNIVERSAL}) {
                        if (const Json* sent = response.scriptData.Find(EnumName(type)); sent && CanAddOffer(type))
                          CreateOffer(type, *sent);
                      }
                      callback();
                    }));
}

bool OffersManager::CanAddOffer(eOfferType type) { return WallClock::Now() >= ParseTime(SlotOf(type).coolDownEndTime); }

void OffersManager::CreateOffer(eOfferType type, const Json& sent) {
  auto offer = FromJson<OfferConfigData>(sent);
  const auto utcEnd = ParseTime(offer.EndTime);
  if (!Files::IsPlainName(offer.Id) || offer.OfferPacks.empty() || offer.Type() != type ||
      (type == UNIVERSAL && !utcEnd)) {
    return Log::Warning("An offer that makes no sense was refused");
  }
  const DateTime now = WallClock::Now();
  const DateTime end = type == UNIVERSAL ? WallClock::ToLocal(*utcEnd) : now.AddSeconds(offer.Duration);
  const Slot slot = SlotOf(type);
  slot.id = offer.Id;
  slot.startTime = TimeText(now);
  slot.endTime = TimeText(end);
  slot.iapCompletedIdx.clear();
  slot.coolDownEndTime = TimeText(end.AddSeconds(offer.CooldownTime));
  std::erase_if(m_OffersData.OffersList, [type](const OfferConfigData& old) { return old.Type() == type; });
  m_OffersData.OffersList.push_back(std::move(offer));
  Save();
}

std::optional<DateTime> OffersManager::OfferEnd(eOfferType type) { return ParseTime(SlotOf(type).endTime); }

void OffersManager::CheckForExpiry(eOfferType type) {
  const OfferConfigData* offer = OfferIn(type);
  if (offer && (WallClock::Now() >= OfferEnd(type) || SlotOf(type).iapCompletedIdx.size() >= offer->OfferPacks.size()))
    ExpireOffer(type);
}

void OffersManager::ExpireOffer(eOfferType type) {
  const Slot slot = SlotOf(type);
  for (const auto placement : EnumValues<ePlacementForOffer>()) Prefs::DeleteKey(ShownKey(slot.id, placement));
  std::erase_if(m_OffersData.OffersList, [type](const OfferConfigData& offer) { return offer.Type() == type; });
  slot.id = slot.startTime = slot.endTime = "";
  slot.iapCompletedIdx.clear();
  Save();
  changed.Raise();
}

bool OffersManager::IsIapCompleted(eOfferType type, int index) {
  return std::ranges::count(SlotOf(type).iapCompletedIdx, index) > 0;
}

void OffersManager::IapCompleted(const OfferConfigData& offer, int index) {
  if (SlotOf(offer.Type()).id != offer.Id) return;
  SlotOf(offer.Type()).iapCompletedIdx.push_back(index);
  Save();
  CheckForExpiry(offer.Type());
}

std::string OffersManager::GetBgImagePath(const std::string& offerId) { return ASSET_FOLDER + offerId + ".png"; }

std::string OffersManager::GetIconImagePath(const std::string& offerId) { return ASSET_FOLDER + offerId + "_icon.png"; }

bool OffersManager::CanShowOffer(eOfferType type) {
  const OfferConfigData* offer = OfferIn(type);
  if (!offer) return false;
  const auto isOnDisk = [this](const std::string& url, const std::string& file) {
    if (url.empty() || Files::Exists(file)) return true;
    FileDownloader::InitDownload(url, file, BoundTo(*this, [this, file] {
                                   if (Files::Exists(file)) changed.Raise();
                                 }));
    return false;
  };
  const bool icon = isOnDisk(offer->IconImageUrl, GetIconImagePath(offer->Id));
  return isOnDisk(offer->BgImageUrl, GetBgImagePath(offer->Id)) && icon;
}

void OffersManager::OpenOffer(eOfferType type, std::optional<ePlacementForOffer> placement) {
  const OfferConfigData* offer = OfferIn(type);
  if (!offer) return;
  PopupData data{*offer};
  if (placement) {
    data.Add(*placement);
    Prefs::SetString(ShownKey(offer->Id, *placement), TimeText(WallClock::Now()));
  }
  OpenPopup(offer->OfferPacks.size() > 1 ? eGamePopups::OFFER_DOUBLE_POPUP : eGamePopups::OFFER_SINGLE_POPUP,
            std::move(data));
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void OffersManager::CheckForAutoPlacement(ePlacementForOffer placement) {
  for (const OfferConfigData& offer : std::vector(m_OffersData.OffersList)) {
    const bool surfacesHere = std::ranges::count(offer.PlacementAutoSurfacing, EnumName(placement)) > 0;
    if (surfacesHere && CanShowOffer(offer.Type()) && PlacementHasRested(offer.Id, placement))
      OpenOffer(offer.Type(), placement);
  }
}

void OffersManager::StorePendingPurchase(const std::string& productId, const GenericRewardData& reward) {
  Prefs::SetString(PENDING_IAP_KEY + productId, ToJsonText(reward));
  Prefs::Save();
}

std::optional<GenericRewardData> OffersManager::PendingPurchase(const std::string& productId) {
  return ReadPreference<GenericRewardData>(PENDING_IAP_KEY + productId);
}

void OffersManager::DeletePendingPurchase(const std::string& productId) {
  Prefs::DeleteKey(PENDING_IAP_KEY + productId);
}

}  // namespace Quindle

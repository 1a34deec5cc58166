/*
 * Holds two things that must agree: the list of offers and the state of the two slots they fill.
 * GetOffersDetails reloads both, expires what is over, drops offers that no slot holds, and only
 * then decides what to ask for. Each offer in the answer passes through TakeOffer, which trims and
 * checks it, then fills the slot and the list. An offer opens from that list, and the automatic
 * check first wants its pictures on disk and its placement rested. Purchase records are kept by
 * product, apart from the offers, so a pack can still be granted after its offer has expired.
 */
#include "economy/offers/offers_manager.h"

#include "core/player/local_data_manager.h"
#include "core/player/player_session.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_base.h"
#include "core/util/utility.h"
#include "core/web/file_downloader.h"
#include "economy/lives/lives_manager.h"
#include "economy/offers/offer_placement_manager.h"
#include "economy/rewards/reward_items.h"
#include "economy/store/purchase_reports.h"
#include "platform/base/launch.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/outside/backend_client.h"

namespace Quindle {
namespace {

using enum eOfferType;

constexpr char ASSET_FOLDER[] = "Offers/";
constexpr char PENDING_IAP_KEY[] = "OfferPending";

Json DescribePlayer() {
  const UserData& player = LocalDataManager::Instance().UserData();
  return Json::Object({{"Level", player.CurrentMatchThreeLevel()},
                       {"SpenderBracket", player.GetSpenderBracket()},
                       {"DailyPlayTime", EnumName(PlayerSession::Instance()->AvgPlaytime())},
                       {"SessionLength", EnumName(PlayerSession::Instance()->AvgSessionLen())},
                       {"Country", player.PlayerCountry()},
                       {"UserSegment", EnumName(player.UserSegment())}});
}

// What the popup shows and the device keeps of an offer: its first two packs, texts in no more languages than the game
// could have, no more placements than there are; an offer of more is cut, so that no answer's size reaches the
// preferences.
void Trim(OfferConfigData& offer) {
  constexpr std::size_t PACKS = 2;
  constexpr std::size_t TEXTS = 32;
  constexpr std::size_t PLACEMENTS = 4;
  constexpr std::size_t COUNTRIES = 250;
  constexpr std::size_t BOOSTERS = 32;
  const auto cut = [](auto& list, std::size_t most) {
    // Only shortens: five packs become the first two, while a single pack stays as it is and is
    // not padded.
    if (list.size() > most) list.resize(most);
  };
  cut(offer.OfferPacks, PACKS);
  cut(offer.Title, TEXTS);
  cut(offer.FooterText, TEXTS);
  cut(offer.PlacementAutoSurfacing, PLACEMENTS);
  cut(offer.UserOfferSegment.Countries, COUNTRIES);
  // Runs after the packs are cut, so only the packs that are kept get trimmed.
  for (OfferPack& pack : offer.OfferPacks) {
    cut(pack.BannerText, TEXTS);
    cut(pack.PackItems.Boosters, BOOSTERS);
  }
}

// Its id names files, and a universal offer needs its end.
bool MakesSense(const OfferConfigData& offer, eOfferType slot) {
  // Type() reads every name other than PLAYER_SPECIFIC as UNIVERSAL, so an offer with an unknown
  // type can pass for the universal slot but not for the player's. A player's offer needs no
  // EndTime, because its end is worked out from Duration when it is taken.
  return Files::IsPlainName(offer.Id) && !offer.OfferPacks.empty() && offer.Type() == slot &&
         (slot == PLAYER_SPECIFIC || ParseOfferTime(offer.EndTime));
}

}  // namespace

OffersManager& OffersManager::Instance() { return PerLaunch<OffersManager>(); }

// Only loads. The expiry check reaches back through Instance(), so it needs the finished service
// and is left to GetOffersDetails.
OffersManager::OffersManager()
    : m_OffersData(OffersConfig::GenerateFromSave().value_or(OffersConfig{})),
      m_saveData(OffersSaveData::GenerateFromSave().value_or(Quindle::OffersSaveData{})) {}

void OffersManager::ResetSaveData() { Instance().m_saveData = {}; }

// The two current offers are copies, so emptying the list alone would leave them behind.
void OffersManager::ResetConfigData() {
  OffersManager& offers = Instance();
  offers.m_OffersData = {};
  offers.m_currentPlayerOfferData.reset();
  offers.m_currentUniversalOfferData.reset();
}

// The pointer leads into the list and must not be kept: taking, removing or reloading offers can
// invalidate it. TakeOffer keeps at most one offer of a type, so the first is normally the only
// one.
const OfferConfigData* OffersManager::FirstOffer(eOfferType type) const {
  const auto offer = std::ranges::find(m_OffersData.OffersList, type, &OfferConfigData::Type);
  return offer == m_OffersData.OffersList.end() ? nullptr : &*offer;
}

void OffersManager::GetOffersDetails(std::function<void()> callback) {
  // The list is loaded before the expiry check, which looks up the slot's offer in it and expires
  // a slot whose offer it cannot find.
  m_OffersData = OffersConfig::GenerateFromSave().value_or(OffersConfig{});
  m_saveData = OffersSaveData::GenerateFromSave().value_or(Quindle::OffersSaveData{});
  m_saveData.CheckForExpiry();
  // After the expiry check, so that an offer whose slot was just emptied is not counted as kept
  // below.
  DropUnheldOffers();
  IBackendClient& backend = Service<IBackendClient>();
  // Offline or signed out, the kept offers remain in use and the caller goes on at once.
  if (!Utility::CheckInternet() || !backend.IsSignedIn()) return callback();

  // With no offer kept both slots are asked for, else the one that is missing, the player's first. A slot that rests is
  // not asked for.
  const bool playerCached = FirstOffer(PLAYER_SPECIFIC) != nullptr;
  const bool askPlayer = !playerCached && m_saveData.CanAddPlayerOffer();
  const bool askUniversal = (m_OffersData.OffersList.empty() || (playerCached && !FirstOffer(UNIVERSAL))) &&
                            m_saveData.CanAddUniversalOffer();
  if (!askPlayer && !askUniversal) return callback();

  Json attributes = DescribePlayer();
  // Both flags go out as the texts "true" and "false", not as JSON booleans.
  attributes.Set("PLAYER_SPECIFIC", askPlayer ? "true" : "false");
  attributes.Set("UNIVERSAL", askUniversal ? "true" : "false");
  backend.SendEvent("GetOffers", attributes,
                    BoundTo(*this, [this, callback = std::move(callback)](const BackendResponse& response) {
                      // After an error the offers are read back from the preferences, and the
                      // callback still runs, so the caller is not left waiting.
                      if (response.HasErrors()) {
                        Log::Warning("{}", response.errors.Dump());
                        m_OffersData = OffersConfig::GenerateFromSave().value_or(OffersConfig{});
                        return callback();
                      }
                      // An offer is taken whether or not its slot was asked for; only the slot's rest decides.
                      for (const eOfferType type : {PLAYER_SPECIFIC, UNIVERSAL}) {
                        if (const Json* sent = response.scriptData.Find(EnumName(type))) TakeOffer(type, *sent);
                      }
                      callback();
                    }));
}

void OffersManager::TakeOffer(eOfferType slot, const Json& sent) {
  auto offer = FromJson<OfferConfigData>(sent);
  Trim(offer);
  if (!MakesSense(offer, slot)) return Log::Warning("An offer that makes no sense was refused");
  // The rest is tested again here, since the backend may send an offer for a slot that was not
  // asked for.
  if (slot == PLAYER_SPECIFIC ? !m_saveData.CanAddPlayerOffer() : !m_saveData.CanAddUniversalOffer()) return;
  // The slot is written before the list. A kill between the two leaves a slot whose offer is not
  // in the list, which the next expiry check empties; an older offer of that type left in the list
  // is then dropped as unheld.
  slot == PLAYER_SPECIFIC ? m_saveData.CreatePlayerOFfer(offer) : m_saveData.CreateUniversalOFfer(offer);
  std::erase_if(m_OffersData.OffersList, [slot](const OfferConfigData& old) { return old.Type() == slot; });
  m_OffersData.OffersList.push_back(std::move(offer));
  OffersConfig::SaveOffers(m_OffersData);
}

void OffersManager::DropUnheldOffers() {
  const auto unheld = [this](const OfferConfigData& offer) {
    // An emptied slot has no id, so a kept offer of its type no longer matches and is dropped.
    return offer.Id != (offer.Type() == PLAYER_SPECIFIC ? m_saveData.PlayerOfferId : m_saveData.UniversalOfferId);
  };
  if (std::erase_if(m_OffersData.OffersList, unheld) > 0) OffersConfig::SaveOffers(m_OffersData);
}

// An id that is not in the list removes nothing; Expire also calls this for a slot that is already
// empty. It raises no event, as Expire does that once the slot is cleared.
void OffersManager::RemoveOffer(const std::string& offerId) {
  if (m_OffersData.OffersList.empty()) return;
  if (const auto offer = std::ranges::find(m_OffersData.OffersList, offerId, &OfferConfigData::Id);
      offer != m_OffersData.OffersList.end()) {
    m_OffersData.OffersList.erase(offer);
  }
  OffersConfig::SaveOffers(m_OffersData);
}

std::string OffersManager::GetBgImagePath(const std::string& offerId) { return ASSET_FOLDER + offerId + ".png"; }

std::string OffersManager::GetIconImagePath(const std::string& offerId) { return ASSET_FOLDER + offerId + "_icon.png"; }

bool OffersManager::CanShowPlayerOffer() { return CanShow(PLAYER_SPECIFIC, m_currentPlayerOfferData); }

bool OffersManager::CanShowUniversalOffer() { return CanShow(UNIVERSAL, m_currentUniversalOfferData); }

bool OffersManager::CanShow(eOfferType type, std::optional<OfferConfigData>& current) {
  const OfferConfigData* offer = FirstOffer(type);
  // Replaced on each check, so an offer that has gone does not linger as the current one.
  current = offer ? std::optional(*offer) : std::nullopt;
  if (!current) return false;
  // A picture without a URL counts as present, since there is nothing to fetch.
  const auto isOnDisk = [this](const std::string& url, const std::string& file) {
    if (url.empty() || Files::Exists(file)) return true;
    // So that the home page need not wait for its next arrival to show the offer.
    FileDownloader::InitDownload(url, file, BoundTo(*this, [this, file] {
                                   // Raised for each picture that arrives. The other may still be
                                   // missing, so a listener has to ask again whether the offer can
                                   // be shown.
                                   if (Files::Exists(file)) changed.Raise();
                                 }));
    return false;
  };
  // The icon is checked in a statement of its own. Inside the && below, a missing background would
  // skip it, and its download would start only at a later check.
  const bool icon = isOnDisk(current->IconImageUrl, GetIconImagePath(current->Id));
  if (!(isOnDisk(current->BgImageUrl, GetBgImagePath(current->Id)) && icon)) current.reset();
  return current.has_value();
}

void OffersManager::OpenPlayerOffer(std::optional<ePlacementForOffer> placement) { Open(PLAYER_SPECIFIC, placement); }

void OffersManager::OpenUniversalOffer(std::optional<ePlacementForOffer> placement) { Open(UNIVERSAL, placement); }

void OffersManager::Open(eOfferType type, std::optional<ePlacementForOffer> placement) {
  const OfferConfigData* offer = FirstOffer(type);
  if (!offer) return;
  PopupData data{*offer};
  // The popup takes the presence of this entry as the sign of an automatic opening.
  if (placement) data.Add(*placement);
  OpenPopup(offer->OfferPacks.size() > 1 ? eGamePopups::OFFER_DOUBLE_POPUP : eGamePopups::OFFER_SINGLE_POPUP,
            std::move(data));
  SoundBase::PlayOneShot(SoundBase::Clips().popupOpen);
}

void OffersManager::CheckForAutoPlacement(ePlacementForOffer placement) {
  // The offers as they stand before any of them opens.
  for (const OfferConfigData& offer : std::vector(m_OffersData.OffersList)) {
    if (std::ranges::count(offer.PlacementAutoSurfacing, EnumName(placement)) == 0) continue;
    const bool player = offer.Type() == PLAYER_SPECIFIC;
    // Asked before the placement's rest, so missing pictures start to download even while the
    // placement is still resting.
    if (!(player ? CanShowPlayerOffer() : CanShowUniversalOffer())) continue;
    if (!OfferPlacementManager::CanShowOffer(offer.Id, placement)) continue;
    // The placement is not stamped here; the popup does that when it is set up.
    player ? OpenPlayerOffer(placement) : OpenUniversalOffer(placement);
  }
}

// The key includes the product, so purchases of different packs do not overwrite each other's
// record. It is saved at once because the game may be killed while the store is in front.
void OffersManager::StorePendingPurchase(const std::string& productId, const GenericRewardData& reward) {
  Prefs::SetString(PENDING_IAP_KEY + productId, ToJsonText(reward));
  Prefs::Save();
}

void OffersManager::DeletePendingPurchase(const std::string& productId) {
  Prefs::DeleteKey(PENDING_IAP_KEY + productId);
}

void OffersManager::AddPendingPurchaseReward(const StoreIAPItem& pack, bool awaited) {
  const auto json = Json::Parse(Prefs::GetString(PENDING_IAP_KEY + pack.ProductIDAndroid));
  // Without a readable record or the player's data, nothing is granted and nothing is reported.
  if (!json || json->IsNull() || !LocalDataManager::Instance().HasUserData()) return;
  const auto reward = FromJson<GenericRewardData>(*json);
  GrantQuietly(reward);
  if (reward.InfiniteLivesDuration > 0) LivesManager::Init().AddInfinityLives();
  PurchaseReports::AnalyticsEvents(pack, reward, awaited);
}

}  // namespace Quindle

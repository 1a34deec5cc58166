#include "economy/store/iap_manager.h"

#include "core/config/loaded_game_configurations.h"
#include "core/dialogs/dialogs.h"
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/texts/language_manager.h"
#include "core/util/utility.h"
#include "economy/lives/lives_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/rewards/reward_items.h"
#include "economy/store/purchase_reports.h"
#include "platform/base/launch.h"

namespace Quindle {
namespace {

// The ids of the latest granted transactions, each followed by a blank.
constexpr char GRANTED_KEY[] = "GrantedTransactions";
constexpr std::size_t GRANTED_KEPT_BYTES = 2000;

IStore& Store() { return Service<IStore>(); }

// As the shop's rows name a pack: by its title, coins by their count, and an offer's pack as an offer.
std::function<std::string()> TitleOf(const StoreIAPItem& pack) {
  if (pack.PackType == eStoreIAPItemType::COIN_PACK) {
    return [coins = pack.Contents().CoinReward] { return Localized("strLocalStoreCoins", coins); };
  }
  return [id = pack.TitleStringId.empty() ? "strLocalStoreOffer" : pack.TitleStringId] { return Localized(id); };
}

// False when the transaction was known already.
bool Remember(const std::string& transactionId) {
  CustomDataManager& save = *CustomDataManager::Instance();
  std::string granted = save.GetString(GRANTED_KEY, " ");
  if (granted.find(" " + transactionId + " ") != granted.npos) return false;
  granted += transactionId + " ";
  if (granted.size() > GRANTED_KEPT_BYTES) granted.erase(0, granted.find(' ', granted.size() - GRANTED_KEPT_BYTES));
  save.SetString(GRANTED_KEY, granted);
  return true;
}

}  // namespace

std::optional<StoreIAPItem> IAPManager::FindPack(const std::string& productId) {
  const auto config = LoadedGameConfigurations::Instance().StoreIAPConfig();
  const auto pack = std::ranges::find(config->IAPItemsList, productId, &StoreIAPItem::ProductIDAndroid);
  return pack == config->IAPItemsList.end() ? std::nullopt : std::optional(*pack);
}

std::vector<StoreIAPItem> IAPManager::PacksOfType(eStoreIAPItemType type) {
  std::vector<StoreIAPItem> packs = LoadedGameConfigurations::Instance().StoreIAPConfig()->IAPItemsList;
  std::erase_if(packs, [type](const StoreIAPItem& pack) { return pack.PackType != type; });
  return packs;
}

std::string IAPManager::GetProductPriceString(const std::string& productID, std::string fallback) {
  const std::string price = Instance() && Instance()->m_initialised ? Store().LocalizedPrice(productID) : "";
  return price.empty() ? fallback : price;
}

void IAPManager::OnCreate() {
  if (!ClaimInstance()) return;
  GetNode().KeepAlive();
  Store().Initialized.Add(*this, &IAPManager::OnInitialized);
  Store().InitializeFailed.Add(*this, [this](const std::string&) { OnInitializeFailed(); });
  Store().Purchased.Add(*this, [this](const StorePurchase& purchase) { StartRoutine(ProcessPurchase(purchase)); });
  Store().PurchaseFailed.Add(*this, &IAPManager::OnPurchaseFailed);
  // A downloaded record may list other packs.
  LoadedGameConfigurations::Instance().LoadedConfigs.Add(*this, &IAPManager::Init);
}

void IAPManager::Init() {
  isInitInProgress = true;
  m_products.clear();
  const auto config = LoadedGameConfigurations::Instance().StoreIAPConfig();
  for (const StoreIAPItem& pack : config->IAPItemsList) {
    m_products.push_back(
        {pack.ProductIDAndroid, static_cast<StoreProductType>(pack.ProductType), pack.DefaultPrice, TitleOf(pack)});
  }
  Store().Initialize(m_products);
}

void IAPManager::OnInitialized() {
  m_initialised = true;
  isInitInProgress = false;
}

// Unlike a set-up that never answers, a refusal lets the next return to the foreground try again.
void IAPManager::OnInitializeFailed() { isInitInProgress = false; }

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  Answer(productId, false, reason);
}

// A set-up started here leaves the flag alone, so that one the store never answers does not keep the next return from
// trying again.
void IAPManager::OnFocus(bool focused) {
  if (!focused || isPurchaseInProgress || isInitInProgress) return;
  m_products.empty() ? Init() : Store().Initialize(m_products);
}

void IAPManager::OnPurchaseClicked(const std::string& productId, PurchaseCallback callback) {
  if (const auto pack = FindPack(productId)) PurchaseReports::Initiated(*pack);
  if (!Utility::CheckInternet()) return Dialogs::ShowNoInternet();
  // A second tap before the store's sheet is up.
  if (isPurchaseInProgress) return;
  m_awaitedProduct = productId;
  purchaseCallback = std::move(callback);
  if (!m_initialised) return Answer(productId, false);
  isPurchaseInProgress = true;
  Store().InitiatePurchase(productId);
}

Routine IAPManager::ProcessPurchase(StorePurchase purchase) {
  // The lives exist from the meta screens on; before those, a sign-in may still replace the player's data.
  co_await Until{[] { return LivesManager::Instance() && LocalDataManager::Instance().HasUserData(); }};
  if (GrantOnce(purchase)) {
    OffersManager::DeletePendingPurchase(purchase.productId);
    Store().ConfirmPurchase(purchase.transactionId);
  }
  Answer(purchase.productId, true);
}

bool IAPManager::GrantOnce(const StorePurchase& purchase) {
  const auto pack = FindPack(purchase.productId);
  return CustomDataManager::Instance()->InOneWrite([&] {
    if (!Remember(purchase.transactionId) || !pack) return;
    const bool awaited = purchaseCallback && m_awaitedProduct == purchase.productId;
    if (pack->PackType == eStoreIAPItemType::OFFER_PACK) {
      // Granted from the record made when its purchase began, since offers change.
      OffersManager::AddPendingPurchaseReward(*pack, awaited);
    } else {
      const GenericRewardData reward = pack->Contents();
      GrantQuietly(reward);
      if (reward.InfiniteLivesDuration > 0) LivesManager::Init().AddInfinityLives();
      if (pack->PackType == eStoreIAPItemType::STARTER_PACK)
        LocalDataManager::Instance().UserData().ExpireStarterPack();
      PurchaseReports::AnalyticsEvents(*pack, reward, awaited);
    }
    // With no caller waiting, nothing animates the grant into the top bar, which would show the old balance until some
    // later change; so it is refreshed here.
    if (!awaited) LocalDataManager::Instance().UserData().MainUIUpdateCallback.Raise();
  });
}

// A caller stays registered after a failure: the store may still complete that purchase later, as when it delivers it
// again on a return to the foreground, and the caller is then told of it as of any success.
void IAPManager::Answer(const std::string& productId, bool successful, PurchaseFailureReason reason) {
  if (productId != m_awaitedProduct) return;
  isPurchaseInProgress = false;
  const auto callback = successful ? std::exchange(purchaseCallback, nullptr) : purchaseCallback;
  if (!callback) return;
  if (const auto pack = FindPack(productId); pack && !successful) PurchaseReports::Failed(*pack);
  callback(productId, successful, reason);
}

void ShowFailureFeedback() {
  Dialogs::ShowMessage({.titleId = "strFailed", .messageId = "strIapFailed", .buttonId = "strOkay"}, Dialogs::FORCED);
}

}  // namespace Quindle

/*
 * Keeps purchases in a JSON ledger that is read afresh for each operation, so nothing but the
 * product table lives in memory. A purchase runs from InitiatePurchase through the sheet to Pay,
 * which saves it and then raises Purchased; ConfirmPurchase takes it out of the ledger. Events
 * about a purchase are raised from posted tasks or from the sheet's answer, not inside the
 * caller's own call.
 */
#include "services/store/local_store.h"

#include "platform/base/main_thread.h"
#include "platform/data/files.h"
#include "platform/data/record.h"
#include "platform/device/device.h"
#include "platform/time/wall_clock.h"
#include "services/store/store_sheet.h"

namespace Quindle {

QUINDLE_RECORD(StorePurchase, productId, transactionId)

struct StoreLedger {
  // Goes up with each purchase and is not lowered when one is confirmed, since transaction ids are
  // built from it.
  int purchasesMade = 0;
  std::vector<StorePurchase> unfinished;
};
QUINDLE_RECORD(StoreLedger, purchasesMade, unfinished)

namespace {

constexpr char LEDGER_FILE[] = "store.json";

StoreLedger ReadLedger() {
  return FromJson<StoreLedger>(Json::Parse(Files::Read(LEDGER_FILE).value_or("")).value_or(Json::Object()));
}

bool Write(const StoreLedger& ledger) { return Files::Write(LEDGER_FILE, ToJsonText(ledger)); }

}  // namespace

void LocalStore::Initialize(const std::vector<StoreProductDefinition>& products) {
  m_products.clear();
  for (const StoreProductDefinition& product : products) m_products[product.id] = product;
  MainThread::Post(BoundTo(*this, [this] {
    Initialized.Raise();
    // The loop walks its own copy of the ledger, so a listener that confirms a purchase here and
    // rewrites the file does not disturb it.
    for (const StorePurchase& purchase : ReadLedger().unfinished) Purchased.Raise(purchase);
  }));
}

std::string LocalStore::LocalizedPrice(const std::string& productId) const {
  const auto product = m_products.find(productId);
  return product == m_products.end() ? "" : product->second.listPrice;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  MainThread::Post(BoundTo(*this, [this, productId] {
    const auto product = m_products.find(productId);
    if (product == m_products.end()) return PurchaseFailed.Raise(productId, PurchaseFailureReason::ProductUnavailable);
    ShowStoreSheet(product->second, BoundTo(*this, [this, productId](bool confirmed) {
                     confirmed ? Pay(productId) : PurchaseFailed.Raise(productId, PurchaseFailureReason::UserCancelled);
                   }));
  }));
}

void LocalStore::Pay(const std::string& productId) {
  StoreLedger ledger = ReadLedger();
  const StorePurchase purchase{
      productId, fmt::format("{:.8}-{}-{}", Device::Instance().Id(), WallClock::UtcNow().ToUnixMilliseconds(),
                             ++ledger.purchasesMade)};
  ledger.unfinished.push_back(purchase);
  // Saved before Purchased is raised: if the app dies in between, the next Initialize delivers the
  // purchase.
  if (!Write(ledger)) return PurchaseFailed.Raise(productId, PurchaseFailureReason::PaymentDeclined);
  MainThread::Post(BoundTo(*this, [this, purchase] { Purchased.Raise(purchase); }));
}

void LocalStore::ConfirmPurchase(const std::string& transactionId) {
  StoreLedger ledger = ReadLedger();
  if (std::erase_if(ledger.unfinished,
                    [&](const StorePurchase& purchase) { return purchase.transactionId == transactionId; }) > 0)
    Write(ledger);
}

}  // namespace Quindle

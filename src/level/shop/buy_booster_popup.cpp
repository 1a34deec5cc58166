/*
 * Sells one pack of a booster for coins. InitData reads the request and copies the catalogue's
 * row, which the purchase later relies on. A level in play is paused once the popup is open and
 * resumed as it closes. A player short of coins is sent to the shop instead, by a way that depends
 * on whether the meta shell is there.
 */
#include "level/shop/buy_booster_popup.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/player/local_data_manager.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/texts/language_manager.h"
#include "level/level_manager.h"
#include "platform/ui/button.h"

namespace Quindle {

void BuyBoosterPopup::InitData() {
  // The booster is required; the other three fall back to empty.
  boostToBuy = additionalData.Get<BoostType>(0);
  goalsPopupRef = additionalData.GetOr<Ref<BasePopup>>(1);
  retryPopupref = additionalData.GetOr<Ref<BasePopup>>(2);
  callback = additionalData.GetOr<Action>(3);
  const auto catalogue = LoadedGameConfigurations::Instance().BoosterConfig();
  const BoosterData* row = catalogue->Find(boostToBuy);
  // Without a row nothing is filled in, and while boostData is empty the buy button does nothing.
  if (!row) return;
  // A copy, so the purchase does not depend on the catalogue handle, which ends with this method.
  boostData = *row;
  boosterTitle->SetText(Localized(row->Title));
  boosterDesc->SetText(Localized(row->Description));
  boosterIcon->SetSprite(Sprite::Find(row->SpritePathPreGame));
  cost->SetText(Localized("strBuyCoinsValue", row->Cost));
  instance->SetText(Format("x{0}", row->InstancesOnPurchase));
}

void BuyBoosterPopup::OnPopupOpenComplete() {
  LevelManager* level = LevelManager::THIS();
  // Remembers whether this popup did the pausing, so that closing it does not resume a level that
  // was already stopped for another reason.
  m_pausedLevel = level && level->gameStatus() == GameState::Playing;
  if (m_pausedLevel) level->SetGameStatus(GameState::Pause);
}

void BuyBoosterPopup::OnClose(Action closed) {
  if (LevelManager* level = LevelManager::THIS(); level && m_pausedLevel) {
    level->Resume();
    level->objects.btnPause->SetInteractable(true);
  }
  BasePopup::OnClose(std::move(closed));
}

void BuyBoosterPopup::OnActionButton() {
  // The second test keeps another tap during the closing from buying twice.
  if (!boostData || closeInitiated) return;
  UserData& player = LocalDataManager::Instance().UserData();
  // Exactly enough coins will do: at a cost of 300, 300 buys and 299 leads to the shop.
  if (player.CoinsCount() < boostData->Cost) return SendToShop();

  player.AddBooster(boostData->BoostType, boostData->InstancesOnPurchase, false);
  player.AddCoins(-boostData->Cost);
  // Runs after both the boosters and the coins are booked, so it sees the new counts.
  if (callback) callback();
  CustomAnalyticsEvent::LogEvent("event_boosters_purchased", {{"booster_count", boostData->InstancesOnPurchase},
                                                              {"booster_name", EnumName(boostData->BoostType)},
                                                              {"gems_spent", boostData->Cost}});
  ClosePopup(true);
}

void BuyBoosterPopup::SendToShop() {
  const auto& shell = Role<IMetaShell>::Get();
  // Without a shell the shop opens as a popup and this one stays, so the player can come back to
  // the offer.
  if (!shell) return OpenPopup(eGamePopups::SHOP_INGAME, {}, false, true);
  ClosePopup(true);
  // The opener must go too before the screen changes. It closes without sound, as this popup has
  // already made one.
  if (const Ref<BasePopup> opener = goalsPopupRef ? goalsPopupRef : retryPopupref) opener->ClosePopup(false);
  shell->RiderctToScreen(eGameScreens::SHOP);
}

}  // namespace Quindle

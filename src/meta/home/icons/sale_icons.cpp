/*
 * Shows the icons of the two offers, counts them down and clears them away when their time is up;
 * the starter pack's icon is built here too. UpdateOfferDetails asks for the offers. After the
 * first reply, a change of the offers or the page's return to view leads to ShowOffers. An offer
 * that has run out goes through TimeUp to the offers manager.
 */
#include "meta/home/icons/sale_icons.h"

#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/player/local_data_manager.h"
#include "core/timers/count_down_timer.h"
#include "core/util/pictures.h"
#include "economy/offers/offers_manager.h"
#include "economy/store/starter_pack.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

OffersManager& Offers() { return OffersManager::Instance(); }

}  // namespace

void SaleIcons::UpdateOfferDetails() {
  const auto settings = LoadedGameConfigurations::Instance().MiscellaneousConfigs();
  const int level = LocalDataManager::Instance().UserData().CurrentMatchThreeLevel();
  if (!settings->OffersFeatureEnabled || level < settings->OffersFeatureMinLevel) return;
  Offers().GetOffersDetails(BoundTo(*this, [this] {
    // Set by the first reply, not by the request: until then ShowOffers does nothing. Later
    // replies find it set and don't add the listener again.
    if (!std::exchange(m_asked, true)) Offers().changed.Add(*this, &SaleIcons::ShowOffers);
    ShowOffers();
  }));
}

void SaleIcons::ShowOffers() {
  if (!m_asked) return;
  ShowOffer(eOfferType::PLAYER_SPECIFIC, *saleIconPlayer, *saleIconPlayerIcon, &SaleIcons::OnSalePlayerTimeUp);
  ShowOffer(eOfferType::UNIVERSAL, *saleIconUniversal, *saleIconUniversalIcon, &SaleIcons::OnSaleUniversalTimeUp);
}

// An expiry changes the offers, which shows them all again.
void SaleIcons::ShowOffer(eOfferType type, Node& icon, Image& picture, void (SaleIcons::*timeUp)()) {
  const std::optional<DateTime> end = Offers().OfferEnd(type);
  // An offer whose end is now or earlier is expired instead of shown. The test of OfferIn ends the
  // round that follows: an emptied slot fails it, so the next ShowOffers does not expire it again.
  if (Offers().OfferIn(type) && end && WallClock::Now() >= *end) return (this->*timeUp)();
  icon.SetActive(Offers().CanShowOffer(type));
  if (!icon.ActiveSelf()) return;
  // Without a picture of its own yet, the offer keeps the one that the icon already has.
  if (const Sprite own = Util::GetSprFromPath(OffersManager::GetIconImagePath(Offers().OfferIn(type)->Id)))
    picture.SetSprite(own);
  if (end) icon.GetInChildren<CountDownTimer>()->SetTime(*end);
}

void SaleIcons::OnSalePlayer() { Offers().OpenOffer(eOfferType::PLAYER_SPECIFIC); }
void SaleIcons::OnSaleUniversal() { Offers().OpenOffer(eOfferType::UNIVERSAL); }
void SaleIcons::OnSalePlayerTimeUp() { TimeUp(eOfferType::PLAYER_SPECIFIC, *saleIconPlayer); }
void SaleIcons::OnSaleUniversalTimeUp() { TimeUp(eOfferType::UNIVERSAL, *saleIconUniversal); }

void SaleIcons::TimeUp(eOfferType type, Node& icon) {
  // Hidden before the offers change, as that leads back into ShowOffer, which decides on the icon
  // anew.
  icon.SetActive(false);
  Offers().ExpireOffer(type);
}

SaleIcons& AddSaleIcons(Node& column) {
  const HomeIcon starter = AddHomeIcon(column, "StarterPackIcon", "meta/chest_gold", {}, Kit::Purple);
  auto& panel = column.Add<StarterPackPanel>();
  panel.mainPanel = starter.node;
  panel.eventText = starter.label;
  starter.button->onClick.Add(panel, &StarterPackPanel::OnClick);

  auto& sales = column.Add<SaleIcons>();
  const auto addIcon = [&column, &sales](const char* name, Kit::Tone tone, void (SaleIcons::*open)(),
                                         void (SaleIcons::*timeUp)()) {
    const HomeIcon icon = AddHomeIcon(column, name, "economy/coins_2", {}, tone);
    // The timer goes on the label's node, where ShowOffer finds it by searching below the icon.
    // timeUp is captured by value because the listener outlives this call, while sales refers to
    // the component itself.
    icon.label->GetNode().Add<CountDownTimer>().AddListner(BoundTo(sales, [&sales, timeUp] { (sales.*timeUp)(); }));
    icon.button->onClick.Add(sales, open);
    return icon;
  };
  const HomeIcon universal =
      addIcon("SaleIconUniversal", Kit::Red, &SaleIcons::OnSaleUniversal, &SaleIcons::OnSaleUniversalTimeUp);
  sales.saleIconUniversal = universal.node;
  sales.saleIconUniversalIcon = universal.picture;
  const HomeIcon player =
      addIcon("SaleIconPlayer", Kit::Green, &SaleIcons::OnSalePlayer, &SaleIcons::OnSalePlayerTimeUp);
  sales.saleIconPlayer = player.node;
  sales.saleIconPlayerIcon = player.picture;
  return sales;
}

}  // namespace Quindle

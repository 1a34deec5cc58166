// The home page's icons of the starter pack and of the two offers, each with its time left.
#pragma once

#include "economy/offers/offer_config_data.h"
#include "meta/home/home_icon.h"

namespace Quindle {

class SaleIcons : public Component {
 public:
  // Asks for the offers, from the level at which they begin.
  void UpdateOfferDetails();
  void OnSalePlayer();
  void OnSaleUniversal();
  // The offer is over: its icon goes, and its slot is emptied.
  void OnSalePlayerTimeUp();
  void OnSaleUniversalTimeUp();

  void OnEnable() override { ShowOffers(); }

  Ref<Node> saleIconPlayer;
  Ref<Node> saleIconUniversal;
  // The offer's own picture, once it has been downloaded.
  Ref<Image> saleIconPlayerIcon;
  Ref<Image> saleIconUniversalIcon;

 private:
  void ShowOffers();
  void ShowOffer(eOfferType type, Node& icon, Image& picture, void (SaleIcons::*timeUp)());
  void TimeUp(eOfferType type, Node& icon);

  bool m_asked = false;
};

SaleIcons& AddSaleIcons(Node& column);

}  // namespace Quindle

// The home page's icons of the starter pack and of the two offers, each with its time left.
#pragma once

#include <map>

#include "economy/offers/offer_config_data.h"
#include "meta/home/home_icon.h"

namespace Quindle {

class SaleIcons : public Component {
 public:
  // Asks for the offers, from the level at which they begin.
  void UpdateOfferDetails();

  void OnEnable() override { ShowOffers(); }

  std::map<eOfferType, HomeIcon> icons;

 private:
  void ShowOffers();

  bool m_asked = false;
};

SaleIcons& AddSaleIcons(Node& column);

}  // namespace Quindle

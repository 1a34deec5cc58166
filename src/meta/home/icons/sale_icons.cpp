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

void SaleIcons::UpdateOfferDetails() {
  const auto settings = LoadedGameConfigurations::Instance().MiscellaneousConfigs();
  const int level = LocalDataManager::Instance().UserData().CurrentMatchThreeLevel();
  if (!settings->OffersFeatureEnabled || level < settings->OffersFeatureMinLevel) return;
  OffersManager::Instance().GetOffersDetails(BoundTo(*this, [this] {
    if (!std::exchange(m_asked, true)) OffersManager::Instance().changed.Add(*this, &SaleIcons::ShowOffers);
    ShowOffers();
  }));
}

void SaleIcons::ShowOffers() {
  if (!m_asked) return;
  OffersManager& offers = OffersManager::Instance();
  for (const auto& [type, icon] : icons) {
    if (offers.OfferIn(type) && WallClock::Now() >= offers.OfferEnd(type)) return offers.ExpireOffer(type);
    icon.node->SetActive(offers.CanShowOffer(type));
    if (!icon.node->ActiveSelf()) continue;
    if (const Sprite picture = Util::GetSprFromPath(OffersManager::GetIconImagePath(offers.OfferIn(type)->Id)))
      icon.picture->SetSprite(picture);
    icon.label->GetNode().Get<CountDownTimer>()->SetTime(*offers.OfferEnd(type));
  }
}

SaleIcons& AddSaleIcons(Node& column) {
  const HomeIcon starter = AddHomeIcon(column, "StarterPackIcon", "meta/chest_gold", {}, Kit::Purple);
  auto& panel = column.Add<StarterPackPanel>();
  panel.mainPanel = starter.node;
  panel.eventText = starter.label;
  starter.button->onClick.Add(panel, &StarterPackPanel::OnClick);

  auto& sales = column.Add<SaleIcons>();
  for (const eOfferType type : EnumValues<eOfferType>()) {
    const bool universal = type == eOfferType::UNIVERSAL;
    const HomeIcon icon = AddHomeIcon(column, universal ? "SaleIconUniversal" : "SaleIconPlayer", "economy/coins_2", {},
                                      universal ? Kit::Red : Kit::Green);
    icon.label->GetNode().Add<CountDownTimer>().AddListner([type] { OffersManager::Instance().ExpireOffer(type); });
    icon.button->onClick.Add(sales, [type] { OffersManager::Instance().OpenOffer(type); });
    sales.icons[type] = icon;
  }
  return sales;
}

}  // namespace Quindle

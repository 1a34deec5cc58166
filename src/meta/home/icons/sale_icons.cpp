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
  OffersSaveData& slots = offers.OffersSaveData();
  for (const auto& [type, icon] : icons) {
    const bool player = type == eOfferType::PLAYER_SPECIFIC;
    const bool showable = player ? offers.CanShowPlayerOffer() : offers.CanShowUniversalOffer();
    const auto end = player ? slots.PlayerOfferEnd() : slots.UniversalOfferEnd();
    const bool running = showable && end && WallClock::Now() < *end;
    icon.node->SetActive(running);
    if (showable && !running) player ? slots.ExpirePlayerOffer() : slots.ExpireUniversalOffer();
    if (!running) continue;
    const auto& offer = player ? offers.CurrentPlayerOfferData() : offers.CurrentUniversalOfferData();
    if (!offer->IconImageUrl.empty()) {
      if (const Sprite picture = Util::GetSprFromPath(OffersManager::GetIconImagePath(offer->Id)))
        icon.picture->SetSprite(picture);
    }
    icon.label->GetNode().Get<CountDownTimer>()->SetTime(*end);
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
    icon.label->GetNode().Add<CountDownTimer>().AddListner([universal] {
      OffersSaveData& slots = OffersManager::Instance().OffersSaveData();
      universal ? slots.ExpireUniversalOffer() : slots.ExpirePlayerOffer();
    });
    icon.button->onClick.Add(sales, [universal] {
      universal ? OffersManager::Instance().OpenUniversalOffer() : OffersManager::Instance().OpenPlayerOffer();
    });
    sales.icons[type] = icon;
  }
  return sales;
}

}  // namespace Quindle

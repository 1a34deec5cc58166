#include "economy/offers/offer_placement_manager.h"
#include "economy/offers/offers_manager.h"
#include "platform/data/prefs.h"
#include "platform/time/wall_clock.h"
#include "support/live_events_test.h"

namespace Quindle {
namespace {

// The embedded backend has a universal offer of two packs from level 26, and a player's offer of one from level 30.
class Offers : public LiveEventsTest {
 protected:
  static OffersManager& Manager() { return OffersManager::Instance(); }
  static OffersSaveData& Slots() { return Manager().OffersSaveData(); }
  static std::vector<std::string> CachedIds() {
    std::vector<std::string> ids;
    for (const OfferConfigData& offer : Manager().OffersData().OffersList) ids.push_back(offer.Id);
    return ids;
  }
};

TEST_F(Offers, OnlyASlotThatHasRestedIsAskedForAgain) {
  Launch({.level = 30});
  EXPECT_EQ(CachedIds(), (std::vector<std::string>{"helping_paw", "picnic"}));
  // The player's offer runs a day and rests five; the universal one runs to Monday and rests a week.
  Slots().ExpirePlayerOffer();
  Slots().ExpireUniversalOffer();
  EXPECT_TRUE(CachedIds().empty());
  game->Run("enter\nhome");
  EXPECT_TRUE(CachedIds().empty());

  game->Run("clock " + std::to_string(6 * 86400 + 60) + "\nrestart\nhome");
  EXPECT_EQ(CachedIds(), std::vector<std::string>{"helping_paw"});
  EXPECT_EQ(Slots().PlayerOfferId, "helping_paw");
  EXPECT_TRUE(Slots().UniversalOfferId.empty());
}

TEST_F(Offers, ATwoPackOfferEndsWithItsSecondPackAndItsSlotRestsFromItsPlannedEnd) {
  Launch({.level = 26});
  ASSERT_EQ(Slots().UniversalOfferId, "picnic");
  const DateTime plannedEnd = Slots().UniversalOfferEnd().value();
  EXPECT_EQ(Slots().UniversalOfferCoolDownEnd(), plannedEnd.AddSeconds(604800));

  Slots().IapCompletedOnUniversalOffer(1);
  EXPECT_FALSE(Slots().IsUniversalOfferExpired());
  EXPECT_TRUE(Slots().IsIapCompletedForUniversalOffer(1));
  EXPECT_FALSE(Slots().IsIapCompletedForUniversalOffer(0));
  Slots().IapCompletedOnUniversalOffer(0);
  EXPECT_TRUE(Slots().UniversalOfferId.empty());
  EXPECT_TRUE(CachedIds().empty());
  EXPECT_EQ(Slots().UniversalOfferCoolDownEnd(), plannedEnd.AddSeconds(604800));
  EXPECT_FALSE(Slots().CanAddUniversalOffer());
  game->Run("restart\nhome");
  EXPECT_FALSE(game->IsShown("SaleIconUniversal"));
}

// The offers and their slots are two writes; a kill between them must not leave an offer that no slot runs, which
// would keep its slot from ever being asked for again.
TEST_F(Offers, AnOfferThatNoSlotHoldsIsDroppedAndItsSlotAskedForAgain) {
  Launch({.level = 30});
  Prefs::DeleteKey("OffersSaveData");
  Prefs::Save();
  game->Run("restart\nhome");
  EXPECT_EQ(CachedIds(), (std::vector<std::string>{"helping_paw", "picnic"}));
  EXPECT_EQ(Slots().PlayerOfferId, "helping_paw");
  EXPECT_EQ(Slots().UniversalOfferId, "picnic");
}

TEST_F(Offers, OnlyAnOfferThatOpenedByItselfStampsItsPlacementAndOneThatHasEndedClosesAtOnce) {
  Launch({.level = 26});
  using enum ePlacementForOffer;
  game->Run("until SaleIconUniversal\ntap SaleIconUniversal");
  AwaitPopup(eGamePopups::OFFER_DOUBLE_POPUP);
  EXPECT_TRUE(OfferPlacementManager::CanShowOffer("picnic", HOME_LEVEL_WON));
  // The coins show above the popup, but only inform.
  EXPECT_TRUE(game->IsShown("GemsPanel"));
  EXPECT_FALSE(game->IsShown("GemsPanel/Plus"));
  game->Run("back\nwait 1");
  EXPECT_TRUE(game->IsShown("GemsPanel/Plus"));
  Manager().OpenUniversalOffer(HOME_LEVEL_WON);
  AwaitPopup(eGamePopups::OFFER_DOUBLE_POPUP);
  EXPECT_FALSE(OfferPlacementManager::CanShowOffer("picnic", HOME_LEVEL_WON));
  game->Run("back\nwait 1");

  Slots().UniversalOfferEndTime = OfferTimeText(WallClock::Now().AddSeconds(-1));
  Manager().OpenUniversalOffer();
  game->Run("wait 2\nexpect popups []");
}

// The popup stays after the offer's end while a purchase is on its way, and its other pack can still be bought.
TEST_F(Offers, BothPacksCanBeBoughtWhenTheOfferEndsDuringThePurchaseOfTheFirst) {
  Launch({.level = 26});
  game->Run("until SaleIconUniversal\ntap SaleIconUniversal\ntap Pack2/Buy\nclock 691200\ntap ConfirmPurchase\nwait 1");
  game->Run("tap Pack1/Buy\ntap ConfirmPurchase\nwait 1");
  for (const char* pack : {"Pack1/Bought", "Pack2/Bought"}) EXPECT_TRUE(game->IsShown(pack)) << pack;
}

TEST_F(Offers, APlacementRestsForItsOwnTimeAfterTheOfferOpenedThere) {
  Launch({.level = 9});
  using enum ePlacementForOffer;
  const auto canShow = [](ePlacementForOffer placement) { return OfferPlacementManager::CanShowOffer("a", placement); };
  OfferPlacementManager::OfferShown("a", HOME_LEVEL_WON);
  EXPECT_FALSE(canShow(HOME_LEVEL_WON));
  EXPECT_TRUE(canShow(HOME_LEVEL_SKIP));
  EXPECT_EQ(OfferPlacementManager::CoolDownTimer(HOME_LEVEL_WON), 14400);
  game->Run("clock 14410\nhome");
  EXPECT_TRUE(canShow(HOME_LEVEL_WON));
  OfferPlacementManager::OfferShown("a", HOME_LEVEL_WON);
  OfferPlacementManager::OfferExpired("a");
  EXPECT_TRUE(canShow(HOME_LEVEL_WON));
}

}  // namespace
}  // namespace Quindle

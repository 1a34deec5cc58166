/*
 * Plays purchases through the running game: scripts tap the buttons and confirm or cancel the
 * store sheet, and the tests compare coins, boosters and visible texts with those from before.
 * Some tests skip the taps and call IAPManager, or raise the store's Purchased event for a
 * delivery that comes late or that nobody asked for. A restart in a script shows whether a grant
 * was saved. The last test has a harness of its own and follows a promoted game up to its reward.
 */
#include "platform/outside/store.h"
#include "core/config/loaded_game_configurations.h"
#include "core/player/player.h"
#include "core/util/utility.h"
#include "economy/lives/lives_manager.h"
#include "economy/offers/offers_manager.h"
#include "economy/promotion/cross_promo_manager.h"
#include "economy/store/iap_manager.h"
#include "economy/store/shop_list.h"
#include "economy/store/shop_screen.h"
#include "economy/store/starter_pack.h"
#include "platform/base/launch.h"
#include "platform/base/main_thread.h"
#include "platform/data/files.h"
#include "services/store/store_sheet.h"
#include "support/live_events_test.h"

namespace Quindle {
namespace {

using enum eGamePopups;

class Store : public LiveEventsTest {
 protected:
  static int Coins() { return Player().CoinsCount(); }
  void Buy(const std::string& button) {
    game->Run("tap " + button + "\nuntil ConfirmPurchase\ntap ConfirmPurchase\nwait 3");
  }
};

TEST_F(Store, ThePageGrantsABundleAndCoinsOnceAndACancelledPurchaseNothing) {
  Launch({.level = 9});
  const int before = Coins();
  const Json shovels = game->State()["boosters"]["Shovel"];
  game->Run("tap ShopTab\ntap bundle_kitten/Frame/Buy\nuntil CancelPurchase\ntap CancelPurchase");
  AwaitPopup(ONE_ACTION_POPUP);
  EXPECT_EQ(Coins(), before);

  game->Run("back\nwait 1");
  Buy("bundle_kitten/Frame/Buy");
  EXPECT_TRUE(LivesManager::Instance()->IsInfiniteActive());
  game->Run("tap HomeTab\nwait 1\ntap GemsPanel\nwait 1");
  Buy("coins_700/Buy");
  EXPECT_TRUE(game->IsShown(std::to_string(before + 1000)));
  game->Run("restart\nhome");
  EXPECT_EQ(Coins(), before + 1000);
  EXPECT_EQ(game->State()["boosters"]["Shovel"].AsInt(), shovels.AsInt() + 1);
}

TEST_F(Store, ThePageCelebratesOnlyASuccessOfAPackInTheStoresRecord) {
  Launch({.level = 9});
  game->Run("tap ShopTab\nwait 1");
  const struct {
    const char* productId;
    bool toast;
  } CASES[] = {{"not_in_the_record", false}, {"coins_250", true}};
  for (const auto& [productId, toast] : CASES) {
    SCOPED_TRACE(productId);
    // Both results say success, so the product id alone decides about the toast. The unknown id
    // comes first, since a toast of coins_250 might still be on screen for a case after it.
    ShopScreen::Instance()->list->PurchaseResult(productId, true, {});
    game->Wait(0.5);
    EXPECT_EQ(game->IsShown("Purchase complete!"), toast);
    EXPECT_EQ(PopupManager::Instance()->TopPopup(), nullptr);
  }
}

TEST_F(Store, ThePacksOfTheShopAndOfAnOfferSpellTheirInfiniteLivesOutInHoursAndMinutes) {
  const struct {
    const char* way;
    std::vector<std::string> times;
  } CASES[] = {
      {"tap ShopTab", {"01h 00m", "03h 00m", "12h 00m"}},
      {"until SaleIconUniversal\ntap SaleIconUniversal", {"01h 00m", "06h 00m"}},
  };
  for (const auto& [way, times] : CASES) {
    SCOPED_TRACE(way);
    Launch({.level = 26});
    game->Run(std::string(way) + "\nwait 2");
    for (const std::string& time : times) EXPECT_TRUE(game->IsShown(time)) << time;
    // The text 01h 00m contains 1h, so this loop relies on IsShown not matching a mere part of a
    // text.
    for (const char* rounded : {"1h", "3h", "6h", "12h"}) EXPECT_FALSE(game->IsShown(rounded)) << rounded;
  }
}

TEST_F(Store, TheWayHomeLeadsPastAStoreSheetOverTheHomePage) {
  Launch({.level = 9});
  game->Run("home");
  // The script after this call is the check itself: home has to get past the sheet, or enter
  // cannot reach the level.
  ShowStoreSheet({.id = "coins_700", .listPrice = "$4.99"}, [](bool) {});
  game->Run("home\nenter");
}

TEST_F(Store, TheSheetNamesWhatIsBoughtInThePlayersLanguage) {
  Launch({.level = 9, .language = "Spanish"});
  game->Run("home");
  // Naming std::tuple in the first entry fixes the element type for the two bare lists after it.
  // The amount has the Spanish thousands dot, and offer_small goes by a general name instead of
  // its id.
  for (const auto& [product, name, price] : {std::tuple("bundle_kitten", "Lote Gatito", "$2.99"),
                                             {"coins_1500", "1.500 monedas", "$9.99"},
                                             {"offer_small", "Oferta especial", "$2.99"}}) {
    IAPManager::Instance()->OnPurchaseClicked(product, [](const std::string&, bool, PurchaseFailureReason) {});
    game->Run("until CancelPurchase");
    EXPECT_TRUE(game->IsShown(name)) << product;
    EXPECT_TRUE(game->IsShown(price)) << product;
    game->Run("tap CancelPurchase\nhome");
  }
}

TEST_F(Store, AnEmptyBoosterButtonSellsItAndSendsAPoorPlayerToTheShopOverThePausedLevel) {
  Launch({.level = 9});
  // Taking away the whole balance makes the later amounts exact: 250 from the pack, then 150 once
  // three shovels have cost 100.
  Player().AddCoins(-Coins());
  game->Run("enter\nsettle");
  OpenPopup(BOOST_BUY_POPUP, {BoostType::Shovel, nullptr, nullptr, nullptr});
  const int shovels = game->State()["boosters"]["Shovel"].AsInt();
  game->Run("until Content/Buy\nwait 1\ntap Content/Buy");
  AwaitPopup(SHOP_INGAME);
  Buy("coins_250/Buy");
  EXPECT_EQ(Coins(), 250);
  game->Run("back\nwait 1\ntap Content/Buy\nwait 2\nexpect popups []\nexpect gameState Playing");
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(game->State()["boosters"]["Shovel"].AsInt(), shovels + 3);
}

TEST_F(Store, APurchaseCutShortAtAnyFileStepIsGrantedOnceOrWasNeverPaid) {
  Launch({.level = 9});
  game->ExpectError("");
  // From the nth step on nothing reaches the disk, as after a kill.
  for (int stepsAllowed = 0, steps = 1; stepsAllowed < steps; stepsAllowed += 2) {
    const int before = Coins();
    bool paid = false;
    // Each round counts its own steps, and the loop goes on while the next allowance is below the
    // last count. If each purchase took 5 steps, the rounds would allow 0, 2 and 4, and 6 < 5
    // would end it. The starting value of 1 just lets the first round in.
    steps = 0;
    // Returning true makes the step fail. Reads pass and are not counted, so they use up none of
    // the allowance. With 2 allowed, the steps met at counts 0 and 1 pass and every later one
    // fails.
    Files::SetFaultHook([&](FileStep step, std::string_view path) {
      if (step == FileStep::Read) return false;
      const bool dead = steps++ >= stepsAllowed;
      // A rename of store.json that gets through marks the purchase as paid, and a blocked one
      // does not. That decides whether 250 coins are due after the restart.
      paid |= !dead && step == FileStep::Rename && path.find("store.json") != path.npos;
      return dead;
    });
    IAPManager::Instance()->OnPurchaseClicked("coins_250", [](const std::string&, bool, PurchaseFailureReason) {});
    game->Run("until ConfirmPurchase\ntap ConfirmPurchase\nwait 1");
    // The restart may touch files as well, so the count is put aside here and restored afterwards,
    // and the loop goes by the purchase alone.
    const int stepsOfPurchase = steps;
    game->Run("restart\nhome");
    steps = stepsOfPurchase;
    EXPECT_EQ(Coins(), before + (paid ? 250 : 0)) << stepsAllowed;
  }
}

TEST_F(Store, TheStarterPackStaysThroughALevelAndGoesAtItsGrant) {
  Launch({.level = 9});
  Player().InitStarterPack();
  // The home page made before the sale began had no icon.
  game->Run("enter\nhome\nuntil StarterPackIcon\nenter\nhome\ntap StarterPackIcon\nwait 1");
  // It grants infinite lives too, but shows only its coins and boosters.
  const int lives = IAPManager::PacksOfType(eStoreIAPItemType::STARTER_PACK).front().Contents().InfiniteLivesDuration;
  // With a duration of 0 the two checks below would say nothing about hidden lives.
  ASSERT_GT(lives, 0);
  EXPECT_FALSE(game->IsShown(Utility::FormatTime(lives)));
  EXPECT_FALSE(game->IsShown(Utility::FormatTimeToRound(lives)));
  const int before = Coins();
  Buy("Content/Buy");
  game->Run("home");
  EXPECT_EQ(Coins(), before + 500);
  EXPECT_FALSE(game->IsShown("StarterPackIcon"));
  EXPECT_FALSE(StarterPackSecondsLeft());
}

TEST_F(Store, AtItsEndTheStarterPackSaysSoOnceAndGoes) {
  Launch({.level = 9});
  Player().InitStarterPack();
  game->Run("enter\nhome\nuntil StarterPackIcon");
  // Three days and a minute, 259260 seconds, take the clock beyond the end of the sale.
  game->Run("clock " + std::to_string(3 * 86400 + 60));
  AwaitPopup(STARTER_PACK_POPUP);
  EXPECT_TRUE(game->IsShown("Expired"));
  EXPECT_FALSE(game->IsShown("Timer"));
  EXPECT_FALSE(StarterPackSecondsLeft());
  game->Run("back\nwait 2\nexpect popups []");
  EXPECT_FALSE(game->IsShown("StarterPackIcon"));
}

TEST_F(Store, ATwoPackOfferArrivesOpensAfterAWinCountsDownAndGoesWhenBought) {
  Launch({.zone = "Asia/Tokyo", .level = 26});
  game->Run("until SaleIconUniversal\nenter");
  EXPECT_TRUE(Files::Exists(OffersManager::GetBgImagePath("picnic")));
  Win();
  game->Until([this] {
    if (game->CanTap("TapButton")) game->Tap("TapButton");
    return IsOnTop(OFFER_DOUBLE_POPUP);
  });
  game->Until("4d 11h");
  const int before = Coins();
  // The second pack goes first: the offer must stay open with Pack1 still on sale. Both packs
  // together bring the 3100 coins, and after that the icon is gone.
  Buy("Pack2/Buy");
  EXPECT_TRUE(game->IsShown("Pack2/Bought"));
  Buy("Pack1/Buy");
  EXPECT_EQ(Coins(), before + 3100);
  game->Run("home\nrestart\nhome");
  EXPECT_FALSE(game->IsShown("SaleIconUniversal"));
}

TEST_F(Store, APurchaseDeliveredWithNoCallerWaitingShowsInTheTopBar) {
  Launch({.level = 9});
  const int before = Coins();
  game->Run("wait 1");
  // Nothing was clicked here, so no caller passes the news on, and the top bar has to show the
  // coins all the same.
  Service<IStore>().Purchased.Raise({"coins_250", "delivered-again"});
  game->Run("wait 1");
  EXPECT_EQ(Coins(), before + 250);
  EXPECT_TRUE(game->IsShown(std::to_string(before + 250)));
}

TEST_F(Store, ACancelledPurchaseThatTheStoreCompletesAfterAllIsReportedToTheCallerThatAskedOnceAsASuccess) {
  Launch({.level = 9});
  game->Run("wait 1");
  // The callback shares ownership of the list, because it is kept beyond the cancelled purchase
  // and called again by a later delivery.
  const auto heard = std::make_shared<std::vector<std::pair<bool, PurchaseFailureReason>>>();
  IAPManager::Instance()->OnPurchaseClicked(
      "coins_250", [heard](const std::string& productId, bool successful, PurchaseFailureReason reason) {
        EXPECT_EQ(productId, "coins_250");
        heard->emplace_back(successful, reason);
      });
  game->Run("until CancelPurchase\ntap CancelPurchase\nwait 1");
  const int before = Coins();
  for (int delivery = 0; delivery < 2; ++delivery) {
    // The two deliveries carry different ids, so both are paid, 500 coins in all. The caller hears
    // just the first of them, which settles its request. On a success the reason reads Unknown.
    Service<IStore>().Purchased.Raise({"coins_250", "completed-after-all-" + std::to_string(delivery)});
    game->Run("wait 1");
  }
  using enum PurchaseFailureReason;
  EXPECT_EQ(*heard, (std::vector<std::pair<bool, PurchaseFailureReason>>{{false, UserCancelled}, {true, Unknown}}));
  EXPECT_EQ(Coins(), before + 2 * 250);
}

// The store may complete a purchase that it reported as failed, as when it delivers it again on a return to the
// foreground. The popup that asked hears of it, so that a pack sold once is not on sale any more.
TEST_F(Store, APurchaseThatFailedAndIsCompletedLaterIsReportedToThePopupThatAskedAndSoldOnce) {
  Launch({.level = 26});
  game->Run("until SaleIconUniversal\ntap SaleIconUniversal");
  AwaitPopup(OFFER_DOUBLE_POPUP);
  const auto& offers = OffersManager::Instance().OffersData().OffersList;
  const auto picnic = std::ranges::find(offers, "picnic", &OfferConfigData::Id);
  ASSERT_NE(picnic, offers.end());
  const std::string productId = picnic->OfferPacks.at(0).ProductIDAndroid;
  const int before = Coins();
  game->Run("until Pack1/Buy\ntap Pack1/Buy\nuntil CancelPurchase\ntap CancelPurchase");
  AwaitPopup(ONE_ACTION_POPUP);
  game->Run("back\nwait 1");
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(game->CanTap("Pack1/Buy"));

  Service<IStore>().Purchased.Raise({productId, "completed-after-all"});
  game->Run("wait 3");
  const int granted = Coins() - before;
  EXPECT_EQ(granted, picnic->OfferPacks.at(0).PackItems.CoinReward);
  EXPECT_TRUE(game->IsShown("Pack1/Bought"));
  EXPECT_FALSE(game->CanTap("Pack1/Buy"));
  // The same delivery heard again grants nothing more.
  Service<IStore>().Purchased.Raise({productId, "completed-after-all"});
  // The popup is closed and opened again, so Bought has to come from what was recorded and not
  // just from the popup that heard the event.
  game->Run("wait 2\nback\nwait 1\nhome\ntap SaleIconUniversal");
  AwaitPopup(OFFER_DOUBLE_POPUP);
  game->Run("wait 1");
  EXPECT_TRUE(game->IsShown("Pack1/Bought"));
  EXPECT_FALSE(game->CanTap("Pack1/Buy"));
  EXPECT_EQ(Coins(), before + granted);
}

// A store that can stop answering its set-ups, as one whose service has gone quiet.
class QuietStore final : public IStore {
 public:
  explicit QuietStore(int& setUps, const bool& answers) : m_setUps(setUps), m_answers(answers) {}
  void Initialize(const std::vector<StoreProductDefinition>&) override {
    ++m_setUps;
    // The count has risen already, whether or not an answer follows. The flag is a reference and
    // is read at each set-up, so the test can silence the store while the game runs.
    if (m_answers) MainThread::Post([this] { Initialized.Raise(); });
  }
  std::string LocalizedPrice(const std::string&) const override { return ""; }
  void InitiatePurchase(const std::string& productId) override {
    MainThread::Post([this, productId] { PurchaseFailed.Raise(productId, PurchaseFailureReason::Unknown); });
  }
  void ConfirmPurchase(const std::string&) override {}

 private:
  int& m_setUps;
  const bool& m_answers;
};

TEST_F(Store, EveryReturnToTheForegroundSetsTheStoreUpAgainThoughTheLastSetUpWasNeverAnswered) {
  int setUps = 0;
  bool answers = true;
  Launch({.level = 9, .beforeBoot = [&] { Provide<IStore>(std::make_unique<QuietStore>(setUps, answers)); }});
  game->Run("wait 1");
  ASSERT_GE(setUps, 1);
  answers = false;
  for (int returns = 1; returns <= 3; ++returns) {
    const int before = setUps;
    // Each move of the clock counts as one return to the foreground. From the second on, the
    // set-up before it is still unanswered, and that must not hold back the next.
    game->Clock(1);
    EXPECT_EQ(setUps, before + 1) << "return " << returns;
  }
}

TEST_F(Store, AnOfferWhoseIdIsAPathIsRefused) {
  Launch({.level = 9});
  OffersManager& offers = OffersManager::Instance();
  // An offer's id leads to its picture, as GetBgImagePath shows with picnic, so an id that points
  // out of the folder is turned away and the list stays empty.
  offers.TakeOffer(eOfferType::PLAYER_SPECIFIC,
                   *Json::Parse(R"({"Id": "../data", "OfferType": "PLAYER_SPECIFIC", "OfferPacks": [{}]})"));
  EXPECT_TRUE(offers.OffersData().OffersList.empty());
}

TEST(CrossPromotion, SwitchesAfterItsHoursAndPaysOnceForAnInstall) {
  const auto promoteTwoGames = [] {
    constexpr char RECORD[] = "ExternalSystem/DefaultConfigs/MISCELLANEOUS_CONFIG";
    // The existing record is read and just its CrossPromoData replaced, so the other settings
    // stay. The third game has a path for an id and must not be promoted, which leaves a and b to
    // take turns.
    Json settings = *Json::Parse(*Resources::Text(RECORD));
    settings.Set("CrossPromoData", *Json::Parse(R"({"CoinReward": 50, "HoursForSwitchingGame": 1, "GamesToPromote": [
        {"UniqueId": "a", "AndroidBundleId": "a", "ImageURL": "http://backend.invalid/files/pictures/offers/picnic"},
        {"UniqueId": "b", "AndroidBundleId": "b", "ImageURL": "http://backend.invalid/files/pictures/offers/picnic"},
        {"UniqueId": "../c", "AndroidBundleId": "c"}]})"));
    Resources::Override(RECORD, settings.Dump());
  };
  Harness game({.level = 9, .noTutorial = true, .beforeServices = promoteTwoGames});
  game.Run("home\ntap InboxTab\ntap QuestsTab\nuntil CrossPromo/Install");
  EXPECT_FALSE(game.IsShown("NoTasks"));
  const std::string first = Player().PromoData().PromoId();
  // 3700 seconds are just over the configured hour of 3600, so the other game is due.
  game.Run("home\nclock 3700\nrestart\nhome");
  const std::string second = Player().PromoData().PromoId();
  EXPECT_EQ(second, first == "a" ? "b" : "a");

  const int before = Player().CoinsCount();
  const char* desktop = std::getenv("XDG_DATA_HOME");
  // Copied into a string, because the pointer from getenv may not survive the setenv that follows.
  // Later the pointer is only tested for null, which tells a variable that was unset from an empty
  // one.
  const std::string realDesktop = desktop ? desktop : "";
  setenv("XDG_DATA_HOME", Files::DataFolder().c_str(), 1);
  // A desktop entry named after the bundle id stands for the installed game; in the settings above
  // that id equals the UniqueId.
  Files::Write("applications/" + second + ".desktop", "");
  // Levels are entered and left twice, so a second payment would show as 100 instead of 50.
  game.Run("enter\nhome\nenter\nhome");
  desktop ? setenv("XDG_DATA_HOME", realDesktop.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Player().CoinsCount(), before + 50);
  EXPECT_EQ(Player().PromoData().PromoId(), first);
}

}  // namespace
}  // namespace Quindle

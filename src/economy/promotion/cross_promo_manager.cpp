/*
 * Promotes one other game at a time, and pays coins once the player has installed it. InitData
 * takes the configured games and CheckPromoData settles the running promotion: it is dropped,
 * rewarded, ended by time or kept. If none is left, another game is picked and its promotion
 * started. The game is handed out only when its picture is on disk, so a missing picture is
 * downloaded and UpdateCrossPromoUI raised from the download's callback.
 */
#include "economy/promotion/cross_promo_manager.h"

#include "core/analytics/custom_analytics_event.h"
#include "core/config/loaded_game_configurations.h"
#include "core/config/records/miscellaneous_data.h"
#include "core/dialogs/dialogs.h"
#include "core/player/player.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/util/device_requests.h"
#include "core/util/pictures.h"
#include "core/util/time_stamps.h"
#include "core/web/file_downloader.h"
#include "platform/base/launch.h"
#include "platform/base/random.h"
#include "platform/data/files.h"
#include "platform/time/wall_clock.h"

namespace Quindle {
namespace {

constexpr char ASSET_FOLDER[] = "PromoAssets/";

// The event stands beside the manager, so listeners can subscribe before there is one and stay
// when it is replaced.
struct Promotion {
  std::optional<CrossPromoManager> manager;
  Event<> pictureSettled;
};

bool IsGameInstalled(const GamePromoConfig& game) { return Util::IsAndroidAppInstalled(game.AndroidBundleId); }

void CrossPromoUICallBack() { CrossPromoManager::UpdateCrossPromoUI().Raise(); }

}  // namespace

// Replaces any earlier manager. InitData runs after the new one is in place, so Instance() already
// finds it during the set-up.
void CrossPromoManager::CreateInstance() { PerLaunch<Promotion>().manager.emplace().InitData(); }

CrossPromoManager* CrossPromoManager::Instance() {
  auto& manager = PerLaunch<Promotion>().manager;
  return manager ? &*manager : nullptr;
}

Event<>& CrossPromoManager::UpdateCrossPromoUI() { return PerLaunch<Promotion>().pictureSettled; }

std::string CrossPromoManager::PicturePath(const GamePromoConfig& game) {
  return ASSET_FOLDER + game.UniqueId + ".png";
}

void CrossPromoManager::InitData() {
  config = LoadedGameConfigurations::Instance().MiscellaneousConfigs()->CrossPromoData;
  // An id names a file.
  std::erase_if(config.GamesToPromote, [](const GamePromoConfig& game) { return !Files::IsPlainName(game.UniqueId); });
  CheckPromoData();
}

std::optional<GamePromoConfig> CrossPromoManager::Listed(const std::string& id) const {
  const auto game = std::ranges::find(config.GamesToPromote, id, &GamePromoConfig::UniqueId);
  return game == config.GamesToPromote.end() ? std::nullopt : std::optional(*game);
}

// A promoted game that has left the config is dropped without a reward, even if it is installed.
void CrossPromoManager::CheckPromoData() {
  std::string lastPromotedGameId;
  if (const std::string id = Player().PromoData().PromoId(); !id.empty()) {
    const auto game = Listed(id);
    const auto start = Util::ParseFileTime(Player().PromoData().PromoStartTimeStamp());
    if (!game) {
      Player().ResetPromoData();
    } else if (IsGameInstalled(*game)) {
      Reward(*game);
      gameToPromote.reset();
    } else if (!start || WallClock::UtcNow() >= start->AddSeconds(config.HoursForSwitchingGame * 3600.0)) {
      // Reached when the game's time is up, where 48 hours would be 172,800 seconds, or when its
      // start cannot be read. The id is remembered so that a different game is preferred next.
      Player().ResetPromoData();
      lastPromotedGameId = id;
    } else {
      gameToPromote = game;
    }
  }
  if (!gameToPromote) {
    gameToPromote = FindGameNotInstalledAndRewarded(lastPromotedGameId);
    if (!gameToPromote) return;
    // Called only for a new pick; a promotion that goes on keeps the start time it has.
    Player().StartGamePromo(gameToPromote->UniqueId);
  }
  if (!GetCrossPromoGame())
    FileDownloader::InitDownload(gameToPromote->ImageURL, PicturePath(*gameToPromote), CrossPromoUICallBack);
}

void CrossPromoManager::Reward(const GamePromoConfig& game) const {
  const int coins = config.CoinReward;
  // The rewarded mark, the cleared promotion and the coins are grouped in one write, since coins
  // saved without the mark could be paid again.
  CustomDataManager::Instance()->InOneWrite([&] {
    Player().GamePromoInstallRewarded(game.UniqueId);
    Player().ResetPromoData();
    if (coins > 0) Player().AddCoins(coins, /*dontUpdateMainUI=*/true);
  });
  // With no coins configured the game still counts as rewarded, but no dialog opens and no
  // analytics event is sent.
  if (coins <= 0) return;

  // With a picture on disk, a thank-you message comes first and the coin popup follows as its
  // action. Otherwise the coin popup opens directly.
  if (const Sprite picture = Util::GetSprFromPath(PicturePath(game))) {
    Dialogs::ShowPictureMessage(
        {.titleId = "strCongratulations",
         .messageId = "strThanksInstallGame",
         .buttonId = "strCollect",
         .picture = picture,
         .nativeSize = true,
         .action = [coins] { OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {coins}, false, /*forceOpen=*/true); },
         .argument = game.GameName});
  } else {
    OpenPopup(eGamePopups::GENERIC_PREMIUM_REWARD, {coins});
  }
  CustomAnalyticsEvent::LogEvent("event_crosspromo_rewarded", {{"gamename", game.GameName}, {"gems_earned", coins}});
}

std::optional<GamePromoConfig> CrossPromoManager::FindGameNotInstalledAndRewarded(
    const std::string& lastPromotedGameId) const {
  std::vector<GamePromoConfig> candidates;
  for (const GamePromoConfig& game : config.GamesToPromote) {
    if (game.UniqueId == lastPromotedGameId) continue;
    if (IsGameInstalled(game)) {
      // A game found installed without having been promoted is marked as rewarded but pays
      // nothing. The mark keeps it out of the candidates even after it is uninstalled.
      Player().GamePromoInstallRewarded(game.UniqueId);
    } else if (std::ranges::count(Player().PromoData().GamesInstallRewarded(), game.UniqueId) == 0) {
      candidates.push_back(game);
    }
  }
  if (!candidates.empty()) return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  // With no other candidate, the last game gets another turn, unless it is installed or no longer
  // listed.
  const auto last = Listed(lastPromotedGameId);
  return last && !IsGameInstalled(*last) ? last : std::nullopt;
}

std::optional<GamePromoConfig> CrossPromoManager::GetCrossPromoGame() const {
  // None while the picture is still missing, although a game may already be chosen.
  return gameToPromote && Files::Exists(PicturePath(*gameToPromote)) ? gameToPromote : std::nullopt;
}

}  // namespace Quindle

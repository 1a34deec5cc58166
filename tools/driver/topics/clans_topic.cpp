// Gallery entries for the views and tabs of the clan page, with other players in them.
#include "core/player/local_data_manager.h"
#include "core/save/custom_data_manager.h"
#include "driver/other_players.h"
#include "driver/topics.h"
#include "social/clans/clan_manager.h"

namespace Quindle {
namespace {

// Stages the clan page for pictures. ListViews queues gallery entries; when one is shown, it goes
// home, marks the name popup as shown, runs its preparation if it has one, and then runs the taps
// that open the view. FoundClans fills the list with other players' clans, while LeadALivelyClan
// makes the player the founder of one with mates and chat. The preparations use the managers of
// the running game, so they come after the step `home` and before the taps.
void FoundClans(Harness&) {
  OtherPlayers others;
  int number = 0;
  for (const std::string name : {"Happy Paws", "Night Owls", "The Whisker Club", "Pond Pals", "Hedgehog Heroes"}) {
    // The last argument reads number before raising it, so the five clans get 1, 5, 9, 13 and 17.
    const std::string clanId = others.FoundClan(others.Add(name + " Boss", 61, 152), name, "Open", 0, 1 + 4 * number++);
    // By now number is 1 to 5, so the first clan gains five more members and the last just one,
    // and the list shows clans of different sizes.
    for (int member = number; member < 6; ++member)
      others.Join(others.Add(fmt::format("Pal {}{}", number, member), 50 - 6 * member, 130 - 17 * member), clanId);
  }
}

void LeadALivelyClan(Harness& game) {
  ClanManager& clans = ClanManager::Instance();
  LocalDataManager::Instance().UserData().JoinClanBonusGiven();
  clans.CreateClan("Happy Paws", "clan_badge_12", "", eClanType::Open, 0, [](bool, const std::string&) {});
  // The new clan may not be there as soon as CreateClan returns, and the next line dereferences
  // MyClan, so wait for it.
  game.Until([&] { return clans.MyClan() != nullptr; });
  const std::string clanId = clans.MyClan()->ClanId();

  OtherPlayers others;
  const auto mia = others.Add("Mia", 87, 231);
  const auto jonas = others.Add("Jonas", 42, 98);
  for (const auto& mate : {others.Add("Lucía", 19, 44), mia, jonas}) others.Join(mate, clanId);
  others.Say(mia, clanId, "#hello");
  clans.SendMessage("Welcome, all of you! Ask for lives whenever you run out.");
  // Closed after the first three mates are in and before Oliver joins; moved below his Join, he
  // would meet an open clan.
  clans.EditClan("", eClanType::Close, 0, [](bool) {});
  game.Wait(0.2);
  others.Say(jonas, clanId, ClanMessageConstants::ASK_LIVES);
  others.Join(others.Add("Oliver"), clanId);
}

void ListViews(std::vector<GalleryEntry>& entries) {
  const auto add = [&](const char* name, void (*prepare)(Harness&), std::string steps, int level = 24) {
    // Captures by copy, since the entry is shown long after this call's parameters are gone.
    const auto show = [=](Harness& game) {
      game.Run("home");
      CustomDataManager::Instance()->SetInt("PlayerNamePopupShown", 1);
      if (prepare) prepare(game);
      game.Run(steps);
    };
    // The level is overwritten, so one given on the command line does not count here: 24, or 5 for
    // CLAN_LOCKED.
    entries.push_back({name, show, [level](HarnessOptions& options) { options.level = level; }});
  };
  add("CLAN_LOCKED", nullptr, "tap ClanTab", 5);
  add("CLAN_OFFLINE", nullptr, "network off\ntap ClanTab");
  add("CLAN_NONE_YET", nullptr, "tap ClanTab");
  add("CLAN_LIST", FoundClans, "tap ClanTab");
  add("CLAN_LIST_INFO", FoundClans, "tap ClanTab\ntap ViewClan");
  add("CLAN_SEARCH", nullptr, "tap ClanTab\ntap SearchTab\ntap SearchButton");
  add("CLAN_CREATE", nullptr, "tap ClanTab\ntap CreateTab");
  add("CLAN_CHAT", LeadALivelyClan, "tap ClanTab");
  add("CLAN_CHAT_STICKERS", LeadALivelyClan, "tap ClanTab\ntap AskLives\ntap StickersButton");
  add("CLAN_MEMBERS", LeadALivelyClan, "tap ClanTab\ntap MembersTab\ntap Jonas");
}

}  // namespace

void AddClansTopic(Topics& topics) { topics.gallerySources.push_back(ListViews); }

}  // namespace Quindle

/*
 * Builds the bottom bar: five visible tabs of equal width and a hidden sixth toggle for the
 * settings, all in one ToggleGroup. A tab animates itself through its built-in change event, while
 * the ordinary change event calls BottomPanel for the click and the home controls. The bar only
 * holds the toggles; whoever builds the scene connects them to pages.
 */
#include "meta/shell/bottom_panel.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr int TAB_COUNT = 5;

Ref<Toggle> AddTab(Node& bar, ToggleGroup& group, int place, std::string name, std::string_view icon, const char* label,
                   bool on = false) {
  Node& tab = bar.AddChild(std::move(name));
  // Anchors are fractions of the bar, so tabs keep equal shares at any width: place 2 spans 0.4 to
  // 0.6.
  tab.SetAnchors({static_cast<float>(place) / TAB_COUNT, 0}, {(place + 1.f) / TAB_COUNT, 1});
  const auto raised =
      Kit::Picture(tab, "Raised", "kit/square_gold",
                   {.at = {0, 90}, .size = {8, 300}, .anchor = Kit::Bottom, .stretch = Kit::Stretch::Wide});
  Kit::Caption(raised, "Label", {.at = {0, -50}, .size = {196, 60}}, label, {.size = 50, .on = Kit::Gold})
      ->format.wrap = false;
  Kit::Picture(tab, "Icon", icon, {.size = {124, 118}});

  auto& player = tab.Add<ClipPlayer>();
  const Clip rise = Clip("Rise")
                        .Y("Raised", {{0, 30}, {0.14f, 100}, {0.24f, 90}})
                        .Y("Icon", {{0, 0}, {0.14f, 64}, {0.24f, 52}})
                        .Scale("Icon", {{0, 1}, {0.14f, 1.32f}, {0.24f, 1.2f}});
  // "Sink" starts at the height of 52 and the scale of 1.2 where "Rise" ends, so change them
  // together or the icon jumps. It leaves "Raised" out, because that picture shows only while the
  // tab is on.
  player.AddClip(rise).AddClip(Clip("Sink").Y("Icon", {{0, 52}, {0.12f, 0}}).Scale("Icon", {{0, 1.2f}, {0.12f, 1}}));
  // A tab that starts on has had no change event to play "Rise", so it is put straight into the
  // clip's last pose.
  if (on) rise.Sample(tab, rise.Length());

  auto& toggle = tab.Add<Toggle>(on);
  toggle.squashes = false;
  toggle.SetGroup(group);
  toggle.ShowWhileOn(raised->GetNode());
  toggle.onValueChangedBuiltIn.Add(player, [&player](bool chosen) { player.Play(chosen ? "Rise" : "Sink"); });
  return toggle;
}

}  // namespace

BottomPanel& AddBottomPanel(Node& parent) {
  Node& bar = *Kit::Group(parent, "BottomPanel", Kit::BottomBand(BottomPanel::HEIGHT));
  bar.SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
  Kit::Picture(bar, "Ground", "meta/bottom_bar", Kit::Fill(-4, -10, -4, -4));
  bar.Add<PointerTarget>();

  auto& group = bar.Add<ToggleGroup>();
  auto& panel = bar.Add<BottomPanel>();
  panel.shopToggle = AddTab(bar, group, 0, "ShopTab", "emoji/tab_shop", "strTabShop");
  panel.inboxToggle = AddTab(bar, group, 1, "InboxTab", "emoji/tab_inbox", "strTabInbox");
  panel.homeToggle = AddTab(bar, group, 2, "HomeTab", "emoji/tab_home", "strTabHome", true);
  panel.clanToggle = AddTab(bar, group, 3, "ClanTab", "emoji/tab_clan", "strTabClan");
  panel.leaderboardToggle = AddTab(bar, group, 4, "LeaderboardTab", "emoji/tab_leaderboard", "strTabLeaderboard");
  // Only ever switched from code; active, it would take the taps on the very middle of the home tab.
  panel.settingsToggle = bar.AddChild("SettingsTab").SetActive(false).Add<Toggle>();
  // Shares the tabs' group, so that the settings page and a tab are not both chosen.
  panel.settingsToggle->SetGroup(group);

  // The badges start hidden, until ShowCount gets a count above zero.
  for (Toggle* toggle : {panel.inboxToggle, panel.clanToggle}) {
    Kit::Badge(*toggle, "Badge", {}, {.at = {66, 46}})->SetActive(false);
  }
  for (Toggle* toggle : bar.GetAllInChildren<Toggle>()) toggle->onValueChanged.Add(panel, &BottomPanel::ToggleDelegate);
  // HomeToggleDelegate uses panel.home, which is still empty here. The caller must set it before
  // the home tab first changes.
  panel.homeToggle->onValueChanged.Add(panel, &BottomPanel::HomeToggleDelegate);
  return panel;
}

}  // namespace Quindle

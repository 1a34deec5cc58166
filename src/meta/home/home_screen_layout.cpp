/*
 * Builds the home page's nodes and hands the page component the references it works with later.
 * HomeScreenLayout adds that component and a panel, then fills the panel in turn with scenery,
 * chests, play button and a group of controls: icon columns, small buttons and side menu. Clicks
 * are bound as the buttons are built. The balloon game's panel goes on the root, beside the page's
 * own panel.
 */
#include "core/popups/popup_manager.h"
#include "core/widgets/mascot.h"
#include "economy/top_bar/top_hud_manager.h"
#include "meta/balloons/balloon_game_controller.h"
#include "meta/home/home_icon.h"
#include "meta/home/home_screen.h"
#include "meta/home/icons/balloon_icon.h"
#include "meta/home/icons/clan_chest_icon.h"
#include "meta/home/icons/free_coins_icon.h"
#include "meta/home/icons/power_rush_icon.h"
#include "meta/home/icons/sale_icons.h"
#include "meta/home/icons/star_tournament_icon.h"
#include "meta/shell/bottom_panel.h"
#include "platform/animation/animator.h"
#include "platform/ui/canvas_group.h"

namespace Quindle {
namespace {

// Offsets grow upwards, so the chests, hung from the top edge, have a negative one: 80 below the
// top bar, whatever its height. PLAY_Y counts from the bottom edge, 200 above the bottom bar.
constexpr float CHESTS_Y = -TopHudManager::HEIGHT - 80;
constexpr float PLAY_Y = BottomPanel::HEIGHT + 200;

void AddScenery(HomeScreen& home, Node& panel) {
  home.episodeBG = Kit::Background(panel, "EpisodeBG", "");
  home.episodeFG = Kit::Picture(panel, "EpisodeFG", "", {.at = {0, -230}, .size = {1080, 600}});
  Mascot& pup = Mascot::Create(panel, {0, -200}, 440);
  Kit::Tappable(pup)->onClick.Add(pup, &Mascot::Cheer);
}

void AddChests(HomeScreen& home, Node& panel) {
  // Both chests share a line and a size. Their positions are 540 apart and each is 450 wide, so a
  // gap of 90 stays between them.
  const auto place = [](float x) { return Kit::Place{.at = {x, CHESTS_Y}, .size = {450, 140}, .anchor = Kit::Top}; };
  home.starGiftBoxPanel =
      AddChestPanel(panel, "StarGiftBox", place(-275), "meta/chest_silver", "kit/star", "strStarBoxProgress");
  home.levelChestPanel =
      AddChestPanel(panel, "LevelChest", place(265), "meta/chest_gold", "kit/paw", "strLevelChestProgress");
  home.starGiftBoxPanel->GetNode().Get<Button>()->onClick.Add(home, &HomeScreen::OnStarBoxClicked);
  home.levelChestPanel->GetNode().Get<Button>()->onClick.Add(home, &HomeScreen::OnLevelChestClicked);
}

void AddPlayButton(HomeScreen& home, Node& panel) {
  const Kit::Place place{.at = {0, PLAY_Y}, .size = {540, 190}, .anchor = Kit::Bottom};
  const auto play = Kit::Button(panel, "PlayButton", Kit::Green, place);
  home.playButtonText =
      Kit::Title(play, "Level", {.at = {0, 12}, .size = {470, 130}}, {}, {.size = 108, .on = Kit::Green});
  play->onClick.Add(home, &HomeScreen::Play);
  Kit::Pulse(play, 0.025f);
  // The badge is a child of the play button, so it goes out of view with it, and its OnEnable runs
  // when the button returns.
  home.powerRushIcon = AddPowerRushBadge(play->GetNode());
  // A sibling in the button's own place, not a child, so that it can be seen while the button is
  // hidden.
  home.itemCollectionObj = Kit::Group(panel, "ItemCollection", place);
}

void AddSideMenu(HomeScreen& home, Node& controls) {
  Node& menu =
      *Kit::Group(controls, "SlidingButtons", {.at = {-125, PLAY_Y}, .size = {150, 150}, .anchor = Kit::BottomRight});
  const auto tray = Kit::Picture(menu, "Tray", "kit/card_cream", {.size = {166, 420}});
  // With the pivot on the bottom edge, the clips' ScaleY unrolls the tray upwards; a centred pivot
  // would make it grow both ways.
  tray->GetNode().SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
  Kit::RoundButton(tray, "Help", Kit::Purple, {.at = {0, -84}, .size = {124, 124}, .anchor = Kit::Top}, "kit/question")
      ->onClick.Add(home, [] { OpenPopup(eGamePopups::HELP_POPUP); });
  Kit::RoundButton(tray, "SettingsPage", Kit::Gold, {.at = {0, -230}, .size = {124, 124}, .anchor = Kit::Top},
                   "kit/gear")
      ->onClick.Add(home, [] { Role<IMetaShell>::Get()->RiderctToScreen(eGameScreens::SETTINGS); });
  Kit::IconButton(menu, "More", Kit::Blue, {.size = {166, 170}}, "kit/up")
      ->onClick.Add(home, &HomeScreen::OnSlidingButtonClick);

  // The paths are node names below the menu, so a renamed Tray, More or Icon would lose its track.
  // Open overshoots to 1.08 at 0.16 s, which makes the 420 high tray about 454, and settles at 1
  // by 0.24 s. Close switches the tray off at 0.15 s, just as its height reaches 0, and so ends in
  // the pose of Idle, to which no trigger leads back.
  home.slidingButtons = menu.Add<Animator>()
                            .AddState(Clip("Idle").Active("Tray", {{0, 0}}).Rotation("More/Icon", {{0, 0}}))
                            .AddState(Clip("Open")
                                          .Active("Tray", {{0, 1}})
                                          .ScaleY("Tray", {{0, 0}, {0.16f, 1.08f}, {0.24f, 1}})
                                          .Rotation("More/Icon", {{0, 0}, {0.2f, 180}}))
                            .AddState(Clip("Close")
                                          .Active("Tray", {{0, 1}, {0.15f, 0}})
                                          .ScaleY("Tray", {{0, 1}, {0.15f, 0}})
                                          .Rotation("More/Icon", {{0, 180}, {0.2f, 0}}))
                            .OnTrigger("Open", "Open")
                            .OnTrigger("Close", "Close");
}

void AddSmallButtons(HomeScreen& home, Node& controls) {
  Kit::IconButton(controls, "SettingsButton", Kit::Cream,
                  {.at = {-100, -95}, .size = {120, 126}, .anchor = Kit::TopRight}, "kit/gear")
      ->onClick.Add(home, &HomeScreen::OnSettingsClicked);
  Kit::IconButton(controls, "MapButton", Kit::Blue,
                  {.at = {125, PLAY_Y}, .size = {166, 170}, .anchor = Kit::BottomLeft}, "emoji/map")
      ->onClick.Add(home, &HomeScreen::OnMapClicked);
  AddSideMenu(home, controls);
}

Node& AddIconColumn(Node& controls, std::string_view name, float x, Kit::Anchor anchor) {
  // The pivot is the middle of the top edge, so a column extends downwards. With a width of 180,
  // an x of 110 leaves 110 - 90 = 20 to the side; -110 mirrors this on the right.
  Node& column = Kit::Column(controls, name, {.size = {180, 0}, .anchor = anchor}, 14)->GetNode();
  return column.SetPivot({0.5f, 1}).SetAnchoredPosition({x, CHESTS_Y - 100});
}

void AddEventIcons(HomeScreen& home, Node& column) {
  home.starTournamentIcon = AddStarTournamentIcon(column);
  AddClanChestIcon(column);
  AddPowerRushButton(column);
  const HomeIcon daily = AddHomeIcon(column, "DailyRewardIcon", "emoji/gift", "strHomeDaily");
  Kit::Rock(daily.picture);
  daily.button->onClick.Add(home, &HomeScreen::OnDailyRewardClicked);
  home.dailyRewardIcon = daily.node;
  AddFreeCoinsIcon(column);
}

}  // namespace

void HomeScreenLayout(Node& root) {
  auto& home = root.Add<HomeScreen>();
  Node& panel = *Kit::Group(root, "DefaultPanel");
  home.defaultPanel = panel;
  AddScenery(home, panel);
  AddChests(home, panel);
  AddPlayButton(home, panel);

  Node& controls = *Kit::Group(panel, "Controls");
  // One group over all the controls lets them fade together, while the chests and the play button
  // lie outside it.
  home.panelToHide = controls.Add<CanvasGroup>();
  AddEventIcons(home, AddIconColumn(controls, "LeftIcons", 110, Kit::TopLeft));
  Node& rightIcons = AddIconColumn(controls, "RightIcons", -110, Kit::TopRight);
  home.saleIcons = AddSaleIcons(rightIcons);
  // On the root, the game's panel is not enlarged when BalloonIcon zooms the default panel.
  AddBalloonIcon(rightIcons, AddBalloonPanel(root));
  AddSmallButtons(home, controls);
  // Needs AddChests and AddPlayButton to have run: the chest references are followed here, and the
  // play button is found by its name.
  home.uiElements = {controls, home.starGiftBoxPanel->GetNode(), home.levelChestPanel->GetNode(),
                     panel.Child("PlayButton")};
}

}  // namespace Quindle

/*
 * Builds the meta scene: the camera, the pages, both bars, the map, the shell, the tutorial and
 * the popups. The order matters twice: later children of the canvas lie above earlier ones, and
 * some parts look up others that must already exist. At the end the tabs and the page view are
 * joined in both directions. A toggle that turns on moves the view and tells the shell, and a page
 * change in the view turns on the matching toggle through RiderctToScreen.
 */
#include "core/popups/popup_manager.h"
#include "economy/store/shop_screen.h"
#include "economy/top_bar/top_hud_manager.h"
#include "meta/home/home_screen.h"
#include "meta/inbox/inbox_popup.h"
#include "meta/map/map_screen.h"
#include "meta/settings/settings_screens.h"
#include "meta/shell/bottom_panel.h"
#include "meta/shell/cam_move_controller.h"
#include "meta/shell/main_ui.h"
#include "meta/tutorial/ftue_manager.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/page_snap_view.h"
#include "social/clans/page/clan_screen.h"
#include "social/leaderboards/leaderboard_db_manager.h"
#include "social/leaderboards/leaderboards_screen.h"

namespace Quindle {
namespace {

// A row's position in PAGES is the page's place in the view, while screen finds its toggle in
// MainUI::bottomBtns. The two orders differ.
struct Page {
  eGameScreens screen;
  const char* name;
  // Without a title the page has the whole screen; with one, a background, and the room between the bars.
  const char* title;
  // Adds the page's BaseScreen to the node that it is given.
  void (*layout)(Node&);
};

// From left to right.
constexpr std::array<Page, MainUI::PAGE_COUNT> PAGES{{
    {eGameScreens::SHOP, "ShopScreen", "strTabShop", ShopScreenLayout},

    {eGameScreens::INVENTORY, "InboxScreen", "strTabInbox", InboxLayout},

    {eGameScreens::HOME, "HomeScreen", nullptr, HomeScreenLayout},

    {eGameScreens::CLAN, "ClanScreen", "strTabClan", ClanScreenLayout},

    {eGameScreens::LEADERBOARD, "LeaderboardsScreen", "strTabLeaderboard", LeaderboardsScreenLayout},

    {eGameScreens::SETTINGS, "SettingsScreen", "strTabSettings", SettingsScreenLayout},
}};

void AddPage(PageSnapView& view, const Page& page) {
  constexpr float HEADER_HEIGHT = TopHudManager::HEIGHT + 30;
  Node& root = view.AddPage(std::string(page.name) + "Page");
  root.Add<ClipRect>();
  if (!page.title) return page.layout(*Kit::Group(root, page.name));

  Kit::PageBackground(root);
  // The body keeps clear of the header, which is 30 taller than the top bar, and of the bottom
  // bar. The header is added after the body and so lies above it.
  Node& body = *Kit::Group(root, page.name, Kit::Fill(0, HEADER_HEIGHT, 0, BottomPanel::HEIGHT));
  if (page.layout) page.layout(body);
  const auto header = Kit::PageHeader(root, "Header", {}, Kit::Blue, HEADER_HEIGHT);
  Kit::Title(header, "Title", {.at = {-160, 8}, .size = {280, 100}, .anchor = Kit::Right}, page.title,
             {.size = 68, .on = Kit::Blue})
      ->format.wrap = false;
}

}  // namespace

void MetaSceneLayout() {
  Node& camera = Node::Create("Main Camera");
  camera.Add<Camera>();
  camera.Add<CamMoveController>();

  Node::Create("LeaderboardDBManager").Add<LeaderboardDBManager>();

  Node& canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  // First on the canvas, and so beneath everything else. It stays off until GenerateBGSprite needs
  // it for a picture.
  const Ref<Node> snapshot = Kit::Group(canvas, "RenderCamera");
  snapshot->SetActive(false);
  const Ref<Node> controls = Kit::Group(canvas, "MainUI");

  auto& view = Kit::Group(controls, "Pages")->Add<PageSnapView>();
  for (const Page& page : PAGES) AddPage(view, page);
  TopHudLayout(controls->AddChild("TopHud"));
  BottomPanel& bar = AddBottomPanel(*controls);
  // The pages have to be built by now, since the bar shows and hides a panel that belongs to the
  // home page.
  bar.home = controls->GetInChildren<HomeScreen>()->panelToHide;
  MapScreenLayout(*Kit::Group(canvas, "MapScreen"));

  // After the home page, which it refreshes as it is created.
  auto& shell = controls->Add<MainUI>();
  // These references are filled in after MainUI has been created, so its OnCreate must not use
  // them.
  shell.m_controls = controls->Add<CanvasGroup>();
  shell.renderCamera = snapshot;
  shell.RenderCameraBG = Kit::Background(snapshot, "RenderCameraBG", "");
  shell.bottomPanel = bar.GetNode();
  shell.lifeCountIndicator = bar.inboxToggle->GetNode().Child("Badge");
  shell.clanCountIndicator = bar.clanToggle->GetNode().Child("Badge");
  // Has to follow eGameScreens, not the order on screen: home comes first here but stands at place
  // 2 in PAGES.
  shell.bottomBtns = {bar.homeToggle, bar.shopToggle,        bar.inboxToggle,
                      bar.clanToggle, bar.leaderboardToggle, bar.settingsToggle};
  shell.intermediateLayer = Kit::Group(canvas, "IntermediateLayer");
  shell.intermediateLayer->SetActive(false).Add<PointerTarget>();

  for (int place = 0; place < MainUI::PAGE_COUNT; ++place) {
    Toggle& toggle = *shell.bottomBtns[static_cast<int>(PAGES[place].screen)];
    const Ref<BaseScreen> screen = view.Content().Child(place).GetInChildren<BaseScreen>();
    // The toggle that is already on, the home tab, raises no event, and its listener is not bound
    // yet. So the first page is set directly, with no old page to leave.
    if (toggle.IsOn()) {
      view.GoToPage(place, false);
      shell.currentScreen = screen;
    }
    toggle.onValueChanged.Add(shell, [&shell, &view, place, screen](bool on) {
      // The tab that turns off reports a change too; acting only on the one that turns on gives a
      // single page change.
      if (!on) return;
      view.GoToPage(place);
      shell.OnPageChanged(screen);
    });
  }
  // A swipe takes the same way as a tap, through the toggle, so the bar and the shell's current
  // page follow the view.
  view.onPageChanged.Add(shell, [&shell](int place) { shell.RiderctToScreen(PAGES[place].screen); });

  // Added last, so that the tutorial lies above the pages and the map, and the popups above the
  // tutorial.
  FtueLayout(*Kit::Group(canvas, "Tutorial"));
  PopupManager::AddToScene(canvas, PopupScenes::Meta);
}

}  // namespace Quindle

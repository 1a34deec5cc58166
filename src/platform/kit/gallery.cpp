/*
 * Fills four sample pages with pieces of the kit, using fixed words and numbers in place of game
 * data. BuildGallery makes the canvas and a snapping page view, then hands each new page node to
 * its builder. The builders share no state, and each adds its own background and, apart from the
 * popup page, a header. Listeners here only set off effects, so nothing reaches beyond the
 * gallery.
 */
#include "platform/kit/gallery.h"

#include <fmt/core.h>

#include "platform/kit/kit.h"
#include "platform/ui/page_snap_view.h"

namespace Quindle::Kit {
namespace {

void ButtonsPage(Node& page) {
  PageBackground(page);
  Rays(page, "Rays", {.at = {0, 400}, .size = {1000, 1000}});
  PageHeader(page, "Header", Literal("Buttons"));
  // The top margin keeps the column clear of the header. Its children need no position, so most
  // places below give a size at most.
  const auto column = Column(page, "Column", Fill(40, PAGE_HEADER_HEIGHT, 40, 0), 34);

  const auto pills = Row(column, "Pills", {}, 44);
  Pill(pills, "Lives", "kit/heart", {}, Literal("Full"), true);
  Pill(pills, "Coins", "kit/coin", {}, Literal("1,250"), true);
  Pill(pills, "Timer", "kit/clock", {.size = {270, 76}}, Literal("2d 4h"));

  const auto play = Button(column, "Play", Green, {.size = {560, 190}}, Literal("Level 12"));
  Pulse(play);
  // A negative margin lets the stars spill 30 past each edge of the button.
  Twinkles(play, "Twinkles", Fill(-30));
  // The listener holds the page by reference, so it may run only while the page exists.
  play->onClick.Add(page, [&page] { ConfettiBurst(page); });
  // The cells give the buttons their size. Two of 460 and the gap of 24 make 944, which fits in
  // the 1000 that the column's margins leave of a 1080 wide page.
  const auto buttons = Grid(column, "Buttons", {}, 2, {460, 150});
  Button(buttons, "Watch", Blue, {}, Literal("Watch"), "kit/video");
  PriceButton(buttons, "Buy", Gold, {}, Literal("Play on"), Literal(900));
  Button(buttons, "Quit", Red, {}, Literal("Spielstand löschen"));
  Button(buttons, "Locked", Green, {}, Literal("Locked"), "kit/lock")->SetInteractable(false);

  const auto icons = Row(column, "Icons");
  IconButton(icons, "Settings", Cream, {}, "kit/gear");
  IconButton(icons, "Pause", Gold, {}, "kit/pause");
  Badge(IconButton(icons, "Music", Green, {}, "kit/music"), "Count", Literal(2));
  RoundButton(icons, "Info", Blue, {}, "kit/info");
  Badge(RoundButton(icons, "Star", Purple, {}, "kit/star"), "Count", Literal(12));
  CloseButton(icons, "Close", {});

  // The label and the value are set apart and have to be kept in step by hand: 13 / 20 is 0.65.
  ProgressBar(column, "Progress", Gold, {.size = {760, 68}}, Literal("13/20"))->SetValue(0.65f);
  const auto tiles = Row(column, "Tiles");
  RewardTile(tiles, "Coins", "kit/coins", {}, Literal(500));
  RewardTile(tiles, "Lives", "kit/heart_infinite", {}, Literal("30m"), Blue);
  RewardTile(tiles, "Stars", "kit/star", {}, Literal("x3"), Cream);
  Spinner(tiles, "Spinner");
  Bubble(column, "Bubble", {.size = {860, 200}},
         Literal("Win <color=#E01F3D>three</color> levels for <sprite=kit/coin> 50, <i>right now!</i> Привет, Łódź"),
         BottomLeft);
}

void ListsPage(Node& page) {
  PageBackground(page);
  // The tabs below end at the header height + 14 + 130 = + 144, so starting at + 160 leaves a gap
  // of 16 under them.
  const Place below = Fill(40, PAGE_HEADER_HEIGHT + 160, 40, 0);
  const auto ranks = LongList(page, "Ranks", below);
  // Builds the parts of a row without their content. The second function given to Show fills them
  // in for an index, finding them by the child names used here.
  const auto rankRow = [](Node& row) {
    ListRowOn(row);
    Badge(row, "Rank", {}, {.at = {84, 4}, .size = {96, 96}, .anchor = Left}, Gold);
    Body(row, "Name", Fill(160, 10, 300, 20), {}, {.size = 52, .align = TextAlign::Left});
    Pill(row, "Stars", "kit/star", {.at = {-140, 2}, .size = {220, 76}, .anchor = Right});
  };
  ranks->Show(500, rankRow, [](Node& row, int index) {
    // Rows are reused for other indices, so both cases must be set: with the green one alone, a
    // row that had shown index 2 would stay green elsewhere.
    row.Get<Image>()->SetSprite(ToneSprite("card", index == 2 ? Green : Cream));
    LabelOf(row.Child("Rank"))->SetText(std::to_string(index + 1));
    // The last of the 500 rows, index 499, still shows 2000 - 1996 = 4.
    LabelOf(row.Child("Stars"))->SetText(std::to_string(2000 - index * 4));
    row.Child("Name").Get<Text>()->SetText(
        fmt::format("Player {}\n<size=40><color=#D2877A><i>Happy Paws</i></color></size>", index + 1));
  });
  const auto empty = EmptyState(page, "Empty", "kit/paw", Literal("No friends here yet. Invite some!"));

  const auto tabs = Tabs(page, "Tabs", TopBand(130, PAGE_HEADER_HEIGHT + 14, 50),
                         {{"World", Literal("World")}, {"Friends", Literal("Friends")}});
  // Both panels share one rectangle, and since one tab is on at a time, one panel shows at a time.
  // The tabs come in the order of their entries, so index 0 is "World".
  tabs[0]->ShowWhileOn(ranks->GetNode());
  tabs[1]->ShowWhileOn(empty);
  PageHeader(page, "Header", Literal("Lists"));
}

void FormsPage(Node& page) {
  PageBackground(page);
  PageHeader(page, "Header", Literal("Forms"), Purple);
  const auto paper = Paper(page, "Paper", Fill(40, PAGE_HEADER_HEIGHT + 30, 40, 40));
  // Rows belong under the content node, which scrolls and stacks them; a child of the list itself
  // would do neither.
  Node& list = ScrollList(paper, "List", Fill(24), 26)->Content();

  Heading(list, "Heading", {}, Literal("What is your name?"));
  TextField(list, "Name", {}, Literal("Type here"), 40);
  const auto sound = Row(list, "Sound");
  Body(sound, "SoundLabel", {}, Literal("Sound"));
  Switch(sound, "SoundSwitch", {})->SetOn(true);
  Body(sound, "MusicLabel", {}, Literal("Music"));
  Switch(sound, "MusicSwitch", {});
  Slider(list, "Volume", {})->SetValue(0.4f);
  // Both options are given this one group, which ties them into a single choice.
  auto& languages = list.Add<ToggleGroup>();
  Option(list, "English", {}, Literal("English"), languages)->SetOn(true);
  Option(list, "Spanish", {}, Literal("Español"), languages);
  for (const char* topic : {"Boosters", "Lives", "Clans", "Events"}) {
    const FoldoutParts foldout = Foldout(list, topic, Literal(topic));
    Paragraph(
        foldout.body, "Text", {},
        Literal("Match four or more pets in a row to make a powerup, and swap two powerups for a far bigger blast."),
        {.align = TextAlign::Left});
    // Comparing as a string_view compares the characters; two plain char pointers would compare
    // addresses. The foldouts share no group, so several can be open at once.
    foldout.toggle->SetOn(topic == std::string_view("Boosters"));
  }
}

void PopupPage(Node& page) {
  PageBackground(page);
  // Pages lie side by side, so whatever the popup draws past this page's edges is cut off before
  // it covers a neighbour.
  page.Add<ClipRect>();
  const PopupParts popup = PopupFrame(page.AddChild("Popup"), {.title = Literal("Level 12"), .size = {920, 1060}});
  // y is up, so a piece anchored to the top needs a negative y to move down into the popup.
  Heading(popup.content, "GoalsHeading", {.at = {0, -76}, .anchor = Top}, Literal("Goals"));
  const auto goals = Row(Well(popup.content, "Well", TopBand(220, 126, 56)), "Goals", {}, 50);
  IconCount(goals, "Hearts", "kit/heart", {}, Literal(30));
  IconCount(goals, "Paws", "kit/paw", {}, Literal(20));
  IconCount(goals, "Stars", "kit/star", {}, Literal(8));

  Heading(popup.content, "BoostersHeading", {.at = {0, -410}, .anchor = Top}, Literal("Choose boosters"));
  const auto boosters = Row(popup.content, "Boosters", {.at = {0, -560}, .anchor = Top}, 44);
  for (const char* icon : {"kit/clock", "kit/coins", "kit/video"}) {
    // Counts the row's children before this pass adds its button: the first pass finds 0 and picks
    // green, the later ones blue.
    const Tone tone = boosters->GetNode().ChildCount() == 0 ? Green : Blue;
    Badge(IconButton(boosters, "Booster", tone, {.size = {176, 184}}, icon), "Count", Literal(2),
          {.at = {-10, 22}, .anchor = BottomRight});
  }
  const auto play =
      Button(popup.content, "Go", Green, {.at = {0, 136}, .size = {480, 170}, .anchor = Bottom}, Literal("Play"));
  // The handle is captured by value because the local one is gone by the time of a tap.
  play->onClick.Add(page, [play] { SparkleBurst(play); });
}

}  // namespace

// The number of pages added here has to match GALLERY_PAGES. The jump comes last, when every page
// exists, and `page` counts from 0 in the order of the calls.
void BuildGallery(Node& root, int page) {
  root.Add<Canvas>();
  auto& pages = Group(root, "Pages")->Add<PageSnapView>();
  ButtonsPage(pages.AddPage("ButtonsPage"));
  ListsPage(pages.AddPage("ListsPage"));
  FormsPage(pages.AddPage("FormsPage"));
  PopupPage(pages.AddPage("PopupPage"));
  pages.GoToPage(page, false);
}

}  // namespace Quindle::Kit

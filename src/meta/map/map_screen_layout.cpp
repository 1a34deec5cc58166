/*
 * Builds the cards of the map and the page that scrolls them. The card layout runs once for every
 * episode and wires the created parts into EpisodePanelInfo, which fills them in UpdateInfo. The
 * page layout must set `contents` before MapScreen creates its cards, since they are placed in
 * that list.
 */
#include "core/widgets/mascot.h"
#include "meta/map/episode_panel_info.h"
#include "meta/map/episode_view.h"
#include "meta/map/map_screen.h"

namespace Quindle {

void EpisodePanelLayout(Node& root) {
  // The card takes 680 of the 800, and the rest is the gap where the paw trail leads to the
  // neighbouring card. The trail is added first so that the card lies over its end.
  root.SetSize({1000, 800});
  Kit::Picture(root, "Trail", "meta/paw_trail", {.at = {0, -376}, .size = {150, 150}});
  Node& card = Kit::Card(root, "Card", Kit::Cream, {.at = {0, 10}, .size = {940, 680}})->GetNode();
  const EpisodeView view = AddEpisodeView(card, {0, 34}, 850);

  auto& panel = root.Add<EpisodePanelInfo>();
  // The whole card takes the tap, also when locked, because OnCardTapped answers that case too.
  Kit::Tappable(card)->onClick.Add(panel, &EpisodePanelInfo::OnCardTapped);
  panel.episodeBg = view.background;
  panel.episodeFg = view.characters;
  panel.lockIcon = view.lock;
  // The ribbon's own label serves as the name, so UpdateInfo writes straight onto it.
  panel.episodeNameTxt =
      Kit::LabelOf(Kit::Ribbon(card, "Name", Kit::Red, {.at = {0, -26}, .size = {680, 140}, .anchor = Kit::Top}));
  panel.episodeNumberTxt = Kit::Heading(card, "Number", {.at = {250, 72}, .size = {400, 80}, .anchor = Kit::BottomLeft},
                                        {}, {.align = TextAlign::Left});
  panel.lvlRangerTxt = Kit::Heading(card, "Levels", {.at = {-250, 72}, .size = {400, 80}, .anchor = Kit::BottomRight},
                                    {}, {.align = TextAlign::Right, .color = Kit::SOFT_INK});
  panel.m_hereMark =
      Kit::Picture(card, "Here", "kit/round_gold", {.at = {0, 110}, .size = {170, 170}, .anchor = Kit::Bottom})
          ->GetNode();
  // The mascot is a child of the mark, so hiding the mark on other episodes' cards hides it as
  // well.
  Mascot::Create(*panel.m_hereMark, {0, 4}, 120, Mascot::Framing::HeadOnly);
  Kit::Bob(panel.m_hereMark, 8);
}

void MapScreenLayout(Node& root) {
  auto& map = root.Add<MapScreen>();
  map.MainPanel = Kit::Group(root, "MainPanel");
  Kit::PageBackground(map.MainPanel);
  // The list begins 20 inside the header's height. The header is added afterwards and covers that
  // strip, so no gap shows between them.
  map.contents = Kit::ScrollList(map.MainPanel, "Episodes", Kit::Fill(0, Kit::PAGE_HEADER_HEIGHT - 20, 0, 0));
  const auto header = Kit::PageHeader(map.MainPanel, "Header", "strMapTitle");
  Kit::CloseButton(header, "CloseMap", {.at = {-100, 6}, .anchor = Kit::Right})->onClick.Add(map, &MapScreen::OnClose);
}

}  // namespace Quindle

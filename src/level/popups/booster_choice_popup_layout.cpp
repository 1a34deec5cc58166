/*
 * Builds what the goals popup and the retry popup have in common and wires it to the
 * BoosterChoicePopup passed in. AddBoosterChoiceFrame makes the window, the tiles' row, the ad
 * button and Play, and keeps in the popup's fields the nodes whose state changes later. The caller
 * then adds its own content to the returned frame. AddBoosterTile makes a single tile for that
 * row.
 */
#include "core/popups/popup_frame.h"
#include "level/popups/booster_choice_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// An unseen button over the whole tile, with a mark on its corner.
Ref<Node> TileButton(Node& tile, std::string_view name) {
  const auto cover = Kit::Group(tile, name);
  // The tile is punched, not the cover, so the picture and marks move with the tap.
  Kit::Tappable(cover)->onTapped.Add(tile, [&tile] { Kit::Punch(tile, 0.1f); });
  return cover;
}

}  // namespace

Kit::PopupParts AddBoosterChoiceFrame(BoosterChoicePopup& popup, bool hard, const char* playTextId) {
  // The window is built at the lower height; 1220 is only noted in the popup here.
  popup.rectMinHeight = 1060;
  popup.rectMaxHeight = 1220;
  const auto frame =
      AddPopupFrame(popup, {.size = {920, popup.rectMinHeight}, .frame = hard ? Kit::Purple : Kit::Blue});
  popup.baseRect = frame.window;
  popup.LevelId = frame.title;
  if (hard) {
    Kit::Pulse(Kit::Badge(frame.window, "Hard", "strLevelHard", {.at = {0, 96}, .size = {380, 84}, .anchor = Kit::Top},
                          Kit::Purple));
  }

  Kit::Heading(frame.content, "BoostersTitle", {.at = {0, -432}, .anchor = Kit::Top}, "strLevelChooseBoosters");
  // The row and the NoBoosters note share this place, so only one of them should show at a time.
  const Kit::Place row{.at = {0, -590}, .anchor = Kit::Top};
  popup.boostersPanel = Kit::Row(frame.content, "Boosters", row, 40)->GetNode();
  const auto later = Kit::Well(frame.content, "NoBoosters", {.at = row.at, .size = {760, 190}, .anchor = Kit::Top});
  Kit::Picture(later, "Lock", "kit/lock", {.at = {-280, 0}, .size = {110, 110}});
  popup.noBoostersText = Kit::Body(later, "Label", {.at = {64, 0}, .size = {540, 150}});
  popup.noBoostersNote = later->GetNode();

  const auto ad =
      Kit::Button(frame.content, "FreeBoosterAd", Kit::Gold, {.at = {0, -786}, .size = {600, 124}, .anchor = Kit::Top},
                  "strLevelFreeBooster", "kit/video");
  ad->onClick.Add(popup, &BoosterChoicePopup::OnBoosterAd);
  popup.adsPanel = ad->GetNode().SetActive(false);

  Kit::Button(frame.content, "Play", Kit::Green, {.at = {0, 112}, .size = {500, 168}, .anchor = Kit::Bottom},
              playTextId)
      ->onClick.Add(popup, &BoosterChoicePopup::OnPlay);
  return frame;
}

Node& AddBoosterTile(Node& boostersPanel, BoostType boost, const Sprite& picture) {
  // The children must be made in the order of TilePart: Picture is 0, Select with its count 1, Buy
  // 2, Selected 3 and Free 4. A child added in between would shift the later indices.
  Node& tile = Kit::Picture(boostersPanel, EnumName(boost), "level/tile")->GetNode();
  Kit::Picture(tile, "Picture", "", {.at = {0, 4}, .size = {140, 140}})->sprite = picture;
  const Kit::Place corner{.at = {-10, 14}, .anchor = Kit::BottomRight};
  Kit::Badge(TileButton(tile, "Select"), "Count", {}, corner);
  // The plus is passed as a literal, where the Free badge passes a text id.
  Kit::Badge(TileButton(tile, "Buy"), "Plus", Kit::Literal("+"), corner, Kit::Green);
  const auto chosen = Kit::Picture(tile, "Selected", "level/tile_chosen");
  Kit::Picture(chosen, "Tick", "level/tick", {.at = {-20, 24}, .size = {84, 84}, .anchor = Kit::BottomRight});
  Kit::Badge(tile, "Free", "strLevelFree", {.size = {160, 60}, .anchor = Kit::Top}, Kit::Gold);
  return tile;
}

}  // namespace Quindle

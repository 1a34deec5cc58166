/*
 * Lays out the editing popup and the badge picker inside the common popup frame. The editing
 * popup's widgets start without content, which its InitData supplies later, while the picker's
 * buttons are complete once built, one for each icon in ClanIconsSO.
 */
#include "core/popups/popup_frame.h"
#include "platform/kit/kit.h"
#include "social/clans/clan_badges.h"
#include "social/clans/clan_settings_form.h"
#include "social/clans/popups/clan_edit_popups.h"

namespace Quindle {

void EditClanInfoLayout(Node& root) {
  auto& popup = root.Add<EditClanInfoPopup>();
  Node& paper = *AddPopupFrame(popup, {.title = "strEditClan", .size = {980, 1150}}).content;
  popup.clanBadge = Kit::Picture(paper, "Badge", "", {.at = {140, -146}, .size = {190, 190}, .anchor = Kit::TopLeft});
  popup.clanNameTxt = Kit::Heading(paper, "Name", {.at = {560, -146}, .size = {600, 150}, .anchor = Kit::TopLeft}, {},
                                   {.align = TextAlign::Left});
  popup.settings = ClanSettingsForm::Create(paper, 264);
  Kit::Button(paper, "Save", Kit::Green, {.at = {0, 112}, .size = {460, 146}, .anchor = Kit::Bottom}, "strClanSave")
      ->onClickBuiltIn.Add(popup, &EditClanInfoPopup::SaveBtnDelegate);
}

void SelectClanBadgeLayout(Node& root) {
  auto& popup = root.Add<SelectClanBadgePopup>();
  Node& paper = *AddPopupFrame(popup, {.title = "strClanChooseBadge", .size = {960, 1260}}).content;
  // Four cells of 190 and three gaps of 18 make 814, which fits the popup's width of 960.
  const auto grid = Kit::Grid(paper, "Badges", {.at = {0, -14}}, 4, {190, 190}, {18, 18});
  for (const ClanIconPair& icon : ClanIconsSO::Instance().ClanIcons()) {
    // The handler keeps its own copy of the image name. That name is what the callback receives;
    // the sprite's name only serves to draw the button.
    Kit::PictureButton(grid, icon.ImageName, icon.Sprite.Name())
        ->onClickBuiltIn.Add(popup, [&popup, name = icon.ImageName] { popup.BadgeItemClickDelegate(name); });
  }
}

}  // namespace Quindle

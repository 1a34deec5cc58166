/*
 * Builds the window that introduces a booster: a lit stage with its picture, then the name, the
 * description and a Continue button that closes it. Picture, name and description are made empty
 * and kept in the popup's fields for InitData to fill.
 */
#include "core/popups/popup_frame.h"
#include "core/texts/text_quindle.h"
#include "level/popups/booster_intro_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {

void BoosterIntroPopupLayout(Node& root) {
  auto& popup = root.Add<BoosterIntroPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strBoosterIntroTitle", .size = {900, 1160}});

  const auto stage = Kit::Group(frame.content, "Stage", {.at = {0, -290}, .size = {520, 460}, .anchor = Kit::Top});
  Kit::Rays(stage, "Rays", {.size = {600, 600}}, Color::Hex(0xffb52e));
  Kit::Glow(stage, "Glow", {.size = {520, 520}});
  popup.boosterIcon = Kit::Picture(stage, "Icon", "", {.size = {340, 340}});
  Kit::Rock(popup.boosterIcon);
  Kit::Twinkles(stage, "Twinkles", {.size = {560, 420}});

  // Wrapped as TextQuindle because InitData sets a string id on it, not a finished text.
  popup.boosterName =
      TextQuindle::Of(*Kit::Heading(frame.content, "Name", {.at = {0, -70}, .size = {720, 100}}, {}, {.size = 76}));
  popup.boosterDesc = TextQuindle::Of(*Kit::Body(frame.content, "Description", {.at = {0, -190}, .size = {700, 130}}));
  CloseOnClick(
      *Kit::Button(frame.content, "Continue", Kit::Green, {.at = {0, 130}, .anchor = Kit::Bottom}, "strContinue"),
      popup);
}

}  // namespace Quindle

/*
 * Puts the pup at the left of a group and a speech bubble beside it, with its tail to the left.
 * The bubble follows the panel's height, less 50: a panel of 400 gets one of 350.
 */
#include "core/widgets/narrator_panel.h"

#include "core/widgets/mascot.h"
#include "core/widgets/typing_text_effect.h"
#include "platform/kit/kit.h"

namespace Quindle {

Node& AddNarratorPanel(Node& parent, std::string_view name, float y, Kit::Anchor anchor, float height) {
  Node& panel = *Kit::Group(parent, name, {.at = {0, y}, .size = {1080, height}, .anchor = anchor});
  Mascot::Create(panel, {-390, -6}, 330);
  const auto bubble = Kit::Bubble(panel, "Speech", {.at = {144, 0}, .size = {730, height - 50}}, {}, Kit::Left);
  Kit::Body(bubble, "Words", Kit::Fill(44, 24, 44, 40), {}, {.size = 54})->GetNode().Add<TypingTextEffect>();
  Kit::Bob(Kit::Picture(bubble, "More", "kit/paw", {.at = {-54, 48}, .size = {52, 52}, .anchor = Kit::BottomRight}), 6);
  // The panel is already hidden when PopIn receives it.
  Kit::PopIn(panel.SetActive(false));
  return panel;
}

}  // namespace Quindle

/*
 * Builds the popup's nodes under the given root and fills the references that
 * `ChoosePlayerProgressionPopup` uses unchecked. The whole layout must therefore be done before
 * `Show` is called.
 */
#include "core/account/choose_player_progression_popup.h"
#include "platform/kit/kit.h"
#include "platform/ui/canvas.h"

namespace Quindle {
namespace {

struct ProgressCard {
  Ref<Toggle> toggle;
  Ref<Text> level;
  Ref<Text> coins;
};

ProgressCard AddCard(Node& content, const char* name, float y, const char* picture, const char* title,
                     ToggleGroup& group) {
  const auto card = Kit::Option(content, name, {.at = {0, y}, .size = {760, 270}, .anchor = Kit::Top}, {}, group);
  Kit::Picture(card, "Picture", picture, {.at = {135, 4}, .size = {200, 200}, .anchor = Kit::Left});
  // The rows lie 70 apart, at 78, 8 and -62, and are 66 high, which leaves a gap of 4.
  const auto row = [](float rowY) { return Kit::Place{.at = {80, rowY}, .size = {400, 66}}; };
  Kit::Heading(card, "Title", row(78), title, {.size = 52, .align = TextAlign::Left});
  // The card is itself the toggle. Its level and coins start empty, and `Show` fills them.
  return {card, Kit::Body(card, "Level", row(8), {}, {.align = TextAlign::Left}),
          Kit::Body(card, "Coins", row(-62), {}, {.align = TextAlign::Left})};
}

}  // namespace

ChoosePlayerProgressionPopup& LayOutChoosePlayerProgressionPopup(Node& root) {
  auto& popup = root.Add<ChoosePlayerProgressionPopup>();
  root.SetSorting(Layer::System).SetClock(Clock::Real).Add<Canvas>();
  Node& content = *Kit::PopupFrame(root.AddChild("Dialog"),
                                   {.title = "strChooseProgress", .size = {920, 1240}, .closeButton = false})
                       .content;
  Kit::Body(content, "Question", {.at = {0, -140}, .size = {760, 180}, .anchor = Kit::Top}, "strChooseProgressDesc");

  // Both cards join this group. `ContinueBtnDelegate` looks at the server's toggle first, so it
  // counts on the group to keep the two from being on together.
  auto& group = content.Add<ToggleGroup>();
  // The cards are 270 high and their positions differ by 295, so 25 is left between them.
  const ProgressCard server = AddCard(content, "serverToggle", -395, "account/cloud", "strCloudProgress", group);
  const ProgressCard local = AddCard(content, "localToggle", -690, "account/device", "strDeviceProgress", group);
  popup.serverToggle = server.toggle;
  popup.serverPlayerLevel = server.level;
  popup.serverPlayerCurrency1 = server.coins;
  popup.localToggle = local.toggle;
  popup.localPlayerLevel = local.level;
  popup.localPlayerCurrency1 = local.coins;
  for (const auto& toggle : {server.toggle, local.toggle}) {
    toggle->onValueChanged.Add(popup, &ChoosePlayerProgressionPopup::ToggleDelegate);
  }

  // Both buttons share this place and the same label, and `OfferContinue` shows one at a time, so
  // the player sees a single button change colour. Only the green one is given a click handler.
  const Kit::Place foot{.at = {0, 140}, .anchor = Kit::Bottom};
  popup.continueBtn = Kit::Button(content, "continueBtn", Kit::Green, foot, "strContinue");
  popup.continueBtn->onClickBuiltIn.Add(popup, &ChoosePlayerProgressionPopup::ContinueBtnDelegate);
  popup.deactiveBtn = Kit::Button(content, "deactiveBtn", Kit::Grey, foot, "strContinue");
  return popup;
}

}  // namespace Quindle

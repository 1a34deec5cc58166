/*
 * Builds the popup's node tree: six equal day cards in two rows of three, a wide seventh card
 * beneath them, and the claim button. The cards go into the popup's slots in day order, so its
 * code can reach a day by index.
 */
#include "core/popups/popup_frame.h"
#include "core/texts/language_manager.h"
#include "meta/daily_login/daily_login_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// The day counts from 1, unlike the slot's index. "Items" stays empty here.
Node& AddDay(Node& parent, int day, const Kit::Place& place, std::string_view chest, float chestSize) {
  Node& slot = Kit::Card(parent, "Day" + std::to_string(day), Kit::Blue, place)->GetNode();
  const auto today = Kit::Card(slot, "Today", Kit::Gold, Kit::Fill(-8));
  Kit::Twinkles(today, "Twinkles", Kit::Fill());
  Kit::Group(slot, "Items", {.at = {0, -22}});
  Kit::Picture(slot, "Closed", chest, {.at = {0, -26}, .size = {chestSize, chestSize}});
  Kit::Picture(slot, "Claimed", "kit/tick", {.at = {-36, 48}, .size = {90, 90}, .anchor = Kit::BottomRight});
  Kit::Heading(slot, "Label", {.at = {0, -46}, .size = {220, 60}, .anchor = Kit::Top},
               Kit::Literal(Localized("strDailyDay", day)), {.size = 50});
  return slot;
}

}  // namespace

void DailyLoginLayout(Node& root) {
  auto& popup = root.Add<DailyLoginPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strDailyRewardTitle", .size = {960, 1320}});
  for (int i = 0; i < DailyLoginPopup::DAYS - 1; ++i) {
    // Integer division picks the row and the remainder the column: i = 4 gives column 1 and row 1,
    // so the card sits at x = 0, y = -485.
    const Kit::Place place{.at = {(i % 3 - 1) * 275, -190 - i / 3 * 295}, .size = {255, 275}, .anchor = Kit::Top};
    popup.slots[i] = AddDay(*frame.content, i + 1, place, "meta/chest_bronze", 180);
  }
  // The loop stops at index 5, which leaves the last slot for day 7.
  popup.slots.back() = AddDay(*frame.content, DailyLoginPopup::DAYS,
                              {.at = {0, -800}, .size = {805, 315}, .anchor = Kit::Top}, "meta/chest_silver", 230);
  Kit::Picture(popup.slots.back(), "Bunny", "Images/pets/bunny", {.at = {-260, 4}, .size = {230, 270}});
  Kit::Picture(popup.slots.back(), "Fox", "Images/pets/fox", {.at = {260, 4}, .size = {230, 270}});
  Kit::Button(frame.content, "Claim", Kit::Green, {.at = {0, 115}, .anchor = Kit::Bottom}, "strDailyClaim")
      ->onClick.Add(popup, &DailyLoginPopup::OnClaim);
}

}  // namespace Quindle

/*
 * Builds the credits window, a happy mascot above a scrolling text.
 */
#include "core/popups/popup_frame.h"
#include "core/widgets/mascot.h"
#include "meta/help/credits_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {

void CreditsLayout(Node& root) {
  auto& popup = root.Add<CreditsPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strSettingsCredits", .size = {960, 1500}});
  Mascot::Create(*Kit::Group(frame.content, "Portrait", Kit::TopBand(320, 40)), {0, 0}, 300)
      .SetMood(Mascot::Mood::Happy);
  // The paragraph is created empty. InitData writes through textComponent, so it has to be set
  // before the popup receives its data.
  popup.textComponent = Kit::Paragraph(Kit::ScrollList(frame.content, "Credits", Kit::Fill(40, 370, 40, 28))->Content(),
                                       "Text", {}, {}, {.size = 44});
}

}  // namespace Quindle

/*
 * Builds the popup in code: a dimmed backdrop, a bobbing video picture, the progress title that
 * the popup rewrites, and a spinner.
 */
#include "economy/ads/multiple_ad_view_popup.h"
#include "platform/kit/kit.h"

namespace Quindle {

void MultipleAdViewLayout(Node& root) {
  auto& popup = root.Stretch().Add<MultipleAdViewPopup>();
  Kit::Dim(root, "Dim", 0.9f);
  Kit::Bob(Kit::Picture(root, "Video", "kit/video", {.at = {0, 220}, .size = {220, 220}}));
  popup.progressText = Kit::Title(root, "Progress", {.size = {900, 120}});
  Kit::Spinner(root, "Spinner", {.at = {0, -190}});
}

}  // namespace Quindle

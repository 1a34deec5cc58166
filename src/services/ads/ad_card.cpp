/*
 * Shows a card for five seconds and reports whether it was watched to its end. The clip named
 * "Run" fills the progress bar and accepts the dialog when time is up; the skip button declines
 * it. The dialog is given one callback for its answer, which sets game time going again after a
 * rewarded ad and then passes the answer on.
 */
#include "services/ads/ad_card.h"

#include "platform/animation/clip_player.h"
#include "platform/base/frame_time.h"
#include "platform/kit/kit.h"
#include "services/system_dialog.h"

namespace Quindle {
namespace {

constexpr float SECONDS = 5;

// Each pet of the board hops in turn.
void AddParade(Node& stage) {
  int place = 0;
  for (const char* pet : {"cat", "frog", "pup", "chick", "fish"}) {
    // The last pet starts at 0.48 s and needs 0.62 s, which fills the clip's 1.1 s exactly. More
    // pets or a longer delay need a longer clip.
    const float start = place * 0.12f;
    const auto picture = Kit::Picture(stage, pet, std::string("board/pieces/") + pet,
                                      {.at = {(place++ - 2) * 190, 0}, .size = {176, 176}});
    picture->GetNode().Add<ClipPlayer>(Clip("Hop", 1.1f)
                                           .Y("", {{start, 0}, {start + 0.24f, 130}, {start + 0.48f, 0}})
                                           .ScaleY("", {{start + 0.44f, 1}, {start + 0.52f, 0.8f}, {start + 0.62f, 1}})
                                           .Loop());
  }
}

void AdCardLayout(Node& root, SystemDialog& card, bool rewarded) {
  Kit::PageBackground(root);
  Kit::Rays(root, "Rays", {.size = {1500, 1500}}, Color::White().WithAlpha(0.5f));
  Kit::Pulse(Kit::Ribbon(root, "Slogan", Kit::Red, {.at = {0, 400}, .size = {920, 190}}, "strAdSlogan"));
  AddParade(*Kit::Group(root, "Parade", {.at = {0, -40}}));
  Kit::Caption(root, "Note", {.at = {0, -330}, .size = {860, 190}}, rewarded ? "strAdWatchToEnd" : "strAdBreak",
               {.size = 58});
  Kit::ProgressBar(root, "Progress", Kit::Gold, {.at = {0, -560}, .size = {760, 64}});
  Kit::Button(root, "SkipAd", Kit::Grey, {.at = {-200, -110}, .size = {330, 120}, .anchor = Kit::TopRight}, "strAdSkip")
      ->onClick.Add(card, &SystemDialog::Decline);
  // The bar and the event share SECONDS, so the card is accepted just as the bar is full.
  root.Add<ClipPlayer>(Clip("Run")
                           .Track("Progress", Curve::Linear({{0, 0}, {SECONDS, 1}}),
                                  [](Node& bar, float t) { bar.Get<Slider>()->SetValue(t); })
                           .Event(SECONDS, &SystemDialog::Accept));
}

}  // namespace

void ShowAdCard(bool rewarded, std::function<void(bool)> done) {
  // Has to be built before time is stopped below, or it would remember a scale of 0.
  auto finish = [rewarded, scaleBefore = Time::Scale(), done = std::move(done)](bool watched) {
    // If the scale is no longer 0, something else has set it while the card was up, and that value
    // stands.
    if (rewarded && Time::Scale() == 0) Time::SetScale(scaleBefore);
    done(watched);
  };
  if (rewarded) Time::SetScale(0);
  Node::Build("LocalAd", nullptr,
              [&](Node& root) { AdCardLayout(root, root.Add<SystemDialog>(std::move(finish)), rewarded); });
}

}  // namespace Quindle

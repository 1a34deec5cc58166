/*
 * Builds the banners as hidden screens and stores their nodes in LevelObjects for other code to
 * show. HiddenScreen gives each one its sorting and an AnimationManager, and the builders add the
 * content and a ClipPlayer. Clips find the nodes they move by path, so the names given here and
 * the paths in the clips must agree. Sweeping banners and praise words report their end through an
 * event, while the win banner has a clip and a component of its own.
 */
#include "level/hud/banners_layout.h"

#include "core/widgets/mascot.h"
#include "level/hud/goal_row.h"
#include "level/hud/pre_complete_banner_anim.h"
#include "level/hud/pre_play.h"
#include "level/menus/animation_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/data/format.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// Banners pass over flying pieces, and under popups.
Node& HiddenScreen(Node& parent, std::string_view name) {
  Node& screen = Kit::Group(parent, name)->SetSorting(Layer::Flights, 100).SetActive(false);
  screen.Add<AnimationManager>();
  return screen;
}

// Returns the inner "Words" group, not the band, so that the text can slide sideways while the
// band only changes height. Sweep addresses the two as "Band" and "Band/Words".
Node& Band(Node& screen, float height) {
  const auto band =
      Kit::Picture(screen, "Band", "level/banner", {.size = {200, height}, .stretch = Kit::Stretch::Wide});
  return *Kit::Group(band, "Words", {.size = {1000, height}});
}

// The band unrolls, its words sweep through, and it rolls up again.
Clip Sweep(float length) {
  // For a length of 1.3 the words arrive by 0.32, drift slowly until 0.94 and are gone at 1.22,
  // while the band closes from 1.12 to 1.3. The length must exceed 0.68, or the word keys at 0.32
  // and length - 0.36 fall out of order.
  return Clip("Sweep")
      .ScaleY("Band", {{0, 0}, {0.18f, 1.08f}, {0.28f, 1}, {length - 0.18f, 1}, {length, 0}})
      .X("Band/Words", {{0, 1300}, {0.32f, 16}, {length - 0.36f, -16}, {length - 0.08f, -1300}})
      .Event(0.05f, &AnimationManager::SwishSound)
      .Event(length, &AnimationManager::OnFinished);
}

Node& SweepingText(Node& panel, std::string_view name, const char* textId, float size, float seconds) {
  Node& screen = HiddenScreen(panel, name);
  Kit::Title(Band(screen, 270), "Label", {.size = {980, 180}}, textId, {.size = size, .on = Kit::Blue});
  screen.Add<ClipPlayer>(Sweep(seconds));
  return screen;
}

// The number picks both the node's name and the text, so 2 gives "gratzWord2" and "strPraise2".
Node& PraiseWord(Node& panel, int number, Color color) {
  Node& screen = HiddenScreen(panel, Format("gratzWord{0}", number));
  const auto word = Kit::Group(screen, "Word", {.size = {900, 220}});
  Kit::Glow(word, "Glow", {.size = {700, 700}}, color.WithAlpha(0.6f))->GetNode().SetLocalScale({1.4f, 0.6f});
  Kit::Title(word, "Label", {.size = {900, 220}}, Format("strPraise{0}", number), {.size = 160, .color = color});
  // The word pops in tilted, settles, then rises and fades from 0.68 on. OnFinished fires with the
  // last key, when the word is fully transparent.
  screen.Add<ClipPlayer>(Clip("Praise")
                             .Scale("Word", {{0, 0}, {0.16f, 1.2f}, {0.28f, 1}, {0.95f, 1.06f}})
                             .Rotation("Word", {{0, -14}, {0.2f, 6}, {0.35f, 3}})
                             .Y("Word", {{0, 0}, {0.6f, 30}, {0.95f, 170}})
                             .Alpha("Word", {{0, 1}, {0.68f, 1}, {0.95f, 0}})
                             .Event(0.95f, &AnimationManager::OnFinished));
  return screen;
}

// Unlike the sweeps and the praise words, this clip raises no OnFinished event; it ends with the
// whole screen faded to 0.
Node& WellDone(Node& panel) {
  Node& screen = HiddenScreen(panel, "PreCompleteBanner");
  screen.Add<PreCompleteBannerAnim>();
  Kit::Dim(screen, "Dim", 0.5f);
  const auto prize = Kit::Group(screen, "Prize", {.size = {900, 700}});
  Kit::Rays(prize, "Rays", {.at = {0, 160}, .size = {1100, 1100}});
  Mascot::Create(*prize, {0, 230}, 420, Mascot::Framing::HeadOnly).SetMood(Mascot::Mood::Happy);
  Kit::Ribbon(prize, "Ribbon", Kit::Red, {.at = {0, -60}, .size = {860, 200}}, "strLevelWellDone");
  // The inner function copies the position, because it runs when the clip reaches the event, long
  // after this call has returned.
  const auto confetti = [](Vec2 at) { return [at](Node& playing) { Kit::ConfettiBurst(playing, at); }; };
  // The empty path stands for the screen itself, so the dimming, the rays and the prize fade
  // together.
  screen.Add<ClipPlayer>(Clip("WellDone")
                             .Alpha("", {{0, 0}, {0.2f, 1}, {2.7f, 1}, {2.95f, 0}})
                             .Scale("Prize", {{0, 0.2f}, {0.3f, 1.12f}, {0.45f, 1}})
                             .Event(0.05f, &PreCompleteBannerAnim::SwishSound)
                             .Event(0.25f, confetti({-280, 100}))
                             .Event(0.6f, confetti({280, 200}))
                             .Event(1.1f, confetti({0, 300})));
  return screen;
}

}  // namespace

void GoalsBannerLayout(Node& canvas, LevelObjects& objects) {
  Node& screen = HiddenScreen(canvas, "PrePlay");
  Node& words = Band(screen, 500);
  auto& banner = screen.Add<PrePlay>();
  // The title and the goal row are left empty here, and PrePlay gets hold of both so that they can
  // be filled for the level at hand.
  banner.title = Kit::Title(words, "Title", {.at = {0, 146}, .size = {900, 110}}, {}, {.size = 88, .on = Kit::Blue});
  banner.targetsRoot = AddGoalRow(Kit::Paper(words, "Paper", {.at = {0, -56}, .size = {860, 270}})->GetNode(), 820);
  screen.Add<ClipPlayer>(Sweep(1.9f));
  objects.PrePlay = screen;
}

void BannersLayout(Node& panel, LevelObjects& objects) {
  objects.noMoreMatches = SweepingText(panel, "NoMoreMatches", "strNoMoreMatches", 72, 1.3f);
  objects.completeLabel = SweepingText(panel, "CompleteLabel", "strLevelCompleted", 124, 1.5f);
  objects.preCompleteBanner = WellDone(panel);

  for (const unsigned color : {0xffe45cu, 0xffa8e0u, 0x8fe6ffu, 0xb6ff5cu}) {
    // Taken from the list's size before the word is added, so an empty list yields 1 to 4. Word
    // and sound are appended together, which keeps the same index valid in both lists.
    const int number = static_cast<int>(objects.gratzWords.size()) + 1;
    objects.gratzWords.emplace_back(PraiseWord(panel, number, Color::Hex(color)));
    objects.gratzWordsAudio.push_back(AudioClip::Named(Format("praise_{0}", number)));
  }

  const auto skip = Kit::Caption(panel, "SkipText", {.at = {0, 290}, .size = {900, 80}, .anchor = Kit::Bottom},
                                 "strTapToSkip", {.size = 58});
  Kit::Pulse(skip);
  objects.goPreWinAnimSkipText = skip->GetNode().SetActive(false);
}

}  // namespace Quindle

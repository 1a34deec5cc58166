
/*
 * Builds the loading scene from code: a camera, a touch receiver, the cover with its hint panel,
 * and the animator whose clips drive LoadingScreen. TransIn drops the cover from above and
 * TransOut lets it leave downward. Their events call the screen's methods at set moments, so the
 * clip times decide the order of a switch. The trigger names must match those that LoadingScreen
 * sets.
 */
#include "core/transition/loading_screen.h"
#include "core/transition/scene_names.h"
#include "core/widgets/mascot.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"

namespace Quindle {

namespace {

constexpr float SLIDE_SECONDS = 0.4f;
// Added to the cover's travel in PlaceCover: a cover 1920 high starts at 1956 and leaves to -1956.
constexpr float EDGE_HEIGHT = 36;
// Must follow the node names given in BuildLoadingScene and AddCover, since both slides find the
// cover by it.
constexpr char COVER[] = "LoadingCanvas/Cover";

// Returns a recipe and builds nothing yet; ShowHint instantiates it under the hint panel. The two
// pointers are captured as they are, so the texts must outlive the list, as literals do.
Layout Hint(const char* sprite, const char* textId) {
  return [=](Node& root) {
    const auto panel = Kit::Panel(root, "Panel", Kit::Gold, {.size = {940, 400}});
    const auto paper = Kit::Paper(panel, "Paper", Kit::Fill(26, 26, 26, 40));
    Kit::Glow(paper, "Glow", {.at = {-300, 0}, .size = {300, 300}});
    Kit::Bob(Kit::Picture(paper, "Icon", sprite, {.at = {-300, 0}, .size = {190, 190}}), 8);
    Kit::Heading(paper, "Title", {.at = {120, 104}, .size = {580, 76}}, "strLoadingHintTitle");
    Kit::Body(paper, "Text", {.at = {120, -36}, .size = {580, 200}}, textId);
  };
}

// 1 is just above the screen, whatever its height, and 0 covers it.
void PlaceCover(Node& cover, float raised) { cover.SetAnchoredPosition({0, raised * (cover.Size().y + EDGE_HEIGHT)}); }

void AddCover(Node& root, LoadingScreen& screen) {
  const auto cover = Kit::Group(root, "Cover");
  Kit::PageBackground(cover);
  for (const auto& [name, place] : {std::pair{"TopEdge", Kit::TopBand(EDGE_HEIGHT, -EDGE_HEIGHT)},
                                    std::pair{"BottomEdge", Kit::BottomBand(EDGE_HEIGHT, -EDGE_HEIGHT)}}) {
    Kit::Group(cover, name, place)->Add<Image>(Kit::SUNSHINE);
  }
  Kit::Picture(cover, "Title", "splash/title", {.at = {0, 620}, .size = {560, 330}});
  Kit::Rays(cover, "Rays", {.at = {0, 130}, .size = {900, 900}}, Color::White().WithAlpha(0.45f));
  Mascot::Create(*cover, {0, 130}, 500).SetMood(Mascot::Mood::Happy);
  Kit::Pulse(Kit::Title(cover, "LoadingText", {.at = {0, -230}}, "strLoading", {.on = Kit::Blue}));

  screen.hintPanel = Kit::Group(cover, "HintPanel", {.at = {0, -560}, .size = {940, 400}});
  // The triggers are those ShowHint and HideHint set. HideHint also reads the length of the Exit
  // clip, so a longer fade delays the hint's removal with it.
  screen.hintPanel->Add<Animator>()
      .AddState(Clip("Hidden").Alpha("", {{0, 0}}))
      .AddState(Clip("Start").Alpha("", {{0, 0}, {0.12f, 1}}).Scale("", {{0, 0.7f}, {0.18f, 1.05f}, {0.26f, 1}}))
      .AddState(Clip("Exit").Alpha("", {{0, 1}, {0.2f, 0}}))
      .OnTrigger("Start", "Start")
      .OnTrigger("Exit", "Exit");
  // TransIn switches it on, and TransOut off again at its end.
  cover->SetActive(false);
}

void AddSlides(Node& root) {
  // ShowHint has to come before ActionOnLoad, which overwrites the flag it tests. ActionOnLoad
  // waits for the last key, when the cover is at 0 and hides the old scene's removal.
  root.Add<Animator>()
      .AddState(Clip("Idle"))
      .AddState(Clip("TransIn")
                    .Active(COVER, {{0, 1}})
                    .Track(COVER, {{0, 1}, {SLIDE_SECONDS, 0}}, PlaceCover)
                    .Event(0, &LoadingScreen::EnableTouchReciever)
                    .Event(0, &LoadingScreen::EnableCamera)
                    .Event(0, &LoadingScreen::PlaySFxSound)
                    .Event(0.2f, &LoadingScreen::ShowHint)
                    .Event(SLIDE_SECONDS, &LoadingScreen::ActionOnLoad))
      .AddState(Clip("TransOut")
                    .Track(COVER, {{0, 0}, {SLIDE_SECONDS, -1}}, PlaceCover)
                    .Active(COVER, {{0, 1}, {SLIDE_SECONDS, 0}})
                    .Event(0, &LoadingScreen::HideHint)
                    .Event(0, &LoadingScreen::PlaySFxSound)
                    .Event(SLIDE_SECONDS, &LoadingScreen::TrasnOutComplete))
      .OnTrigger("TransIn", "TransIn")
      .OnTrigger("TransOut", "TransOut");
}

void BuildLoadingScene() {
  // On the real clock, because the clips' events carry the switch and a level may be left while
  // paused.
  Node& root = Node::Create("LoadingScreen").SetSorting(Layer::Loading).SetClock(Clock::Real);
  auto& screen = root.Add<LoadingScreen>();
  // It shows the cover only while no scene has a camera of its own.
  screen.camera = root.AddChild("Camera").Add<Camera>();
  screen.camera->priority = -1;

  Node& canvas = root.AddChild("LoadingCanvas");
  canvas.Add<Canvas>();
  canvas.SetSorting(Layer::Loading);
  screen.touchReciever = Kit::Group(canvas, "TouchReciever");
  screen.touchReciever->SetActive(false).Add<PointerTarget>();
  AddCover(canvas, screen);
  AddSlides(root);

  // Shown in this order, one for each switch with the timer; the sixth starts again at the first.
  screen.ingameBoostersList = {
      Hint("board/powerups/striped_horizontal", "strLoadingHintStriped"),
      Hint("board/powerups/explosive", "strLoadingHintExplosive"),
      Hint("board/powerups/firecracker", "strLoadingHintFirecracker"),
      Hint("board/powerups/rainbow", "strLoadingHintRainbow"),
      Hint("icons/boosters/stripes_explosive", "strLoadingHintPairs"),
  };
  screen.pregameBoostersList = {
      Hint("kit/star_big", "strLoadingHintStars"),
      Hint("kit/heart_big", "strLoadingHintLives"),
      Hint("kit/coins", "strLoadingHintMoves"),
      Hint("icons/boosters/rainbow", "strLoadingHintBoosters"),
  };
}

}  // namespace

void RegisterLoadingScene() { Scenes::Register(SceneNames::LOADING, BuildLoadingScene); }

}  // namespace Quindle

/*
 * Builds the node trees of the two start-up scenes and connects each to its director. The builders
 * fill the director's public references, most of which the directors use without a null test, so a
 * panel or button removed here must also go there. Clips find their targets by node name, so the
 * names given to nodes and those used in the clips have to match.
 */
#include "app/startup/startup_layouts.h"

#include "app/startup/game_init.h"
#include "app/startup/pre_splash.h"
#include "core/account/account_objects.h"
#include "core/popups/popup_manager.h"
#include "core/save/custom_data_manager.h"
#include "core/texts/language_manager.h"
#include "core/transition/dont_destroy_object.h"
#include "core/widgets/mascot.h"
#include "core/widgets/screen/drag_threshold_fix.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"
#include "platform/render/camera.h"
#include "social/sign_in/authentication_manager.h"

namespace Quindle {

namespace {

// Shared by the title's place and the first key of the BlackOut clip; if they differed, the title
// would jump as the clip began.
constexpr float TITLE_Y = 560;

// The camera, and a canvas with the meadow and the pup.
Node& AddStage() {
  Node::Create("Main Camera").Add<Camera>();
  Node& canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  Kit::Background(canvas, "Background", "Images/episodes/bg_1/pets_bg");
  Mascot::Create(canvas, {0, -170}, 520);
  return canvas;
}

// "Loading..." over a trail of paw prints.
Ref<Node> AddLoadingPanel(Node& canvas) {
  const auto panel = Kit::Group(canvas, "LoadingPanel", {.at = {0, -650}, .size = {760, 260}});
  Kit::Title(panel, "Label", {.at = {0, 60}}, "strLoading");
  const auto trail = Kit::Group(panel, "Trail", {.at = {0, -70}});
  Clip walk("Walk", 1.6f);
  for (int step = 0; step < 5; ++step) {
    const std::string name = "Paw" + std::to_string(step);
    // Centres five paws on the group, at x from -220 to 220 in steps of 110, and sets them 16
    // below and above the line in turn, like left and right feet.
    const Vec2 at{(step - 2) * 110, step % 2 == 0 ? -16 : 16};
    Kit::Picture(trail, name, "kit/paw", {.at = at, .size = {84, 84}})->GetNode().SetLocalRotation(-90);
    const float time = 0.2f * step;
    // Each paw pops in 0.2 seconds after the one before, overshooting to 1.15 before it settles.
    // The last starts at 0.8 and settles at 1.0, and all shrink together from 1.35 to 1.55, just
    // inside the 1.6 second loop. A seventh paw would settle at 1.4, after the shared key at 1.35,
    // and break the order of the keys.
    walk.Scale(name, {{time, 0}, {time + 0.12f, 1.15f}, {time + 0.2f, 1}, {1.35f, 1}, {1.55f, 0}});
  }
  // The player sits on the trail because the clip names the paws, which are its children.
  trail->Add<ClipPlayer>(walk.Loop());
  return panel;
}

void AddDebugPanel(Node& canvas, PreSplash& director) {
  const auto panel = Kit::Panel(canvas, "HackPanel", Kit::Purple, {.size = {860, 720}});
  director.hackPanel = panel->GetNode();
  director.hackText = Kit::Title(panel, "HackText", {.at = {0, 210}, .size = {740, 200}}, Kit::Literal("Test build"));
  // The buttons hang from this inner group and the text from the panel itself, so
  // DeleteDataDelegate can hide the buttons and still show its message.
  director.worldSelectionPanel = Kit::Group(panel, "WorldSelectionPanel");
  Kit::Button(director.worldSelectionPanel, "Continue", Kit::Green, {}, Kit::Literal("Continue"))
      ->onClick.Add(director, &PreSplash::ContinueDelegate);
  Kit::Button(director.worldSelectionPanel, "DeleteData", Kit::Red, {.at = {0, -200}}, Kit::Literal("Delete data"))
      ->onClick.Add(director, &PreSplash::DeleteDataDelegate);
}

void AddChoices(Node& canvas, GameInit& director) {
  const auto choices = Kit::Group(canvas, "Choices", {.at = {0, -660}, .size = {700, 400}});
  director.playBtn = Kit::Button(choices, "playBtn", Kit::Green, {.at = {0, 90}, .size = {560, 190}}, "strSplashPlay");
  director.playBtn->onClick.Add(director, &GameInit::OnPlayButton);
  Kit::Pulse(director.playBtn, 0.03f);
  director.saveProgressBtn = Kit::Button(choices, "saveProgressBtn", Kit::Blue, {.at = {0, -105}, .size = {560, 130}},
                                         "strSplashSaveProgress");
  director.saveProgressBtn->onClick.Add(director, &GameInit::OnSaveProgressButton);
  // Starts hidden, and the Start clip turns it on at 0.3 seconds. A player who goes straight on
  // does not trigger that clip, and so does not see the choices.
  choices->SetActive(false);

  const auto skip = Kit::Group(canvas, "FtueSkip", {.at = {290, -70}, .size = {540, 100}, .anchor = Kit::TopLeft});
  Kit::Caption(skip, "Label", {.at = {100, 0}, .size = {320, 70}}, Kit::Literal("Skip tutorials"));
  // GameInit shows and hides the switch together with its label through the switch's parent, so it
  // must stay a direct child of this group. The group is outside Choices, so the title's clips
  // leave it alone.
  director.ftueSkip = Kit::Switch(skip, "ftueSkip", {.at = {-170, 0}});
  director.ftueSkip->onValueChanged.Add(director, &GameInit::OnFtueSkip);
}

void AddTitleClips(Node& canvas) {
  // On the canvas, which also holds GameInit: its Trigger looks for the animator on its own node.
  Animator& animator = canvas.Add<Animator>();
  // Idle has no keys and just waits for a trigger. Start is entered only from Idle and Exit only
  // from Start, while the black-out can follow any of the three, since a returning player's title
  // never leaves Idle before it. AnimateLogo fires at 0.1 seconds, before the choices appear at
  // 0.3. LoadMainUI fires at 0.35, the moment the cover's alpha reaches 1, so the next scene comes
  // in behind full black; change those two times together.
  animator.AddState(Clip("Idle"))
      .AddState(Clip("Start")
                    .Rotation("Title", {{0, -12}, {0.3f, 4}, {0.5f, -2}, {0.7f, 0}})
                    .Active("Choices", {{0, 0}, {0.3f, 1}})
                    .Scale("Choices", {{0.3f, 0}, {0.55f, 1.08f}, {0.7f, 1}})
                    .Event(0.1f, &GameInit::AnimateLogo))
      .AddState(Clip("Exit")
                    .Rotation("Title", {{0, 0}})
                    .Scale("Choices", {{0, 1}, {0.15f, 0}})
                    .Active("Choices", {{0.15f, 0}}))
      .AddState(Clip("BlackOut")
                    .Y("Title", {{0, TITLE_Y}, {0.35f, TITLE_Y + 260}})
                    .Active("BlackOut", {{0, 1}})
                    .Alpha("BlackOut", {{0, 0}, {0.35f, 1}})
                    .Event(0.35f, &GameInit::LoadMainUI))
      .OnTrigger("Start", "Start", "Idle")
      .OnTrigger("Exit", "Exit", "Start");
  // Nothing leads out of the black-out, so setting its trigger again does not restart it.
  for (const char* from : {"Idle", "Start", "Exit"}) animator.OnTrigger("BlackOut", "BlackOut", from);
}

}  // namespace

void BuildFirstScene() {
  // The kit looks its texts up as it makes them.
  LanguageManager::Instance().LoadEmbeddedTable();
  // The director is made first because the builders below need it, both to fill its references and
  // to connect its buttons.
  auto& director = Node::Create("PreSplash").Add<PreSplash>();
  Node& store = Node::Create("CustomDataManager");
  store.Add<DontDestroyObject>();
  store.Add<CustomDataManager>();
  CreateAccountObjects();
  // Sign-in is set up here, ahead of the splash scene, whose buttons depend on it.
  AuthenticationManager::Init();
  Node::Create("EventSystem").Add<DragThresholdFix>();

  Node& canvas = AddStage();
  director.loadingPanel = AddLoadingPanel(canvas);
  director.versionInfoTxt =
      Kit::Caption(canvas, "VersionInfo", {.at = {0, 50}, .anchor = Kit::Bottom}, {}, {.size = 34});
  AddDebugPanel(canvas, director);
}

void BuildSplashScene() {
  Node& canvas = AddStage();
  // The director shares the canvas node with the animator that AddTitleClips adds.
  auto& director = canvas.Add<GameInit>();
  const auto title = Kit::Group(canvas, "Title", {.at = {0, TITLE_Y}, .size = {960, 560}});
  Kit::Rays(title, "Rays", {.size = {1200, 1200}}, Color::White().WithAlpha(0.5f));
  Kit::Bob(Kit::Picture(title, "Logo", "splash/title"), 10);
  Kit::Twinkles(title, "Twinkles", {.size = {960, 560}});
  Kit::PopIn(title);

  director.loadingPanel = AddLoadingPanel(canvas);
  AddChoices(canvas, director);
  // The Save progress button opens a popup, so this scene needs a popup manager of its own.
  PopupManager::AddToScene(canvas, PopupScenes::Splash);
  // Made at full strength but inactive. The BlackOut clip switches it on and fades its alpha up
  // from 0.
  Kit::Dim(canvas, "BlackOut", 1)->GetNode().SetSorting(Layer::Loading).SetActive(false);
  // Called last, when the title, the choices and the cover that the clips name have all been made.
  AddTitleClips(canvas);
}

}  // namespace Quindle

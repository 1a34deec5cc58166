#include "core/widgets/mascot.h"
#include "core/widgets/typing_text_effect.h"
#include "meta/tutorial/ftue_manager.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

constexpr int NAME_LIMIT = 16;

void AddCharacterPanel(Node& narration, std::string_view name, float y) {
  const Ref<Node> panel = Kit::Group(narration, name, {.at = {0, y}, .size = {1080, 440}});
  Mascot::Create(*panel, {-370, -20}, 380);
  const auto bubble = Kit::Bubble(panel, "Speech", {.at = {160, 20}, .size = {680, 350}}, {}, Kit::Left);
  Kit::Body(bubble, "Words", Kit::Fill(44, 30, 44, 56), {}, {.size = 54})->GetNode().Add<TypingTextEffect>();
  Kit::Bob(Kit::Picture(bubble, "More", "kit/paw", {.at = {-62, 54}, .size = {56, 56}, .anchor = Kit::BottomRight}), 6);
  Kit::PopIn(panel->SetActive(false));
}

void AddNamePanel(FtueManager& runner, Node& root) {
  runner.userNamePanel = Kit::Group(root, "UserNamePanel", {.at = {0, 60}, .size = {900, 640}});
  Node& panel = runner.userNamePanel->SetSortingOrder(2).SetActive(false);
  Mascot::Create(panel, {0, 500}, 340).SetMood(Mascot::Mood::Happy);
  Kit::Panel(panel, "Frame", Kit::Blue, Kit::Fill());
  const auto paper = Kit::Paper(panel, "Paper", Kit::Fill(36, 80, 36, 52));
  Kit::Ribbon(panel, "Ribbon", Kit::Red, {.at = {0, -12}, .anchor = Kit::Top}, "strPlayerNameTitle");
  runner.userNameInputField =
      Kit::TextField(paper, "NameField", {.at = {0, 100}}, "strPlayerNamePlaceholder", NAME_LIMIT);
  runner.continueBtn = Kit::Button(paper, "NameContinue", Kit::Green, {.at = {0, -110}}, "strContinue");
  runner.userNameInputField->onValueChanged.Add(runner, &FtueManager::UserNameChanged);
  runner.userNameInputField->onEndEdit.Add(runner, &FtueManager::UserNameEditDone);
  runner.userNameInputField->onSubmit.Add(runner, &FtueManager::UserNameEntered);
  runner.continueBtn->onClick.Add(runner, &FtueManager::UserNameEntered);
  Kit::PopIn(panel);
}

}  // namespace

void FtueLayout(Node& root) {
  auto& runner = root.SetSorting(Layer::Tutorial).Add<FtueManager>();
  runner.darkLayer = Kit::Dim(root, "DarkLayer", 1)->GetNode().SetAlpha(0);
  runner.objectLayer = Kit::Group(root, "ObjectLayer")->SetSortingOrder(1);
  runner.dummyBtn = runner.objectLayer->AddChild("DummyButton").SetActive(false).Add<Button>();

  runner.narrationPanel = Kit::Group(root, "Narration")->SetSortingOrder(2).SetActive(false);
  runner.narrationPanel->Add<Button>().squashes = false;
  AddCharacterPanel(*runner.narrationPanel, "Top", 480);
  AddCharacterPanel(*runner.narrationPanel, "Middle", 60);
  AddCharacterPanel(*runner.narrationPanel, "Bottom", -480);
  AddNamePanel(runner, root);

  runner.pointerObj = root.AddChild("TutorialPointer").SetSortingOrder(3).SetActive(false);
  Kit::Bob(Kit::Picture(runner.pointerObj, "Arrow", "kit/pointer", {.at = {0, 190}, .size = {170, 170}}), 24);
}

}  // namespace Quindle

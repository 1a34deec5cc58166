/*
 * Builds the nodes that the tutorial's steps share and gives the runner its references to them.
 * Sorting orders stack them: the object layer at 1, the narration and the name panel at 2, the
 * pointer at 3. The narration, name panel, dummy button and pointer start inactive, and the steps
 * switch them on and off rather than build their own.
 */
#include "core/dialogs/player_name_field.h"
#include "core/widgets/mascot.h"
#include "core/widgets/narrator_panel.h"
#include "meta/tutorial/ftue_manager.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

void AddNamePanel(FtueManager& runner, Node& root) {
  runner.userNamePanel = Kit::Group(root, "UserNamePanel", {.at = {0, 60}, .size = {900, 640}});
  Node& panel = runner.userNamePanel->SetSortingOrder(2).SetActive(false);
  Mascot::Create(panel, {0, 500}, 340).SetMood(Mascot::Mood::Happy);
  Kit::Panel(panel, "Frame", Kit::Blue, Kit::Fill());
  const auto paper = Kit::Paper(panel, "Paper", Kit::Fill(36, 80, 36, 52));
  Kit::Ribbon(panel, "Ribbon", Kit::Red, {.at = {0, -12}, .anchor = Kit::Top}, "strPlayerNameTitle");
  runner.userNameInputField = AddPlayerNameField(paper, {.at = {0, 100}});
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
  // Sits in the object layer, at the level to which Lifted raises controls. FtueOnButtonClick
  // gives it the size and place of its target.
  runner.dummyBtn = runner.objectLayer->AddChild("DummyButton").SetActive(false).Add<Button>();

  runner.narrationPanel = Kit::Group(root, "Narration")->SetSortingOrder(2).SetActive(false);
  runner.narrationPanel->Add<Button>().squashes = false;
  // FtueNarration picks these by child index, 0 for top, 1 for middle and 2 for bottom, so their
  // order must stay.
  AddNarratorPanel(*runner.narrationPanel, "Top", 480, Kit::Centre, 400);
  AddNarratorPanel(*runner.narrationPanel, "Middle", 60, Kit::Centre, 400);
  AddNarratorPanel(*runner.narrationPanel, "Bottom", -480, Kit::Centre, 400);
  AddNamePanel(runner, root);

  runner.pointerObj = root.AddChild("TutorialPointer").SetSortingOrder(3).SetActive(false);
  constexpr float ARROW = 170;
  // The picture's centre is at 105 + 85 = 190, which puts its lower edge at the tip height of 105.
  Kit::Bob(Kit::Picture(runner.pointerObj, "Arrow", "kit/pointer",
                        {.at = {0, FtueManager::POINTER_TIP + ARROW / 2}, .size = {ARROW, ARROW}}),
           24);
}

}  // namespace Quindle

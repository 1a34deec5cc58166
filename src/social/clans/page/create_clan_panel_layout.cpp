/*
 * Builds the form for founding a clan under one node and wires it to a CreateClanPanel on that
 * same node. The panel is added first, because the button handlers bind to it. Its private
 * references are then filled from the widgets made here, so the whole function has to run before
 * the panel's methods use them.
 */
#include "platform/kit/kit.h"
#include "platform/outside/clan_protocol.h"
#include "social/clans/clan_settings_form.h"
#include "social/clans/page/create_clan_panel.h"

namespace Quindle {

void CreateClanLayout(Node& root) {
  auto& panel = root.Add<CreateClanPanel>();
  Node& paper = Kit::Paper(root, "Form", Kit::TopBand(1250, 16, 40))->GetNode();
  Kit::Rays(paper, "Rays", {.at = {0, -180}, .size = {360, 360}, .anchor = Kit::Top});
  const auto badge =
      Kit::PictureButton(paper, "ChooseBadge", "", {.at = {0, -180}, .size = {260, 260}, .anchor = Kit::Top});
  badge->onClickBuiltIn.Add(panel, &CreateClanPanel::BrowseClanBadgeBtnDelegate);
  // The reference points at the picture inside the button itself, so no second image is laid over
  // it.
  panel.clanBadge = badge->GetNode().GetInChildren<Image>();
  Kit::RoundButton(paper, "EditBadge", Kit::Blue, {.at = {130, -270}, .size = {104, 104}, .anchor = Kit::Top},
                   "kit/pencil")
      ->onClickBuiltIn.Add(panel, &CreateClanPanel::BrowseClanBadgeBtnDelegate);

  panel.clanNameInputField =
      Kit::TextField(paper, "ClanNameField", Kit::TopBand(120, 356, 44), "strClanName", ClanRules::MAX_NAME_LENGTH);
  panel.settings = ClanSettingsForm::Create(paper, 496);
  const auto create =
      Kit::Button(paper, "CreateClan", Kit::Green, {.at = {0, 120}, .size = {600, 150}, .anchor = Kit::Bottom});
  create->onClickBuiltIn.Add(panel, &CreateClanPanel::CreateBtnDelegate);
  panel.createBtnTxt = Kit::LabelOf(create);
}

}  // namespace Quindle

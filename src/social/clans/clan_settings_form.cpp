/*
 * Holds the choices for a clan's settings while a player edits them, and sends nothing itself.
 * Create builds the nodes and ties the buttons to the delegates, Show fills them from a record,
 * and the getters hand the result to the owner. Type and level live in members that ShowChoices
 * redraws after a change; the description lives only in its input field.
 */
#include "social/clans/clan_settings_form.h"

#include "core/player/local_data_manager.h"
#include "core/sound/sound_base.h"
#include "core/widgets/text_feedback_manager.h"
#include "platform/kit/kit.h"
#include "platform/outside/clan_protocol.h"
#include "social/clans/clan_widgets.h"

namespace Quindle {
namespace {

constexpr int LEVEL_STEP = 50;

// The title stops 430 short of the right edge, which leaves room for the controls that the caller
// puts on the returned line.
Ref<Image> AddLine(Node& form, const char* name, const char* title, float inset) {
  const auto line = Kit::Well(form, name, Kit::TopBand(140, inset));
  Kit::Body(line, "Title", Kit::Fill(32, 16, 430, 16), title, {.align = TextAlign::Left});
  return line;
}

}  // namespace

ClanSettingsForm& ClanSettingsForm::Create(Node& parent, float inset) {
  Node& root = *Kit::Group(parent, "Settings", Kit::TopBand(HEIGHT, inset, 44));
  auto& form = root.Add<ClanSettingsForm>();
  form.clanDescInputField =
      Kit::TextField(root, "Description", Kit::TopBand(210), "strClanDescription", ClanRules::MAX_DESCRIPTION_LENGTH);

  const auto type = Kit::Button(AddLine(root, "Type", "strClanType", 230), "ChangeType", Kit::Blue,
                                {.at = {-215, 0}, .size = {390, 110}, .anchor = Kit::Right});
  type->onClickBuiltIn.Add(form, &ClanSettingsForm::ChangeClanTypeDelegate);
  form.clanTypeTxt = Kit::LabelOf(type);

  // The last line: its inset of 390 plus its height of 140 gives HEIGHT, 530, so another line
  // means raising that too.
  const auto level = AddLine(root, "RequiredLevel", "strClanRequiredLevel", 390);
  Kit::IconButton(level, "Less", Kit::Blue, {.at = {-355, 0}, .size = {110, 110}, .anchor = Kit::Right}, "kit/minus")
      ->onClickBuiltIn.Add(form, &ClanSettingsForm::DecreaseRequiredLevelDelegate);
  form.requiredLevelTxt = Kit::Heading(level, "Value", {.at = {-215, 0}, .size = {160, 80}, .anchor = Kit::Right});
  Kit::IconButton(level, "More", Kit::Blue, {.at = {-75, 0}, .size = {110, 110}, .anchor = Kit::Right}, "kit/plus")
      ->onClickBuiltIn.Add(form, &ClanSettingsForm::IncreaseRequiredLevelDelegate);
  return form;
}

void ClanSettingsForm::Show(const ClanInfo& clan) {
  clanDescInputField->SetText(clan.ClanDesc());
  m_clanType = clan.ClanType();
  m_requiredPlayerLevel = clan.RequiredLevel();
  ShowChoices();
}

void ClanSettingsForm::ShowChoices() {
  clanTypeTxt->SetText(ClanTypeText(m_clanType));
  requiredLevelTxt->SetText(std::to_string(m_requiredPlayerLevel));
}

void ClanSettingsForm::ChangeClanTypeDelegate() {
  SoundBase::PlayClick();
  m_clanType = m_clanType == eClanType::Open ? eClanType::Close : eClanType::Open;
  ShowChoices();
}

void ClanSettingsForm::IncreaseRequiredLevelDelegate() {
  SoundBase::PlayClick();
  const int candidate = m_requiredPlayerLevel + LEVEL_STEP;
  // A level that the player has not reached is refused, and the old one stays: from 100 the
  // candidate is 150, which a player at 149 can't choose.
  if (LocalDataManager::Instance().UserData().CurrentMatchThreeLevel() < candidate)
    return ShowToast("strReachAtToIncreaseRequiredLevel", {candidate});
  m_requiredPlayerLevel = candidate;
  ShowChoices();
}

void ClanSettingsForm::DecreaseRequiredLevelDelegate() {
  SoundBase::PlayClick();
  // Stops at 0 even when the record's level is no multiple of the step: 30 becomes 0, not -20.
  m_requiredPlayerLevel = std::max(0, m_requiredPlayerLevel - LEVEL_STEP);
  ShowChoices();
}

}  // namespace Quindle

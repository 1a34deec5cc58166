/*
 * Builds the settings as one scroll list, whose rows follow the order in which they are added. The
 * SettingsPanel component sits on the list's content node. As the rows are made, its references
 * are filled in and the controls' events are bound to its methods, so the panel can be used only
 * once AddSettingsPanel has returned. Small helpers make the rows that repeat, and a development
 * build gets the debug tools as extra rows at the end.
 */
#include "core/dialogs/player_name_field.h"
#include "meta/settings/debug_settings.h"
#include "meta/settings/settings_panel.h"
#include "platform/data/build_settings.h"
#include "platform/data/prefs.h"
#include "platform/kit/kit.h"

namespace Quindle {
namespace {

// Places inside a row count from its centre, so a row reaches from -400 to 400.
constexpr float WIDTH = 800;

Node& AddRow(Node& list, std::string_view name, float height) {
  return *Kit::Group(list, name, {.size = {WIDTH, height}});
}

// The two switches of a row stand at -205 and 205. With wells 390 wide they end at -400 and 400
// and leave a gap of 20 in the middle.
Ref<Toggle> AddMuteSwitch(Node& row, const char* name, float x, std::string_view icon, const char* label) {
  const auto well = Kit::Well(row, std::string(name) + "Well", {.at = {x, 0}, .size = {390, 200}});
  Kit::Heading(well, "Label", {.at = {0, 58}, .size = {340, 66}}, label, {.size = 52});
  Kit::Picture(well, "Icon", icon, {.at = {-110, -32}, .size = {96, 96}});
  return Kit::Switch(well, name, {.at = {62, -32}}, true);
}

// Label, input and value stand side by side: -400 to -120, -100 to 200, and 220 to 400. Finished
// input goes to the given method of debug. The returned text is the value on the right, which the
// caller stores in debug, not the input field.
Ref<Text> AddDebugField(Node& list, const char* name, const char* label, DebugSettings& debug,
                        void (DebugSettings::*change)(const std::string&)) {
  Node& row = AddRow(list, name, 116);
  Kit::Body(row, "Label", {.at = {-260, 0}, .size = {280, 110}}, label);
  Kit::TextField(row, "Field", {.at = {50, 0}, .size = {300, 110}})->onEndEdit.Add(debug, change);
  return Kit::Heading(row, "Value", {.at = {310, 0}, .size = {180, 90}});
}

void AddDebugTools(Node& list) {
  auto& debug = list.Add<DebugSettings>();
  debug.levelText = AddDebugField(list, "CheatPanel", "strDebugLevel", debug, &DebugSettings::LevelNumberChange);
  Node& sets = AddRow(list, "LevelSets", 120);
  auto& group = sets.Add<ToggleGroup>();
  // The stored "LevelSet" decides which option starts on: 1 means B, and any other number means A.
  const auto setA = Kit::Option(sets, "SetA", {.at = {-205, 0}, .size = {390, 116}}, Kit::Literal("A"), group);
  const auto setB = Kit::Option(sets, "SetB", {.at = {205, 0}, .size = {390, 116}}, Kit::Literal("B"), group);
  (Prefs::GetInt("LevelSet") == 1 ? setB : setA)->SetOnSilently(true);
  // Bound only after the stored choice is shown, which is also done silently, so opening the
  // settings does not run UseSetA or UseSetB.
  setA->onValueChanged.Add(debug, &DebugSettings::UseSetA);
  setB->onValueChanged.Add(debug, &DebugSettings::UseSetB);
  debug.offsetText = AddDebugField(list, "ServerTimePanel", "strDebugClock", debug, &DebugSettings::ServerTimeChange);
}

}  // namespace

SettingsPanel& AddSettingsPanel(Node& parent, const Kit::Place& place, Ref<BasePopup> popup) {
  Node& list = Kit::ScrollList(parent, "Settings", place, 18)->Content();
  auto& panel = list.Add<SettingsPanel>();
  panel.m_popup = std::move(popup);
  // Makes a button that calls a method of the panel. The lambda is used only while the list is
  // being built. It returns the node because the panel keeps the account buttons' nodes; the link
  // buttons ignore it.
  const auto button = [&panel](Node& under, const char* name, Kit::Tone tone, Vec2 size, const Kit::Label& label,
                               void (SettingsPanel::*action)(), std::string_view icon = {}) -> Node& {
    const auto made = Kit::Button(under, name, tone, {.size = size}, label, icon);
    made->onClick.Add(panel, action);
    return made->GetNode();
  };

  // The label spans -395 to -175 and the field -160 to 400, so a longer label has only 15 to grow
  // before it meets the field.
  Node& name = AddRow(list, "Name", 120);
  Kit::Heading(name, "Label", {.at = {-285, 0}, .size = {220, 80}}, "strSettingsName");
  panel.nameField = AddPlayerNameField(name, {.at = {120, 0}, .size = {560, 116}});
  panel.nameField->onEndEdit.Add(panel, &SettingsPanel::OnNameChanged);

  Node& audio = AddRow(list, "Audio", 200);
  panel.musicToggle = AddMuteSwitch(audio, "MusicToggle", -205, "emoji/music", "strSettingsMusic");
  panel.soundToggle = AddMuteSwitch(audio, "SoundToggle", 205, "emoji/sound", "strSettingsSound");
  panel.musicToggle->onValueChanged.Add(panel, &SettingsPanel::MusicOff);
  panel.soundToggle->onValueChanged.Add(panel, &SettingsPanel::SoundOff);

  constexpr Vec2 HALF{390, 122}, WHOLE{WIDTH, 132};
  // Two columns of 390 and a gap of 20 fill the width of 800. Three rows of 122 and two gaps of 16
  // make the height of 398, so a seventh link needs a taller grid.
  Node& grid = Kit::Grid(list, "Links", {.size = {WIDTH, 3 * HALF.y + 32}}, 2, HALF, {20, 16})->GetNode();
  button(grid, "LanguageButton", Kit::Blue, HALF, "strLanguageTitle", &SettingsPanel::OnLanguage);
  button(grid, "HelpButton", Kit::Blue, HALF, "strHelp", &SettingsPanel::OnHelp);
  button(grid, "SupportButton", Kit::Blue, HALF, "strSettingsSupport", &SettingsPanel::OnSupportClick);
  button(grid, "RateButton", Kit::Blue, HALF, "strSettingsRate", &SettingsPanel::OnRateUs);
  button(grid, "CreditsButton", Kit::Blue, HALF, "strSettingsCredits", &SettingsPanel::OnCreditsClick);
  button(grid, "PrivacyButton", Kit::Blue, HALF, "strSettingsPrivacy", &SettingsPanel::OnPrivacyPolicy);

  panel.CloudSaveButton = button(list, "CloudSaveButton", Kit::Green, WHOLE, "strSplashSaveProgress",
                                 &SettingsPanel::OnCloudSaveButton, "account/cloud");
  // Both icon names are set before the log-out button is made, because it starts with googleIcon.
  // Its label starts empty, and the reference to its icon lets the panel change the picture later.
  panel.fbIcon = "account/friends";
  panel.googleIcon = "account/letter";
  panel.LogOutButton =
      button(list, "LogOutButton", Kit::Gold, WHOLE, {}, &SettingsPanel::OnLogOutButton, panel.googleIcon);
  panel.logOutButtonIcon = Kit::IconOf(panel.LogOutButton);
  panel.m_facebookButton =
      button(list, "FacebookButton", Kit::Purple, WHOLE, "strSettingsFacebook", &SettingsPanel::OnFacebookButton);
  panel.deleteProfileBtn =
      button(list, "DeleteProfileButton", Kit::Red, {480, 104}, "strDeleteProfile", &SettingsPanel::OnDeleteProfile);

  // Two lines of 48, at 24 and -24, fill the height of 96 exactly.
  Node& about = AddRow(list, "About", 96);
  panel.PlayerId = Kit::Note(about, "PlayerId", {.at = {0, 24}, .size = {WIDTH, 48}});
  panel.appVersion = Kit::Note(about, "Version", {.at = {0, -24}, .size = {WIDTH, 48}});
  if (BuildSettings::Instance().development) AddDebugTools(list);
  return panel;
}

}  // namespace Quindle

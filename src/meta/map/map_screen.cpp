/*
 * Runs the map: it builds one card for each configured episode, then waits hidden until its node
 * is activated. Each activation renews the locks and scrolls to the player's episode. Closing, by
 * button, back key or a tap on the current card, goes through OnClose, which also gives the
 * shell's bars back.
 */
#include "meta/map/map_screen.h"

#include "core/config/loaded_game_configurations.h"
#include "core/popups/popup_manager.h"
#include "core/shell/shell_roles.h"
#include "core/sound/sound_base.h"
#include "meta/map/episode_panel_info.h"
#include "meta/map/episode_pictures.h"
#include "meta/tutorial/ftue_manager.h"
#include "platform/base/launch.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/ui/scroll_view.h"

namespace Quindle {

void MapScreen::OnCreate() {
  if (!ClaimInstance()) return;
  Role<IEpisodeMap>::Take(*this);
  CreateEpisode();
  GetNode().SetActive(false);
}

void MapScreen::CreateEpisode() {
  // A second call would otherwise add every card again.
  if (!episodePanels.empty()) return;
  const auto episodes = LoadedGameConfigurations::Instance().EpisodesConfig();
  for (const EpisodeInfo& info : episodes->Data) {
    // Each card goes in front of the earlier ones, which leaves episode 1 at the bottom. The
    // vector keeps the episodes' own order, so episode 1 is still at index 0.
    Node& panel = Instantiate("EpisodePanel", EpisodePanelLayout, &contents->Content()).SetSiblingIndex(0);
    episodePanels.emplace_back(panel.Get<EpisodePanelInfo>())->UpdateInfo(info);
  }
}

void MapScreen::OnEnable() {
  for (EpisodePanelInfo* panel : episodePanels) panel->UpdateLockStatus();
  m_isOpen = true;
  // The list's layout is enabled after this component.
  CallLater(0, [this] { SnapToCurrentEpisode(); });
}

void MapScreen::SnapToCurrentEpisode() {
  // Limited to the cards that exist: episode 7 gives index 6, and no episodes give -1, which
  // scrolls nowhere.
  const int index = std::min(PicturedEpisode(), static_cast<int>(episodePanels.size())) - 1;
  if (index >= 0) contents->ScrollIntoView(episodePanels[index]->GetNode());
}

void MapScreen::OnClose() {
  SoundBase::PlayOneShot(SoundBase::Clips().popupClose);
  // The bars stay usable however the map was reached.
  if (const auto& shell = Role<IMetaShell>::Get()) shell->SetInteractable(true);
  GetNode().SetActive(false);
  m_isOpen = false;
}

void MapScreen::OnUpdate() {
  // An open or opening popup and an active tutorial come first; the back key is then left
  // unconsumed.
  if (!Input::BackDown() || PopupManager::Instance()->IsPopupOpenedOrOpening()) return;
  if (const FtueManager* tutorial = FtueManager::Instance(); tutorial && tutorial->GetNode().ActiveSelf()) return;
  Input::ConsumeBack();
  OnClose();
}

}  // namespace Quindle

/*
 * Lays out the popup for a new episode: its picture, its name, a Continue button and a lock that
 * springs open over the picture. The map shows the same view but switches its lock on and off,
 * whereas here an animation plays once and removes it.
 */
#include "core/popups/popup_frame.h"
#include "meta/map/episode_unlock_popup.h"
#include "meta/map/episode_view.h"
#include "meta/map/factory_map_panel_handler.h"
#include "platform/animation/clip_player.h"

namespace Quindle {

void EpisodeUnlockLayout(Node& root) {
  auto& popup = root.Add<EpisodeUnlockPopup>();
  const auto frame = AddPopupFrame(popup, {.title = "strEpisodeUnlocked", .size = {960, 1040}});
  const EpisodeView view = AddEpisodeView(*frame.content, {0, 150}, 780);
  popup.episodeBg = view.background;
  popup.episodeFg = view.characters;
  popup.episodeNameTxt = Kit::Heading(frame.content, "Name", {.at = {0, -165}, .size = {780, 110}}, {}, {.size = 84});
  Kit::Button(frame.content, "Continue", Kit::Green, {.at = {0, 120}, .anchor = Kit::Bottom}, "strContinue")
      ->onClick.Add(popup, [&popup] { popup.ClosePopup(); });

  // The handler sits on the animated node itself, as the clip's events call its methods.
  view.lock->Add<FactoryMapPanelHandler>();
  // The padlock rattles from 0.4 to 0.8 seconds, then grows to 2.2 times its size while the shade
  // fades out by 1.2. The confetti is attached to the lock's parent because the lock is destroyed
  // at 1.2 and would take its children with it. UnlockOver must not come before the fade ends.
  view.lock->Add<ClipPlayer>(Clip("Unlock")
                                 .Rotation("Padlock", {{0.4f, 0}, {0.5f, 14}, {0.6f, -14}, {0.7f, 12}, {0.8f, 0}})
                                 .Scale("Padlock", {{0.8f, 1}, {1.2f, 2.2f}})
                                 .Alpha("", {{0.85f, 1}, {1.2f, 0}})
                                 .Event(0.4f, &FactoryMapPanelHandler::SoundSteps)
                                 .Event(0.85f, &FactoryMapPanelHandler::SoundLock)
                                 .Event(0.9f, [](Node& lock) { Kit::ConfettiBurst(*lock.Parent()); })
                                 .Event(1.2f, &FactoryMapPanelHandler::UnlockOver));
}

}  // namespace Quindle

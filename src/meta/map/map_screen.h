// The list of episodes, first at the bottom, that the home page's map button opens. It is built once with the meta
// scene; activating its node shows it at the player's episode.
#pragma once

#include <vector>

#include "core/popups/back_key_roles.h"
#include "platform/scene/singleton.h"

namespace Quindle {

class EpisodePanelInfo;
class ScrollView;

class MapScreen : public Singleton<MapScreen>, public IEpisodeMap {
 public:
  static bool IsOpen() { return Instance() && Instance()->m_isOpen; }
  bool IsMapOpen() const override { return m_isOpen; }

  void CreateEpisode();
  void SnapToCurrentEpisode();
  void OnClose();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  Ref<Node> MainPanel;

 private:
  friend void MapScreenLayout(Node& root);

  Ref<ScrollView> contents;
  std::vector<Ref<EpisodePanelInfo>> episodePanels;
  bool m_isOpen = false;
};

void MapScreenLayout(Node& root);

}  // namespace Quindle

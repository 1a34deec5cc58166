// The home page's star box and level chest: a bar towards the next chest, and a badge for those that wait to be
// opened. It shows what it is told, so that the star collection can replay a win on it.
#pragma once

#include <string>

#include "platform/kit/place.h"
#include "platform/scene/node.h"

namespace Quindle {

class ChestPanel : public Component {
 public:
  // The text id of the bar's text, which takes the progress as {0} and the goal as {1}.
  explicit ChestPanel(std::string textId) : m_textId(std::move(textId)) {}

  void ShowProgress(int progress, int goal);
  // A chest that waits wobbles.
  void ShowWaiting(int count);
  // Jumps, as a star or a level lands in it.
  void React();
  // Of the chest itself, in the world.
  Vec2 ChestPosition() const { return GetNode().Child("Jump").Position(); }

  void OnEnable() override { Wobble(); }

 private:
  void Wobble();

  std::string m_textId;
  bool m_waiting = false;
};

// The panel is a button. `token` is the small picture of what fills the bar.
ChestPanel& AddChestPanel(Node& parent, std::string_view name, const Kit::Place& place, std::string_view chestSprite,
                          std::string_view token, std::string textId);

}  // namespace Quindle

// The top bar: lives and their timer, the coin balance, and the flights that carry rewards to it. It follows the
// lives and the player's data by itself. The meta scene has one, and the in-level shop makes its own; the newest wins.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quindle {

class TopHudManager : public Singleton<TopHudManager> {
 public:
  static constexpr float HEIGHT = 170;

  // The number of icons that fly for an amount.
  static int GetNumberOfAnimatedIteration(int value);
  // Flies copies of `obj`, which may be inactive, between two world positions. The caller starts the routine.
  static Routine GenericCollectItem(Ref<Node> obj, std::function<void()> cb, Ref<Node> parent, Vec2 startPos,
                                    Vec2 endpos, int itemCount);

  void UpdateLivesUI();
  void UpdateGems();
  void UpdateGems(int specificCount);
  void OnAddGemsButton();
  void OnAddLivesButton();
  // For coins that are in the balance already: the count starts `value` lower and catches up as they land. The
  // callback can outlive its caller.
  void PlayCoinsAnimation(const Node& coinPackPanel, std::function<void()> cb, int value, Node* parent = nullptr);
  // Without them the bar only informs.
  void ShowAddSigns(bool shown);
  void DeactiveButtons() { SetButtonsInteractable(false); }
  void ActiveButtons() { SetButtonsInteractable(true); }

  // Child 1 of each is its picture, the target of flights; child 2 is its add sign.
  Node& LivesPanel() const { return *livesPanel; }
  Node& GemsPanel() const { return *gemsPanel; }

  void OnCreate() override;
  void OnStart() override;

 private:
  friend void TopHudLayout(Node& root);

  Routine FlyCoins(Vec2 from, std::function<void()> cb, int value, Ref<Node> parent);
  void SetButtonsInteractable(bool interactable);

  std::vector<Ref<Button>> actionBtns;
  Ref<Node> livesPanel;
  Ref<Node> gemsPanel;
  Ref<Node> infinity;
  Ref<Text> livesCount;
  Ref<Text> livesTimes;
  Ref<Text> gemsCount;
  Layout m_coinIcon;
};

// A band across the top of its parent.
void TopHudLayout(Node& root);

}  // namespace Quindle

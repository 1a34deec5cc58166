// A player with no sense and no patience: it presses whatever it sees, at any moment, on a device that keeps losing its
// network, sleeping and restarting. The same seed gives the same actions. Every fault is thrown as a Failure.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "driver/harness.h"
#include "driver/level/bot.h"
#include "platform/base/random.h"
#include "platform/render/photographer.h"

namespace Quindle {

class Monkey {
 public:
  // Hears each action before it is done.
  using Witness = std::function<void(const std::string& action)>;

  Monkey(Harness& game, std::uint64_t seed, Witness witness = {});

  // One action and a pause; then checks that the player owns no negative amount and has lost no level unasked.
  void Act();
  // Fails unless a sensible player could still get home, and from there into a level, or to the campaign's end.
  void ProveNoDeadEnd();

  int Actions() const { return m_actions; }
  // Scenes and popups.
  const std::set<std::string>& ScreensSeen() const { return m_screensSeen; }

 private:
  void TapControl();
  void TapAnywhere();
  void Drag();
  void PressBack();
  void TypeText();
  void Progress();
  void SignIn();
  void PlayOn();
  void ToggleNetwork();
  void Sleep();
  void LeaveWhilePressing();
  void Resize();
  void Look();
  void Restart();
  bool CampaignIsOver();

  void Announce(const std::string& action);
  void Pause();
  void Inspect();
  Vec2 AnyPoint();
  bool Chance(float probability) { return m_whim.Value() < probability; }
  const auto& Pick(const auto& choices) { return choices[m_whim.Range(0, static_cast<int>(std::size(choices)))]; }

  Harness& m_game;
  RandomGenerator m_whim;
  Bot m_bot;
  Witness m_witness;
  Photographer m_photographer;
  int m_actions = 0;
  int m_level = 0;
  double m_mayLoseProgressUntil = 0;
  // Changes at every proof, so that levels and menus both get their time.
  bool m_staysInMenus = false;
  double m_secondsSetBack = 0;
  std::map<std::string, int> m_timesTapped;
  std::set<std::string> m_screensSeen;
};

}  // namespace Quindle

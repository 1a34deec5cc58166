// An animation: curves on the nodes of a subtree, and events. It is a value, cheap to copy.
//
//   Clip("Open")
//       .Scale("Panel", {{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}})
//       .Alpha("Dark", {{0, 0}, {0.2f, 1}})
//       .Event(0.3f, &BasePopup::OpenPopupEventComplete);
//
// Paths start at the node that plays the clip ("" is that node); a track whose node is missing is skipped. Every event
// between two frames fires once and in order, also on a slow frame and at the clip's last instant.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace Quindle {

class Clip {
 public:
  using Setter = std::function<void(Node&, float)>;
  struct TrackData {
    std::string path;
    Curve curve;
    Setter set;
  };
  struct EventData {
    float time;
    std::function<void(Node&)> fire;
  };

  // It lasts until its last key or event, or for `length` if that is longer.
  explicit Clip(std::string name = {}, float length = 0);

  // X and Y are the anchored position, which is the local position of a node that has no anchors.
  Clip& X(std::string path, Curve curve);
  Clip& Y(std::string path, Curve curve);
  Clip& Scale(std::string path, Curve curve);
  Clip& ScaleX(std::string path, Curve curve);
  Clip& ScaleY(std::string path, Curve curve);
  Clip& Rotation(std::string path, Curve curve);
  Clip& Alpha(std::string path, Curve curve);
  // Keys of 0 and 1; each holds until the next.
  Clip& Active(std::string path, const Curve& curve);
  // These two work on the node's Graphic. The curve runs from 0 (`from`) to 1 (`to`).
  Clip& Tint(std::string path, Color from, Color to, Curve curve);
  Clip& Sprites(std::string path, std::vector<std::pair<float, Sprite>> frames);
  Clip& Track(std::string path, Curve curve, Setter set);

  // Calls the method of the first T on the playing node or above it.
  template <class T, class Result>
  Clip& Event(float time, Result (T::*method)()) {
    return Event(time, [method](Node& node) { (*node.GetInParents<T>().*method)(); });
  }
  Clip& Event(float time, std::function<void(Node& playing)> fire);
  Clip& Event(float time, std::function<void()> fire);

  Clip& Loop(bool loop = true);
  Clip& SetName(std::string name);

  const std::string& Name() const;
  float Length() const;
  bool Loops() const;
  const std::vector<TrackData>& Tracks() const;
  // In the order of firing.
  const std::vector<EventData>& Events() const;
  // For a copy that has the looks but not the behaviour that the events call.
  Clip WithoutEvents() const;
  // Poses the subtree as at that time. It fires no event.
  void Sample(Node& root, float time) const;

 private:
  struct Data;
  Data& Edit();

  std::shared_ptr<Data> m_data;
};

}  // namespace Quindle

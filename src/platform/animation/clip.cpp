/*
 * Clips are copy-on-write values: copies share one Data, and the building methods reach it through
 * Edit, which separates it first. The property methods pair a curve with a setter and end in
 * Track; Sample later evaluates the curves and passes the values to those setters. Track and Event
 * stretch the length to cover what they add and never shorten it.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/render/graphic.h"

namespace Quindle {

struct Clip::Data {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<TrackData> tracks;
  std::vector<EventData> events;
};

Clip::Clip(std::string name, float length) : m_data(std::make_shared<Data>(Data{std::move(name), length})) {}

Clip::Data& Clip::Edit() {
  // After b = a, calling b.Loop() gives b its own Data and leaves a alone. A sole owner is edited
  // in place. A clip that was moved from holds no Data and must be assigned before further use.
  if (m_data.use_count() > 1) m_data = std::make_shared<Data>(*m_data);
  return *m_data;
}

Clip& Clip::Track(std::string path, Curve curve, Setter set) {
  Data& data = Edit();
  // Must come before the curve is moved into the track.
  data.length = std::max(data.length, curve.EndTime());
  data.tracks.push_back({std::move(path), std::move(curve), std::move(set)});
  return *this;
}

Clip& Clip::X(std::string path, Curve curve) {
  // The other coordinate is read when the value is set, so an X and a Y track on one node combine.
  return Track(std::move(path), std::move(curve),
               [](Node& node, float value) { node.SetAnchoredPosition({value, node.AnchoredPosition().y}); });
}

Clip& Clip::Y(std::string path, Curve curve) {
  return Track(std::move(path), std::move(curve),
               [](Node& node, float value) { node.SetAnchoredPosition({node.AnchoredPosition().x, value}); });
}

Clip& Clip::Scale(std::string path, Curve curve) {
  return Track(std::move(path), std::move(curve), [](Node& node, float value) { node.SetLocalScale(value); });
}

Clip& Clip::ScaleX(std::string path, Curve curve) {
  return Track(std::move(path), std::move(curve),
               [](Node& node, float value) { node.SetLocalScale({value, node.LocalScale().y}); });
}

Clip& Clip::ScaleY(std::string path, Curve curve) {
  return Track(std::move(path), std::move(curve),
               [](Node& node, float value) { node.SetLocalScale({node.LocalScale().x, value}); });
}

Clip& Clip::Rotation(std::string path, Curve curve) {
  return Track(std::move(path), std::move(curve), [](Node& node, float value) { node.SetLocalRotation(value); });
}

Clip& Clip::Alpha(std::string path, Curve curve) {
  return Track(std::move(path), std::move(curve), [](Node& node, float value) { node.SetAlpha(value); });
}

Clip& Clip::Active(std::string path, const Curve& curve) {
  // Rebuilt as steps whatever the tangents of the given curve, since blending from 0 to 1 would
  // switch the node halfway between the keys.
  return Track(std::move(path), Curve::Steps(curve.Keys()), [](Node& node, float on) { node.SetActive(on > 0.5f); });
}

Clip& Clip::Tint(std::string path, Color from, Color to, Curve curve) {
  return Track(std::move(path), std::move(curve),
               [from, to](Node& node, float t) { node.Get<Graphic>()->color = Lerp(from, to, t); });
}

Clip& Clip::Sprites(std::string path, std::vector<std::pair<float, Sprite>> frames) {
  // Without frames, size() - 1 in the setter would wrap around.
  if (frames.empty()) return *this;
  std::vector<Curve::Key> keys;
  // The value is the frame's index: times 0, 0.1 and 0.2 get 0, 1 and 2. The frames must come in
  // ascending time, as the keys are not sorted here.
  for (const auto& frame : frames) keys.push_back({frame.first, static_cast<float>(keys.size())});
  return Track(std::move(path), Curve::Steps(std::move(keys)), [frames = std::move(frames)](Node& node, float index) {
    node.Get<Graphic>()->SetSprite(frames[std::min(static_cast<std::size_t>(index), frames.size() - 1)].second);
  });
}

Clip& Clip::Event(float time, std::function<void(Node&)> fire) {
  Data& data = Edit();
  data.length = std::max(data.length, time);
  // Events of equal time stay in the order of adding: with 0.1 and 0.3 present, another 0.1 goes
  // between them.
  data.events.insert(std::ranges::upper_bound(data.events, time, {}, &EventData::time), {time, std::move(fire)});
  return *this;
}

Clip& Clip::Event(float time, std::function<void()> fire) {
  return Event(time, [fire = std::move(fire)](Node&) { fire(); });
}

Clip& Clip::Loop(bool loop) {
  Edit().loop = loop;
  return *this;
}

Clip& Clip::SetName(std::string name) {
  Edit().name = std::move(name);
  return *this;
}

const std::string& Clip::Name() const { return m_data->name; }
float Clip::Length() const { return m_data->length; }
bool Clip::Loops() const { return m_data->loop; }
const std::vector<Clip::TrackData>& Clip::Tracks() const { return m_data->tracks; }
const std::vector<Clip::EventData>& Clip::Events() const { return m_data->events; }

Clip Clip::WithoutEvents() const {
  Clip copy = *this;
  // The copy shares the Data, so Edit separates it before clearing and the original keeps its
  // events. With no events the sharing remains.
  if (!Events().empty()) copy.Edit().events.clear();
  return copy;
}

void Clip::Sample(Node& root, float time) const {
  for (const TrackData& track : Tracks()) {
    // Tracks apply in the order of adding, so the later of two on one property wins. The time is
    // used as given: looping is not applied here.
    if (Node* target = root.Find(track.path)) track.set(*target, track.curve.Evaluate(time));
  }
}

}  // namespace Quindle

// A value over time, given by keys in ascending order. Before the first key and after the last, their values hold.
#pragma once

#include <initializer_list>
#include <vector>

namespace Quindle {

enum class Tangents {
  // Flows through the keys without overshooting them, and rests at the first, the last and every turning point.
  Smooth,
  // Comes to rest at every key.
  Flat,
  Linear,
  // Jumps at each key.
  Step,
};

class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : m_keys(keys) {}
  Curve(std::vector<Key> keys, Tangents tangents) : m_keys(std::move(keys)), m_tangents(tangents) {}
  static Curve Linear(std::vector<Key> keys) { return {std::move(keys), Tangents::Linear}; }
  static Curve Flat(std::vector<Key> keys) { return {std::move(keys), Tangents::Flat}; }
  static Curve Steps(std::vector<Key> keys) { return {std::move(keys), Tangents::Step}; }

  // Keeps the keys in order.
  Curve& AddKey(float time, float value);
  // 0 with no keys.
  float Evaluate(float time) const;
  float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }
  const std::vector<Key>& Keys() const { return m_keys; }

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Key> m_keys;
  Tangents m_tangents = Tangents::Smooth;
};

}  // namespace Quindle

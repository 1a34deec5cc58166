/*
 * Finds the effect for a broken layer by layer and colour, plays it at a node's place, and throws
 * removed nodes off the board. A lookup outside the lists gives default parameters with no
 * template, and PlayAt does nothing with those, so callers can chain the two without a check.
 */
#include "board/effects/destroy_effects.h"

#include "board/level_view.h"
#include "core/sound/sound_base.h"
#include "platform/base/random.h"
#include "platform/scene/physics.h"

namespace Quindle {

void EffectParams::PlayAt(const Node& place) const {
  if (!effPrefab) return;
  effPrefab.InstantiateAt(place.Position()).SetRotation(place.Rotation()).Destroy(effDuration);
  SoundBase::PlayOneShot(effSfx, 1);
}

// All three lists must grow together, because GetEffectParams tests the index against the first
// one only.
void sqDestroyEffectLayerData::Add(EffectParams effect) {
  prefabEffectArr.push_back(std::move(effect.effPrefab));
  durationArr.push_back(effect.effDuration);
  sfxArr.push_back(std::move(effect.effSfx));
}

EffectParams sqDestroyEffectLayerData::GetEffectParams(int iClr) const {
  if (iClr < 0 || iClr >= std::ssize(prefabEffectArr)) return {};
  return {prefabEffectArr[iClr], durationArr[iClr], sfxArr[iClr]};
}

EffectParams sqDestroyEffectData::GetEffectParams(int layerIndx, int iClr) const {
  return layerIndx >= 0 && layerIndx < std::ssize(layerData) ? layerData[layerIndx].GetEffectParams(iClr)
                                                             : EffectParams();
}

void Fling(Node& node, float lifetime) {
  constexpr float TUMBLE = 360;
  RandomGenerator& random = Random::Visual();
  node.SetSorting(Layer::Effects, LevelView::inst()->sortingOrderCollectable);
  // Lies between -1 and 1 and sets both push and spin: 0.5 with a drawn strength of 100 gives a
  // sideways force of 50 and a spin of -360.
  const float sideways = random.InsideUnitCircle().x;
  const Vec2 force{sideways * static_cast<float>(random.Range(30, 200)), random.Range(100, 150)};
  FlungBody& body = node.Add<FlungBody>();
  body.AddRelativeForce(force);
  body.angularVelocity = sideways > 0 ? -TUMBLE : TUMBLE;
  node.Destroy(lifetime);
}

}  // namespace Quindle

// What the events of an effect's clips can do. The clips are those of the ClipPlayer on the same node.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace Quindle {

class SpriteRenderer;

// Clip names with their weights.
struct AnimProbList {
  std::vector<std::string> names;
  std::vector<float> probs;
};

class EffectsHelper : public Component {
 public:
  enum class eVFXTransformUse { none, specified, self, parent };

  void PlaySFX(const AudioClip& ac);
  // The effect has no parent, and removes itself.
  void PlayVFX(const Layout& prefabVFX);
  void PlayAnim(std::string_view name);
  void PlayAnimProb(const AnimProbList& anims);
  void Destroy() { GetNode().Destroy(); }
  void DestroyParent();

  void SetSpriteLayer(int spriteIndx, Layer layer);
  void SetSprite0Layer(Layer layer) { SetSpriteLayer(0, layer); }
  void SetSprite1Layer(Layer layer) { SetSpriteLayer(1, layer); }
  void SetSprite2Layer(Layer layer) { SetSpriteLayer(2, layer); }
  void SetSprite3Layer(Layer layer) { SetSpriteLayer(3, layer); }

  // Where a spawned effect takes its position, and its rotation, from.
  eVFXTransformUse vfxPosUse = eVFXTransformUse::none;
  eVFXTransformUse vfxRotUse = eVFXTransformUse::none;
  Vec2 posSpecified{0};
  float rotSpecified = 0;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
};

}  // namespace Quindle

/*
 * Carries out the actions that an effect's clips ask for: sounds, spawned effects, other clips,
 * destruction and sorting layers. Position and rotation of a spawned effect are chosen separately,
 * both through Choose.
 */
#include "core/widgets/effects/effects_helper.h"

#include <algorithm>
#include <numeric>

#include "core/sound/sound_base.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace Quindle {

namespace {

using Use = EffectsHelper::eVFXTransformUse;

template <class Value>
Value Choose(Use use, Value specified, const Node& self, Value (Node::*read)() const) {
  if (use == Use::specified) return specified;
  // With `none`, or `parent` on a node that has no parent, there is no source and the result is
  // zero.
  const Node* source = use == Use::self ? &self : use == Use::parent ? self.Parent() : nullptr;
  return source ? (source->*read)() : Value(0);
}

}  // namespace

void EffectsHelper::PlaySFX(const AudioClip& ac) { SoundBase::PlayOneShot(ac, 1); }

void EffectsHelper::PlayVFX(const Layout& prefabVFX) {
  if (!prefabVFX) return;
  Instantiate("Effect", [&](Node& effect) {
    prefabVFX(effect);
    // Set after the layout has run, so that these values replace any position or rotation the
    // layout gave its root.
    effect.SetPosition(Choose(vfxPosUse, posSpecified, GetNode(), &Node::Position));
    effect.SetRotation(Choose(vfxRotUse, rotSpecified, GetNode(), &Node::Rotation));
  });
}

void EffectsHelper::PlayAnim(std::string_view name) { GetNode().Get<ClipPlayer>()->Play(name); }

void EffectsHelper::PlayAnimProb(const AnimProbList& anims) {
  if (anims.probs.empty()) return;
  std::vector<float> probs(anims.probs.size());
  std::partial_sum(anims.probs.begin(), anims.probs.end(), probs.begin());
  // Weights 1, 3, 1 add up to 1, 4, 5. A draw of 2.5 finds the 4, at index 1, so the second name
  // plays; weights need not add up to 1.
  const auto drawn = std::ranges::lower_bound(probs, Random::Visual().Range(0.f, probs.back()));
  PlayAnim(anims.names.at(drawn - probs.begin()));
}

void EffectsHelper::DestroyParent() {
  if (Node* parent = GetNode().Parent()) parent->Destroy();
}

void EffectsHelper::SetSpriteLayer(int spriteIndx, Layer layer) {
  spriteRenderers.at(spriteIndx)->GetNode().SetSortingLayer(layer);
}

}  // namespace Quindle

/*
 * Slides the board in and shakes it, with clips made in code. The constructor makes a shake for
 * each powerup kind and for each pair, and on creation these are copied into a map by key, so
 * later changes to the public list are not played. A shake is asked for by kind or pair and looked
 * up there; the intro is built when needed, since it depends on where the board is to rest.
 */
#include "match/generation/game_field_anim.h"

#include "core/sound/sound_base.h"

namespace Quindle {
namespace {

constexpr const char* INTRO = "appear";

// Swings along `reach`, dying away.
GameFieldShake Shake(std::string key, Vec2 reach, float seconds) {
  constexpr float SWING = 0.045f;
  Curve x{{0, 0}};
  Curve y{{0, 0}};
  // Strength falls evenly to nothing: 0.25 seconds hold five swings, the first at 82% and the
  // fifth at 10%. The y axis changes sides in a rhythm of three against two for x, so the board
  // does not rock along one line.
  for (int swing = 1; swing * SWING < seconds; ++swing) {
    const float strength = 1 - swing * SWING / seconds;
    x.AddKey(swing * SWING, reach.x * strength * (swing % 2 == 0 ? 1 : -1));
    y.AddKey(swing * SWING, reach.y * strength * (swing % 3 == 0 ? 1 : -0.6f));
  }
  // The closing zeros bring the node back to rest, without which each shake would leave the board
  // displaced. The key is copied here because the line below still moves it into the result.
  Clip clip = Clip(key).X("", x.AddKey(seconds, 0)).Y("", y.AddKey(seconds, 0));
  return {std::move(key), std::move(clip)};
}

}  // namespace

GameFieldAnim::GameFieldAnim()
    : animGridShake{Shake("HORIZONTAL_STRIPPED", {0.1f, 0}, 0.25f),
                    Shake("VERTICAL_STRIPPED", {0, 0.12f}, 0.25f),
                    Shake("FIRECRACKER", Vec2(0.06f), 0.2f),
                    Shake("EXPLOSIVE", Vec2(0.15f), 0.35f),
                    Shake("TNT", Vec2(0.2f), 0.4f),
                    Shake("RAINBOW", Vec2(0.12f), 0.35f)} {
  // A copy, since the loop appends to the list it would otherwise be reading. Six singles give 21
  // pairs, a kind with itself included and each pair in one order.
  const std::vector<GameFieldShake> singles = animGridShake;
  for (size_t first = 0; first < singles.size(); ++first) {
    for (size_t second = first; second < singles.size(); ++second) {
      animGridShake.push_back(Shake(singles[first].key + "-" + singles[second].key, Vec2(0.26f), 0.5f));
    }
  }
}

void GameFieldAnim::OnCreate() {
  TakeOverInstance();
  for (const GameFieldShake& shake : animGridShake) mapKeyAnim.emplace(shake.key, shake.clip);
  m_intro = GetNode().GetOrAdd<ClipPlayer>();
  animGrid = GetNode().Parent()->GetOrAdd<ClipPlayer>();
}

void GameFieldAnim::AnimateField(Vec2 pos) {
  // Comes from 15 units to the right, passes the goal by 0.2 and settles at 0.8 seconds. The
  // constant y keys stretch the clip to a full second, so that the end event at 1 lies within it.
  m_intro->AddClip(Clip(INTRO)
                       .X("", Curve::Flat({{0, pos.x + 15}, {0.7f, pos.x - 0.2f}, {0.8f, pos.x}}))
                       .Y("", {{0, pos.y}, {1, pos.y}})
                       .Event(fieldAnimEventTime_Swish, &GameFieldAnim::SwishSound)
                       .Event(fieldAnimEventTime_End, &GameFieldAnim::EndAnimGamField));
  m_intro->Play(INTRO);
}

bool GameFieldAnim::IsGameFieldAnimationFinished() const {
  // Before the first slide there is no such clip, so a board that has not come in yet does not
  // count as finished.
  return m_intro && m_intro->FindClip(INTRO) && !m_intro->IsPlaying();
}

void GameFieldAnim::SwishSound() { SoundBase::PlayOneShot(SoundBase::Clips().swish.at(1)); }

void GameFieldAnim::ShakeGrid(ItemsTypes itmT) { PlayShake(EnumName(itmT)); }

void GameFieldAnim::ShakeGrid(ItemsTypes itmT1, ItemsTypes itmT2) { ShakeGrid(EnumName(itmT1), EnumName(itmT2)); }

void GameFieldAnim::ShakeGrid(std::string_view key1, std::string_view key2) {
  const auto joined = [](std::string_view first, std::string_view second) {
    return std::string(first).append("-").append(second);
  };
  // Pairs are stored in one order, so the other is tried second: "TNT-EXPLOSIVE" is not found,
  // "EXPLOSIVE-TNT" is.
  if (!PlayShake(joined(key1, key2))) PlayShake(joined(key2, key1));
}

bool GameFieldAnim::PlayShake(std::string_view key) {
  const auto found = mapKeyAnim.find(key);
  if (found == mapKeyAnim.end()) return false;
  animGrid->Play(found->second);
  return true;
}

}  // namespace Quindle

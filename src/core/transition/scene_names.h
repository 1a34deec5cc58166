// The names under which the game's scenes are registered and loaded.
#pragma once

namespace Quindle::SceneNames {

inline constexpr char FIRST[] = "presplash";
inline constexpr char SPLASH[] = "splash";
inline constexpr char LOADING[] = "Loading";
inline constexpr char META[] = "mainui";
inline constexpr char LEVEL[] = "game";
inline constexpr char SOUND[] = "SoundBase";
inline constexpr char MUSIC[] = "MusicBase";

}  // namespace Quindle::SceneNames

// The templates of the boosters' effects, in world units. They need a level to be in play.
#pragma once

namespace Quindle {
namespace BoosterEffects {

// Each of these has a BoostAnimation. A line's path is completed by the name of its eClearLine.
inline constexpr char SHOVEL[] = "Prefabs/Effects/bomb";
inline constexpr char CLEAR_LINE[] = "Prefabs/Effects/clearLine/cl{0}";
inline constexpr char METEOR_SHOWER[] = "Prefabs/Effects/meteorShower/MeteorShower";
inline constexpr char RANDOM_COLOR[] = "Prefabs/Effects/random_color_item";

// These are only looked at. The hand removes itself.
inline constexpr char HAND[] = "Prefabs/Effects/BoostHand";
inline constexpr char DUST[] = "Prefabs/Effects/Shovel";
inline constexpr char CIRCLE[] = "Prefabs/Effects/CircleExpl";

}  // namespace BoosterEffects

void RegisterBoosterEffects();

}  // namespace Quindle

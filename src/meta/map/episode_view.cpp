/*
 * Stacks an episode's scenery, pets, lock and frame in one group of 16 to 9, so a width of 800
 * gives a height of 450.
 */
#include "meta/map/episode_view.h"

namespace Quindle {

EpisodeView AddEpisodeView(Node& parent, Vec2 at, float width) {
  const Ref<Node> view = Kit::Group(parent, "View", {.at = at, .size = {width, width * 9 / 16}});
  // Braced initializers run left to right, which puts the pets over the scenery and the lock over
  // both.
  EpisodeView parts{Kit::Background(view, "EpisodeBg", ""), Kit::Background(view, "EpisodeFg", ""),
                    Kit::Group(view, "Lock")};
  parts.lock->Add<Image>(Kit::NIGHT.WithAlpha(0.6f));
  Kit::Picture(parts.lock, "Padlock", "kit/lock", {.size = {190, 190}});
  Kit::Picture(view, "Frame", "meta/picture_frame", Kit::Fill(-14));
  return parts;
}

}  // namespace Quindle

/*
 * Builds one icon for a side column: a toned disc, the picture, and a caption kept to one line.
 */
#include "meta/home/home_icon.h"

namespace Quindle {

HomeIcon AddHomeIcon(Node& column, std::string_view name, std::string_view sprite, const Kit::Label& label,
                     Kit::Tone tone) {
  const Ref<Node> node = Kit::Group(column, name, {.size = {170, 184}});
  Kit::Picture(node, "Disc", Kit::ToneSprite("round", tone), {.at = {0, 16}, .size = {148, 148}});
  const auto picture = Kit::Picture(node, "Icon", sprite, {.at = {0, 20}, .size = {104, 104}});
  const auto caption = Kit::Caption(node, "Label", {.at = {0, -62}, .size = {180, 52}}, label, {.size = 42});
  caption->format.wrap = false;
  // The icon starts hidden, so a feature that never shows it takes no room in the column.
  node->SetActive(false);
  return {node, Kit::Tappable(node), picture, caption};
}

}  // namespace Quindle

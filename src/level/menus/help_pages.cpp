#include "level/menus/help_pages.h"

#include <vector>

#include "platform/animation/clip_player.h"
#include "platform/kit/kit.h"
#include "platform/scene/templates.h"

namespace Quindle {
namespace {

void AddSwapDemonstration(Node& page) {
  const auto well = Kit::Well(page, "Swap", {.at = {0, 372}, .size = {640, 170}});
  constexpr float PITCH = 140;
  const auto piece = [&](const char* name, const char* sprite, float column) {
    Kit::Picture(well, name, sprite, {.at = {column * PITCH, 0}, .size = {128, 128}});
  };
  piece("A", "board/pieces/fish", -1.5f);
  piece("B", "board/pieces/fish", -0.5f);
  piece("Other", "board/pieces/chick", 0.5f);
  piece("C", "board/pieces/fish", 1.5f);
  Clip clip("Swap");
  clip.X("C", {{0.6f, 1.5f * PITCH}, {1, 0.5f * PITCH}}).X("Other", {{0.6f, 0.5f * PITCH}, {1, 1.5f * PITCH}}).Loop();
  for (const char* matched : {"A", "B", "C"}) clip.Scale(matched, {{1.4f, 1}, {1.6f, 1.2f}, {1.9f, 0}});
  well->GetNode().Add<ClipPlayer>(clip);
}

// A shape of pieces, given as rows of 'x' and ' ', and the powerup that it makes.
void AddRecipe(Node& page, Vec2 at, const std::vector<std::string_view>& rows, const char* piece, const char* powerup) {
  constexpr float PITCH = 48;
  const auto well = Kit::Well(page, "Recipe", {.at = at, .size = {420, 176}});
  const Vec2 middle((rows[0].size() - 1) / 2.f, (rows.size() - 1) / 2.f);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (rows[row][column] != 'x') continue;
      const Vec2 offset = (Vec2(column, row) - middle) * Vec2(PITCH, -PITCH);
      Kit::Picture(well, "Piece", piece, {.at = offset + Vec2(-80, 0), .size = {50, 50}});
    }
  }
  Kit::Picture(well, "Arrow", "level/arrow", {.at = {66, 0}, .size = {46, 46}});
  Kit::Picture(well, "Powerup", powerup, {.at = {144, 0}, .size = {112, 112}});
}

void BasicsPage(Node& page) {
  page.Stretch();
  Kit::Body(page, "Match", {.at = {0, 504}, .size = {820, 70}}, "strLevelHelpMatch");
  AddSwapDemonstration(page);
  Kit::Body(page, "Powerups", {.at = {0, 222}, .size = {820, 70}}, "strLevelHelpPowerups");
  AddRecipe(page, {-216, 84}, {"xxxx"}, "board/pieces/frog", "board/powerups/striped_vertical");
  AddRecipe(page, {216, 84}, {"xx", "xx"}, "board/pieces/heart", "board/powerups/firecracker");
  AddRecipe(page, {-216, -104}, {"x  ", "x  ", "xxx"}, "board/pieces/cat", "board/powerups/explosive");
  AddRecipe(page, {216, -104}, {"xxxxx"}, "board/pieces/chick", "board/powerups/rainbow");
  AddRecipe(page, {0, -292}, {"xxxxx", "  x  ", "  x  "}, "board/pieces/pup", "board/powerups/tnt");
  Kit::Body(page, "Fire", {.at = {0, -470}, .size = {820, 150}}, "strLevelHelpFire", {.size = 44});
}

}  // namespace

void RegisterHelpPages() { Templates::Register(DEFAULT_HELP_PAGE, BasicsPage); }

}  // namespace Quindle

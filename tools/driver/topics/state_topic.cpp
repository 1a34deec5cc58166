// The `state` and `expect` steps, and the state's scene.
#include <fmt/core.h>

#include <sstream>

#include "core/transition/scene_names.h"
#include "driver/script.h"
#include "driver/topics.h"
#include "platform/scene/scenes.h"

namespace Quindle {
namespace {

// Reports the game's state and checks single fields of it. Expect takes a fresh state, walks to
// the field along a dotted key, and throws with the actual value on a mismatch. When several
// scenes are loaded, the level wins over the meta scene and that over the splash screen.
std::string CurrentScene() {
  for (const char* scene : {SceneNames::LEVEL, SceneNames::META, SceneNames::SPLASH}) {
    if (Scenes::IsLoaded(scene)) return scene;
  }
  return Scenes::Active();
}

// "coins", "boosters.Shovel" or "goals.0.left".
const Json& Field(const Json& state, const std::string& key) {
  const Json* field = &state;
  std::istringstream parts(key);
  for (std::string part; std::getline(parts, part, '.');) {
    // For goals.0.left this finds goals, takes element 0 of the array, then finds left.
    field = field->IsArray() ? &field->At(IntegerArgument(part)) : field->Find(part);
    if (!field) throw Failure(fmt::format("the state has no \"{}\"", key));
  }
  return *field;
}

void Expect(Harness& game, const std::string& argument) {
  const auto [key, value] = SplitFirstWord(argument);
  const Json state = game.State();
  const Json& field = Field(state, key);
  // The value may match as plain text or as parsed JSON, so a scene name needs no quotes and 250
  // matches the number 250.
  if (field != Json(value) && field != Json::Parse(value)) throw Failure(fmt::format("{} is {}", key, field.Dump()));
}

}  // namespace

void AddStateTopic(Topics& topics) {
  topics.steps["state"] = [](Harness& game, const std::string&) { fmt::print("{}\n", game.State().Dump()); };
  topics.steps["expect"] = Expect;
  topics.stateWriters.push_back([](Json& state) { state.Set("scene", CurrentScene()); });
}

}  // namespace Quindle

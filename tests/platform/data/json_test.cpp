/*
 * Checks the JSON tree on its own and then the records built on it, whose fields the macros list
 * by name. The tree is lenient, giving a fallback for what is missing or does not fit, while a
 * record with a value of the wrong shape is refused whole. Most checks compare exact text, so the
 * order of fields and the form of numbers are part of what is kept.
 */
#include "platform/data/json.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/data/record.h"

namespace Quindle {
namespace {

// The gap in the values tells numbers from positions: Wild is written as 5 in a field, but by name
// as a map key.
enum class Mood { Calm, Wild = 5 };
QUINDLE_ENUM_NAMES(Mood, Calm, Wild)

struct Toy {
  std::string name = "ball";
  float weight = 0.1f;
};
QUINDLE_RECORD(Toy, name, weight)

struct Pet {
  std::int64_t born = 0;
  Mood mood = Mood::Calm;
  std::vector<Toy> toys;
  std::map<Mood, int> naps;
  std::optional<int> age;
};
QUINDLE_RECORD(Pet, born, mood, toys, naps, age)

TEST(Json, RoundTripsOrderEscapesAndLargeIntegers) {
  const std::string text = R"({"z":9223372036854775807,"a":[-1,2.0,null,true],"é":"\"\\\n\u0001"})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  // A byte that is not UTF-8 is written as the replacement character, so the output stays valid.
  EXPECT_EQ(Json("a\xff").Dump(), "\"a\xEF\xBF\xBD\"");
}

TEST(Json, RefusesMalformedAndBottomlessTexts) {
  // The last text is well formed but 100000 levels deep, which could exhaust the stack of a
  // recursive parser.
  for (const std::string& text : {std::string(), std::string("{"), std::string("[1,]"), std::string("1 2"),
                                  std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 8);
  }
}

TEST(Json, ReadsWhatIsMissingOrUnfitAsTheFallback) {
  Json tree = *Json::Parse(R"({"inner":{"big":5000000000,"huge":1e300,"twice":1,"twice":2}})");
  // Assigns the tree a part of itself, so the part must outlive the content it replaces.
  tree = tree["inner"];
  // 5000000000 does not fit 32 bits nor 1e300 64 bits, and neither is clamped. Of a repeated key
  // the last value counts.
  EXPECT_EQ(tree["big"].AsInt(7), 7);
  EXPECT_EQ(tree["huge"].AsInt64(7), 7);
  EXPECT_EQ(tree["twice"], 2);
  EXPECT_EQ(tree["no"]["such"].At(3).AsString("none"), "none");
}

TEST(Record, WritesFieldsInOrderAndReadsThemBack) {
  const std::string text = ToJsonText(Pet{133'500'000'000'000'001, Mood::Wild, {{}}, {{Mood::Wild, 2}}, {}});
  EXPECT_EQ(
      text,
      R"({"born":133500000000000001,"mood":5,"toys":[{"name":"ball","weight":0.1}],"naps":{"Wild":2},"age":null})");
  EXPECT_EQ(ToJsonText(*FromJsonText<Pet>(text)), text);
}

TEST(Record, KeepsDefaultsIgnoresStrangersAndRefusesWrongShapes) {
  // A number may come as text and an enum by its name.
  const auto pet = FromJsonText<Pet>(R"({"toys":[{"weight":"2.5","colour":1}],"mood":"Wild"})");
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->toys.at(0).name, "ball");
  EXPECT_EQ(pet->toys.at(0).weight, 2.5f);
  EXPECT_EQ(pet->mood, Mood::Wild);
  for (const char* text : {"null", "[]", R"({"toys":3})", R"({"age":5000000000})", R"({"born":"soon"})"}) {
    EXPECT_FALSE(FromJsonText<Pet>(text)) << text;
  }
}

}  // namespace
}  // namespace Quindle

/*
 * Loads one prefab whose component has a field of nearly every supported kind, then compares each
 * member with the value its JSON should give. The component and its Reflect list live in
 * test_types.h; the ContentTest fixture registers the types and sets the content root before a
 * test body runs. A second test works on the type registry directly and pins down what registering
 * a type or a name twice does.
 */
#include <gtest/gtest.h>

#include "tests/engine/content/test_types.h"

namespace engine::test {
namespace {

// A quaternion and its negation are the same rotation, so the sign of the dot product is dropped.
// For unit quaternions the dot is the cosine of half the angle between them, so 0.9999 lets
// through a difference of about 1.6 degrees.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
  return std::abs(glm::dot(a, b)) > 0.9999f;
}

// The tolerance is finer than one step of an 8-bit channel (1/255 is about 0.0039), so a hex
// colour that is off by a single step still fails.
bool Near(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
         std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
}

using FieldsTest = ContentTest;

TEST_F(FieldsTest, EveryKindOfFieldReadsFromOneFixture) {
  Kinds* k = content.Instantiate<Kinds>("Prefabs/Kinds");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->baseValue, 3) << "base class fields come through Base<>";
  EXPECT_TRUE(k->flag);
  EXPECT_EQ(k->small, -5);
  // The largest uint16_t; the next value is past 32 bits. Both would come out wrong if read
  // through a narrower or signed type of the same width.
  EXPECT_EQ(k->count, 65535);
  EXPECT_EQ(k->big, 9000000000LL);
  EXPECT_FLOAT_EQ(k->speed, 2.5f);
  EXPECT_DOUBLE_EQ(k->precise, 0.125);
  EXPECT_EQ(k->label, "hello");
  EXPECT_EQ(k->mode, Mode::Climb) << "enum by name";
  EXPECT_EQ(k->modeByNumber, Mode::Run) << "enum by integer";
  EXPECT_EQ(k->v2, Vector2(1, 2));
  EXPECT_EQ(k->v3, Vector3(1, 2, 3));
  EXPECT_EQ(k->v4, Vector4(1, 2, 3, 4));
  EXPECT_TRUE(SameRotation(k->euler, math::Euler(Vector3(0, 90, 0))))
      << "three numbers are Euler degrees";
  EXPECT_TRUE(SameRotation(k->quat, glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1))))
      << "four numbers are x, y, z, w";
  EXPECT_TRUE(Near(k->rgb, Color(1, 0.5f, 0, 1)));
  EXPECT_TRUE(Near(k->rgba, Color(0, 0, 1, 0.25f)));
  // 128/255 is about 0.502, which Near tells apart from 0.5.
  EXPECT_TRUE(Near(k->hex, Color(1, 128 / 255.0f, 0, 1)));
  EXPECT_TRUE(Near(k->hexAlpha, Color(0, 1, 0, 128 / 255.0f)));
  EXPECT_EQ(k->ints, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(k->nested, (std::vector<std::vector<std::string>>{{"a"}, {"b", "c"}}));
  EXPECT_EQ(k->bools, (std::vector<bool>{true, false, true}));
  EXPECT_FLOAT_EQ(k->range.min, 0) << "a field absent from a record keeps its default";
  EXPECT_FLOAT_EQ(k->range.max, 4);
  ASSERT_EQ(k->ranges.size(), 2u);
  EXPECT_FLOAT_EQ(k->ranges[0].max, 2);
  EXPECT_FLOAT_EQ(k->ranges[1].max, 1);
  EXPECT_EQ(k->raw.get(), nlohmann::json::parse(R"({"any": [1, "x"]})"));
  ASSERT_NE(k->item, nullptr);
  EXPECT_EQ(k->item->id, "sword");
  // A dynamic_cast of null is null, so this one check covers both a missing item and one built as
  // a plain Item. The static_cast below depends on it.
  ASSERT_NE(dynamic_cast<Hat*>(k->inlineItem), nullptr);
  EXPECT_FLOAT_EQ(static_cast<Hat*>(k->inlineItem)->height, 2);
  EXPECT_EQ(k->prefab.path, "Prefabs/Flag");
  EXPECT_EQ(k->self.Get(), &k->gameObject());
  EXPECT_FLOAT_EQ(k->untouched, 7.5f) << "an absent field keeps its constructor default";
}

struct Impostor : Component {};

// Compares addresses, not contents: a repeat must return the very same TypeInfo, with its field
// list not grown by a second run of Reflect.
TEST_F(FieldsTest, RegisteringAgainIsHarmlessButANameNamesOneType) {
  const TypeInfo& first = TypeRegistry::RegisterComponent<Mover>("Mover");
  EXPECT_EQ(&TypeRegistry::RegisterComponent<Mover>("Mover"), &first);
  EXPECT_EQ(first.fields.size(), 1u);
  EXPECT_EQ(TypeRegistry::FindComponent("Mover"), &first);
  // The two throws cover both directions: another type under a taken name, then a registered type
  // under a second name.
  EXPECT_THROW(TypeRegistry::RegisterComponent<Impostor>("Mover"), FatalError);
  EXPECT_THROW(TypeRegistry::RegisterComponent<Mover>("Engine"), FatalError);
}

}  // namespace
}  // namespace engine::test

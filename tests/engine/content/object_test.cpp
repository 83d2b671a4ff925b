/*
 * Builds game objects from scene and prefab files and checks the result: references, layered
 * overrides, independence of copies, and what is left after a failure. Scenes are loaded through
 * the engine's scene manager and prefabs through Content, and both end up as live objects that the
 * helpers of test_types.h look up by name or path. Those helpers throw when nothing is found, so
 * the tests use their results without null checks. Expected numbers differ from the defaults in
 * the component types wherever an override should have been applied.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/engine/content/test_types.h"

namespace engine::test {
namespace {

using ObjectTest = ContentTest;

// Linker copies what its references point at during its own Awake, so the saw fields show the
// state at that moment and not the state after loading has finished.
TEST_F(ObjectTest, ReferencesResolveAcrossTheFileBeforeAwake) {
  engine.scenes().LoadScene("Refs");
  GameObject& linkerObject = Named("Linker");
  auto& linker = ComponentOf<Linker>(linkerObject);
  EXPECT_EQ(linker.sawTarget, "Body") << "a ref to an object defined later in the file";
  EXPECT_EQ(linker.sawHand, "Hand") << "a ref with a path of names below the object";
  // An unresolved ref would give -1 here, and a Mover whose fields were not yet read would give
  // its default of 1.
  EXPECT_EQ(linker.sawSpeed, 4) << "a component ref, to an inactive object";
  ASSERT_EQ(linker.list.size(), 3u);
  Mover* legs = linker.mover.Get();
  ASSERT_NE(legs, nullptr);
  EXPECT_EQ(linker.list[0].Get(), &legs->gameObject());
  // An empty entry keeps its place in the list, which is why the size is 3 and the next entry is
  // still at index 2.
  EXPECT_FALSE(linker.list[1]);
  EXPECT_EQ(linker.list[2].Get(), &linkerObject);
  EXPECT_EQ(content.SceneSettings("Refs"), nlohmann::json::parse(R"({"fog": true})"));
}

// Two instances of the same prefab are compared: CP2 carries the overrides and Plain shows that
// they did not leak into the template or into other copies.
TEST_F(ObjectTest, PrefabInstancesTakeOverridesOnTheRootAndByPath) {
  engine.scenes().LoadScene("Prefabs");
  GameObject& cp2 = Named("CP2");
  GameObject& plain = Named("Plain");

  auto& cp = ComponentOf<CheckPoint>(cp2);
  EXPECT_EQ(cp.roomIndex, 2);
  EXPECT_EQ(cp2.transform().localPosition(), Vector3(5, 0, 0));
  GameObject& flag = ChildOf(cp2, "Flag");
  GameObject& light = ChildOf(cp2, "Flag/Light");
  // Mover starts at 1, so 6 can only come from the file's data for this instance.
  EXPECT_EQ(ComponentOf<Mover>(flag).speed, 6);
  EXPECT_FALSE(ComponentOf<Mover>(flag).enabled());
  EXPECT_FALSE(light.activeSelf());
  EXPECT_EQ(ComponentOf<Lamp>(light).intensity, 3);
  EXPECT_EQ(flag.transform().localPosition(), Vector3(0, 2, 0))
      << "the nested instance's own placement";
  EXPECT_NO_THROW(ChildOf(cp2, "Extra")) << "extra children of an instance";
  EXPECT_TRUE(cp2.isStatic());
  EXPECT_TRUE(light.isStatic()) << "an override marks one descendant static";
  EXPECT_FALSE(flag.isStatic()) << "objects move unless marked";

  // References inside a prefab stay inside each copy.
  EXPECT_EQ(cp.flag.Get(), &flag);
  // Compared by address: a ref that landed in another copy of the prefab would find a Lamp too,
  // but not this one.
  EXPECT_EQ(cp.lamp.Get(), &ComponentOf<Lamp>(light));
  EXPECT_EQ(ComponentOf<Lamp>(light).owner.Get(), &flag);

  auto& plainCp = ComponentOf<CheckPoint>(plain);
  GameObject& plainFlag = ChildOf(plain, "Flag");
  EXPECT_EQ(plainCp.roomIndex, 0) << "an override touches only its own instance";
  EXPECT_EQ(ComponentOf<Mover>(plainFlag).speed, 1);
  EXPECT_TRUE(ComponentOf<Mover>(plainFlag).isActiveAndEnabled());
  EXPECT_TRUE(ChildOf(plain, "Flag/Light").activeSelf());
  EXPECT_EQ(plainCp.flag.Get(), &plainFlag);
  EXPECT_EQ(plainCp.lamp.Get(), &ComponentOf<Lamp>(ChildOf(Named("BigCheckPoint"), "Flag/Light")))
      << "a ref set by the scene resolves among the scene's ids";

  // Its three refs reach into two different instances, target and hand into CP2 and mover into
  // Plain, so a path must be followed from the instance it names.
  auto& watcher = ComponentOf<Linker>(Named("Watcher"));
  EXPECT_EQ(watcher.target.Get(), &flag) << "a scene ref into an instance by path";
  EXPECT_EQ(watcher.hand.Get(), &ChildOf(cp2, "Extra").transform());
  EXPECT_EQ(watcher.mover.Get(), &ComponentOf<Mover>(plainFlag));
}

// Checks the order in which layers are applied: the nested prefab first, then the variant around
// it, then the scene. The flag's speed goes from the default 1 to 8 in the variant, and the scene
// has the last word on the lamp with 9.
TEST_F(ObjectTest, NestedPrefabVariantLayersOverridesInnermostFirst) {
  engine.scenes().LoadScene("Prefabs");
  GameObject& big = Named("BigCheckPoint");
  EXPECT_EQ(ComponentOf<CheckPoint>(big).roomIndex, 7);
  EXPECT_EQ(big.transform().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(ComponentOf<Mover>(ChildOf(big, "Flag")).speed, 8) << "the variant's override";
  EXPECT_EQ(ComponentOf<Lamp>(ChildOf(big, "Flag/Light")).intensity, 9)
      << "the scene's override on top";
}

// Covers both ways to name a prefab, a path with a parent and a TemplateRef without one, then
// changes the first copy and expects the second to keep its values.
TEST_F(ObjectTest, InstantiateTwiceGivesIndependentPlacedCopies) {
  GameObject* parent = GameObject::Create("Parent");
  CheckPoint* a = content.Instantiate<CheckPoint>("Prefabs/CheckPoint", &parent->transform());
  CheckPoint* b = content.Instantiate<CheckPoint>(TemplateRef("Prefabs/CheckPoint"));
  ASSERT_TRUE(a && b);
  EXPECT_NE(&a->gameObject(), &b->gameObject());
  EXPECT_TRUE(a->awoken() && b->awoken()) << "Awake ran before Instantiate returned";
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  EXPECT_EQ(b->transform().parent(), nullptr);
  GameObject& flagA = ChildOf(a->gameObject(), "Flag");
  GameObject& flagB = ChildOf(b->gameObject(), "Flag");
  EXPECT_EQ(a->flag.Get(), &flagA);
  EXPECT_EQ(b->flag.Get(), &flagB);
  a->roomIndex = 5;
  ComponentOf<Mover>(flagA).speed = 9;
  EXPECT_EQ(b->roomIndex, 0);
  EXPECT_EQ(ComponentOf<Mover>(flagB).speed, 1);
  // Instance ids name tweens: no two objects or components share one.
  EXPECT_NE(a->gameObject().instanceId(), b->gameObject().instanceId());
  EXPECT_NE(a->instanceId(), b->instanceId());
  // Objects and components draw from one range of ids, so a component must differ even from the
  // object it sits on.
  EXPECT_NE(a->instanceId(), a->gameObject().instanceId());
}

TEST_F(ObjectTest, InstantiateOfAMissingRootComponentLogsAndGivesNull) {
  // Emptied first so that the message found below can only come from this call.
  Log::Get().Clear();
  EXPECT_EQ(content.Instantiate<Linker>("Prefabs/Flag"), nullptr);
  EXPECT_TRUE(Log::Get().Contains("Prefabs/Flag has no Linker"));
  EXPECT_NE(GameObject::Find("Flag"), nullptr) << "the copy itself was still made";
}

// Works on a private copy of the fixture so that the file can be deleted between two calls. The
// second Instantiate then succeeds only if the parsed template was kept.
TEST_F(ObjectTest, TemplatesAreParsedOnce) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir =
      std::filesystem::temp_directory_path() / ("content_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Prefabs");
  // File() builds its path from the fixture directory itself, so it does not depend on the root
  // that the next line changes. The target directory has to exist already, as copy_file does not
  // create it.
  std::filesystem::copy_file(File("Prefabs/Flag"), dir / "Prefabs/Flag.json");
  content.SetRoot(dir.string());
  ASSERT_NE(content.Instantiate("Prefabs/Flag"), nullptr);
  std::filesystem::remove_all(dir);
  EXPECT_NE(content.Instantiate("Prefabs/Flag"), nullptr) << "the second copy needs no file";
}

// Unlike a missing root component, which leaves the copy in the world, an unknown component type
// throws and the object count must return to where it was.
TEST_F(ObjectTest, AFailedInstantiateLeavesNoObjectBehind) {
  const size_t before = engine.world().objectCount();
  EXPECT_THROW(content.Instantiate("Bad/UnknownComponent"), ContentError);
  EXPECT_EQ(engine.world().objectCount(), before);
}

}  // namespace
}  // namespace engine::test

/*
 * Checks the lists through which a render scene knows what there is to draw. Components enter
 * their engine's scene when added, leave it when they or their object are switched off, and come
 * back when switched on. The tests cover two engines living side by side, a long random run
 * compared with a simple model, and the choice of main light, which depends on the order of the
 * light list. They build engines directly instead of using the render fixture, because which
 * engine is current is part of what they test.
 */
#include "engine/render/render_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effects.h"
#include "engine/render/sprite_renderer.h"

namespace engine::test {
namespace {

// One of each thing that registers, on objects of the current engine.
struct Drawn {
  // These pointers do not own anything: the components belong to their object, and so are valid
  // only while its engine lives.
  MeshRenderer* mesh;
  SpriteRenderer* sprite;
  ParticleSystem* particles;
  Camera* camera;
  Light* light;
  LineRenderer* line;
  PostEffects* post;
  WaterScreenEffect* water;

  // Creates the object in whichever engine is current, so the caller must construct the engine it
  // means just before. The returned list has to follow the order of the fields.
  static Drawn Make() {
    GameObject* go = GameObject::Create("Drawn");
    // Camera::main() is expected to find the camera by this tag.
    go->SetTag("MainCamera");
    return {go->AddComponent<MeshRenderer>(),      go->AddComponent<SpriteRenderer>(),
            go->AddComponent<ParticleSystem>(),    go->AddComponent<Camera>(),
            go->AddComponent<Light>(),             go->AddComponent<LineRenderer>(),
            go->AddComponent<PostEffects>(),       go->AddComponent<WaterScreenEffect>()};
  }
  void ExpectAlone(RenderScene& scene, const char* which) const {
    using V = std::vector<const void*>;
    // The lists hold different pointer types; turning each into untyped pointers lets one vector
    // type compare them all. Equality with a single element also rules out duplicates and
    // strangers.
    const auto as = [](const auto& items) { return V(items.begin(), items.end()); };
    EXPECT_EQ(as(scene.meshRenderers()), V{mesh}) << which;
    EXPECT_EQ(as(scene.spriteRenderers()), V{sprite}) << which;
    EXPECT_EQ(as(scene.particleSystems()), V{particles}) << which;
    EXPECT_EQ(as(scene.cameras()), V{camera}) << which;
    EXPECT_EQ(as(scene.lights()), V{light}) << which;
    EXPECT_EQ(as(scene.lineRenderers()), V{line}) << which;
    EXPECT_EQ(as(scene.postEffects()), V{post}) << which;
    EXPECT_EQ(as(scene.waterEffects()), V{water}) << which;
  }
};

TEST(RenderSceneTest, TwoEnginesNeverSeeEachOthersRenderersOrSettings) {
  // Held by pointer so that it can be destroyed in mid-test while the second engine lives on.
  auto first = std::make_unique<Engine>();
  const Drawn a = Drawn::Make();
  Engine second;  // current from here on
  const Drawn b = Drawn::Make();

  RenderScene& sceneA = first->Get<RenderScene>();
  RenderScene& sceneB = second.Get<RenderScene>();
  a.ExpectAlone(sceneA, "first");
  b.ExpectAlone(sceneB, "second");
  EXPECT_EQ(Camera::main(), b.camera) << "the current engine's";
  // The light's type was never set, so this also relies on a new light being directional.
  EXPECT_EQ(Light::mainDirectional(sceneA), a.light);
  sceneA.settings.fog = true;
  EXPECT_FALSE(RenderSettings::Current().fog) << "each engine has its own look";

  // Switching the first engine's objects while the second is current reaches the first's scene.
  a.camera->SetEnabled(false);
  a.mesh->gameObject().SetActive(false);
  EXPECT_TRUE(sceneA.cameras().empty());
  EXPECT_TRUE(sceneA.meshRenderers().empty());
  EXPECT_TRUE(sceneA.waterEffects().empty()) << "a hidden water effect is not drawn";
  // Activating the object brings back everything but the camera, which is still disabled by itself
  // and returns only with the next line.
  a.mesh->gameObject().SetActive(true);
  a.camera->SetEnabled(true);
  a.ExpectAlone(sceneA, "first, switched back");
  b.ExpectAlone(sceneB, "second, untouched");

  // Tearing down an engine that is not the current one must take its components out of its own
  // scene and leave the current one's lists alone.
  first.reset();
  b.ExpectAlone(sceneB, "second, after the first is gone");
}

// Random switching against a model: every live item is listed once, and cameras and lights stay
// in the order they were last enabled however the holes were filled.
TEST(RenderSceneTest, SwitchingKeepsEveryListWholeAndCamerasInEnablingOrder) {
  Engine engine;
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> meshes;
  for (int i = 0; i < 12; ++i) {
    GameObject* go = GameObject::Create("Item");
    cameras.push_back(go->AddComponent<Camera>());
    meshes.push_back(go->AddComponent<MeshRenderer>());
  }
  // New components are listed at once, so the model starts with every item in creation order.
  std::vector<Camera*> modelCameras = cameras;
  std::vector<MeshRenderer*> modelMeshes = meshes;
  RenderScene& scene = engine.Get<RenderScene>();
  // A fixed seed repeats the same sequence on each run, so a failing step number can be
  // reproduced.
  std::mt19937 random(7);
  for (int step = 0; step < 400; ++step) {
    const size_t i = random() % cameras.size();
    if (random() % 2) {
      const bool on = !cameras[i]->enabled();
      cameras[i]->SetEnabled(on);
      // Erased whether switched on or off: a camera coming back goes to the end and does not
      // regain its old place.
      std::erase(modelCameras, cameras[i]);
      // Enabling a camera on an inactive object must not list it; it joins when the object is
      // activated.
      if (on && cameras[i]->gameObject().activeSelf()) modelCameras.push_back(cameras[i]);
    } else {
      GameObject& go = meshes[i]->gameObject();
      const bool on = !go.activeSelf();
      go.SetActive(on);
      // The object carries its camera with it.
      std::erase(modelMeshes, meshes[i]);
      std::erase(modelCameras, cameras[i]);
      if (on) modelMeshes.push_back(meshes[i]);
      if (on && cameras[i]->enabled()) modelCameras.push_back(cameras[i]);
    }
    // Cameras are read only on every third step, so several removals and additions can pile up
    // between reads and must still come out in order.
    if (step % 3 == 0) {
      ASSERT_EQ(scene.cameras(), modelCameras) << "step " << step;
    }
    // The order of mesh renderers is not promised, so sorted copies are compared. Sorting keeps
    // duplicates, so an item listed twice would still show.
    std::vector<MeshRenderer*> listed = scene.meshRenderers();
    std::sort(listed.begin(), listed.end());
    std::vector<MeshRenderer*> expected = modelMeshes;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(listed, expected) << "step " << step;
  }
  ASSERT_EQ(scene.cameras(), modelCameras);
  // Some of these are switched off by now and so in no list; destroying them has to work as well.
  // The lists are checked after a step, once the destruction has been carried out.
  for (Camera* c : cameras) GameObject::Destroy(&c->gameObject());
  engine.Step(0.02);
  EXPECT_TRUE(scene.cameras().empty());
  EXPECT_TRUE(scene.meshRenderers().empty());
}

TEST(RenderSceneTest, TheMainLightPrefersAShadowCasterThenTheFirstEnabled) {
  Engine engine;
  RenderScene& scene = engine.Get<RenderScene>();
  const auto light = [](LightType type, LightShadows shadows) {
    Light* l = GameObject::Create("Light")->AddComponent<Light>();
    // Type and shadows are set after the light has registered, so the choice of main light must
    // read them when asked and not when the light is added.
    l->type = type;
    l->shadows = shadows;
    return l;
  };
  // First in the list and casting shadows, yet never chosen, because only directional lights
  // count.
  light(LightType::Point, LightShadows::Hard);
  Light* plain = light(LightType::Directional, LightShadows::None);
  Light* later = light(LightType::Directional, LightShadows::None);
  EXPECT_EQ(Light::mainDirectional(scene), plain);
  plain->SetEnabled(false);
  plain->SetEnabled(true);
  EXPECT_EQ(Light::mainDirectional(scene), later) << "enabled again, it comes last";
  // Added last, so it wins by its shadows and not by its place.
  Light* caster = light(LightType::Directional, LightShadows::Soft);
  EXPECT_EQ(Light::mainDirectional(scene), caster);
}

}  // namespace
}  // namespace engine::test

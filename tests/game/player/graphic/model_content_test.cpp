// The authored character: every skin builds with its limbs, slots and animation bound, and each
// animation state poses the limbs its own way.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_model_z.h"
#include "tests/game/player/graphic/graphic_fixture.h"

namespace graphic_test {
namespace {

class SkinContentTest : public GraphicTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SkinContentTest, BuildsWithEverySlotAndCurveBound) {
  auto* model = content.Instantiate<CharacterModelZ>(std::string("Prefabs/Skins/") + GetParam());
  ASSERT_NE(model, nullptr);
  Frames(1);
  ASSERT_NE(model->animator.Get(), nullptr);
  engine::Animator* animator = model->animator->animator.Get();
  ASSERT_NE(animator, nullptr);
  EXPECT_NE(animator->controller, nullptr);
  // The fixture clears the log before the skin is loaded, so an [Animator] line found here stems
  // from this skin.
  EXPECT_FALSE(engine::Log::Get().Contains("[Animator]")) << "a clip names a missing limb";
  for (const auto& g : model->graphics) EXPECT_NE(g.Get(), nullptr);
  // Every drawn part, the face's too, hides with the body.
  std::vector<const engine::GameObject*> drawn;
  // The lambda is handed itself as an argument because it can't name itself inside its own body.
  // It visits the whole tree below the model, depth first.
  const auto walk = [&](const auto& self, engine::Transform& t) -> void {
    if (t.gameObject().GetComponent<engine::MeshRenderer>()) drawn.push_back(&t.gameObject());
    for (engine::Transform* child : t.children()) self(self, *child);
  };
  walk(walk, model->transform());
  EXPECT_GE(drawn.size(), 17u) << "body and face";
  for (const engine::GameObject* part : drawn)
    EXPECT_TRUE(std::any_of(model->graphics.begin(), model->graphics.end(),
                            [&](const auto& g) { return g.Get() == part; }))
        << part->name() << " stays when the graphics hide";
  for (VehicleSlot s :
       {VehicleSlot::Normal, VehicleSlot::Foot, VehicleSlot::Jetpack, VehicleSlot::HoverBike}) {
    // Checked first, since the loop below would pass on an empty list without testing anything.
    EXPECT_FALSE(model->GetVehicleSlots(s).empty());
    for (const auto& t : model->GetVehicleSlots(s)) EXPECT_NE(t.Get(), nullptr);
  }
  EXPECT_EQ(model->footSlots.size(), 2u);
  EXPECT_NE(model->BackPackSlot.Get(), nullptr);
  EXPECT_NE(model->HandSlot.Get(), nullptr);
  EXPECT_NE(model->DieSound, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Skins, SkinContentTest,
                         ::testing::Values("skin_blue", "skin_red", "skin_green", "skin_gold"));

class StatePoseTest : public GraphicTest {};

TEST_F(StatePoseTest, EveryStateCanBeToldApartByItsPose) {
  auto* model = content.Instantiate<CharacterModelZ>("Prefabs/Skins/skin_green");
  Frames(1);
  engine::Animator* animator = model->animator->animator.Get();
  const char* limbs[] = {
      "Hips",      "Hips/Spine", "Hips/Spine/Head", "Hips/Spine/ArmL", "Hips/Spine/ArmR",
      "Hips/LegL", "Hips/LegR"};
  // Holds one rotation and one height per limb and sample time, 7 limbs * 3 times = 21, in the
  // same order for every state, so equal indices compare like with like.
  struct Pose {
    std::string state;
    std::vector<engine::Quaternion> rotations;
    std::vector<float> heights;
  };
  std::vector<Pose> poses;
  for (const auto& s : animator->controller->states) {
    // Routers pose nothing; climbing down plays the ladder clip backwards.
    if (!s.clip || s.name == "ClimbDown") continue;
    Pose p{s.name, {}, {}};
    // Three moments are sampled because two clips may look the same at one of them and still
    // differ at the others.
    for (float t : {0.2f, 0.45f, 0.7f}) {
      ASSERT_TRUE(animator->Play(s.name, t));
      // A step of zero time applies the pose at t without moving the clip on.
      animator->Step(0);
      for (const char* limb : limbs) {
        engine::Transform* l = model->transform().Find(limb);
        p.rotations.push_back(l->localRotation());
        p.heights.push_back(l->localPosition().y);
      }
    }
    poses.push_back(std::move(p));
  }
  // Guards the pair check below, which would pass without comparing anything if no states were
  // left.
  ASSERT_GE(poses.size(), 20u);
  for (size_t a = 0; a < poses.size(); ++a)
    for (size_t b = a + 1; b < poses.size(); ++b) {
      // Keeps the largest difference found for the pair, so one limb at one moment is enough to
      // tell two states apart.
      float most = 0;
      for (size_t i = 0; i < poses[a].rotations.size(); ++i) {
        // q and -q are the same rotation, hence the absolute value. The cap at 1 keeps rounding
        // from handing acos a value outside its domain, which would give NaN.
        const float dot =
            std::min(1.0f, std::abs(glm::dot(poses[a].rotations[i], poses[b].rotations[i])));
        // The dot product is the cosine of half the angle, so 8 degrees corresponds to a dot of
        // about 0.9976.
        most = std::max(most, glm::degrees(2 * std::acos(dot)));
        // A height gap of 0.08 units weighs the same as 8 degrees, so a pose that only lifts a
        // limb counts too.
        most = std::max(most, 100 * std::abs(poses[a].heights[i] - poses[b].heights[i]));
      }
      EXPECT_GT(most, 8) << poses[a].state << " and " << poses[b].state << " look alike";
    }
}

}  // namespace
}  // namespace graphic_test

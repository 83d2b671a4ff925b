/*
 * Runs a character graphic through model swaps, vehicles, view toggles, turning, hats and material
 * fades, on an engine that moves only when a test steps it. The fixture builds the graphic under a
 * player object and loads two skins, but puts no model on it. Each test that needs a model
 * therefore calls ChangeModel first, since vehicle slots, hats and renderers are all reached
 * through the current model. Frames and Run advance the clock in steps of 1/60 s, which makes the
 * timing checks repeatable.
 */
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/flow/data/hat_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/player/graphic/hat_manager_z.h"
#include "game/player/graphic/model_renderer_z.h"
#include "kit/recyclable_object.h"
#include "tests/game/player/graphic/graphic_fixture.h"

namespace graphic_test {
namespace {

using engine::GameObject;

class CharacterGraphicTest : public GraphicTest {
 protected:
  CharacterGraphicTest() {
    GameObject* player = GameObject::Create("Player");
    graphic =
        GameObject::Create("Graphic", &player->transform())->AddComponent<CharacterGraphicZ>();
    blue = content.Load<SkinDataZ>("Datas/Skins/skin_blue");
    red = content.Load<SkinDataZ>("Datas/Skins/skin_red");
    // Hat caps stand in for vehicle parts: any pooled template will do.
    boots.Type = VehicleType::Foot;
    boots.Slot = VehicleSlot::Foot;
    boots.Model = engine::TemplateRef("Prefabs/Hats/hat_cap");
    boots.TimeUse = 10;
    jetpack.Type = VehicleType::Jetpack;
    jetpack.Slot = VehicleSlot::Jetpack;
    jetpack.Model = engine::TemplateRef("Prefabs/Hats/hat_cap");
    jetpack.IsFly = true;
    jetpack.TimeUse = 4;
    // Subscribed before any test body runs, so flyEvents holds the whole sequence of toggles and
    // can be compared as a list.
    flies = graphic->OnToggleFly.Subscribe([this](bool f) { flyEvents.push_back(f); });
  }
  CharacterModelZ* Model() const { return graphic->Model.Get(); }
  // Adds up the direct children of every slot, so one part on each of two foot slots counts as 2.
  // Each slot reference is dereferenced and must be set.
  size_t PartsUnder(const CharacterModelZ::Slots& slots) const {
    size_t n = 0;
    for (const auto& s : slots) n += s->children().size();
    return n;
  }

  CharacterGraphicZ* graphic;
  SkinDataZ* blue;
  SkinDataZ* red;
  VehicleDataZ boots, jetpack;
  std::vector<bool> flyEvents;
  // Declared after flyEvents and so destroyed before it: the vector the callback writes to
  // outlives the subscription.
  engine::Subscription flies;
};

TEST_F(CharacterGraphicTest, ChangeModelSwapsPooledModelsAndCarriesSpeedVehicleAndView) {
  // Clearing the model when there is none is accepted and leaves the graphic without one.
  graphic->ChangeModel(nullptr);
  EXPECT_EQ(Model(), nullptr);
  graphic->ChangeModel(blue);
  CharacterModelZ* first = Model();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().parent(), &graphic->transform());

  // Parks this model in its death state, so that the Idle check at the end shows that reuse brings
  // it back to life.
  first->animator->SwitchState(AnimationState::Dead);
  Run(0.3f);
  graphic->SetSpeed(0.7f);
  graphic->SetVehicle(&boots);
  graphic->ToggleView(false);
  // Both callbacks write to one list, which pins their order: listeners hear that the old model is
  // gone before they receive the new one.
  std::vector<std::string> order;
  engine::Subscription gone = graphic->OnDestroyOldModel.Subscribe([&] { order.push_back("old"); });
  engine::Subscription made =
      graphic->OnChangeModel.Subscribe([&](CharacterModelZ* m) { order.push_back(m->name()); });
  graphic->ChangeModel(red);
  CharacterModelZ* second = Model();
  ASSERT_NE(second, first);
  EXPECT_EQ(order, (std::vector<std::string>{"old", "skin_red"}));
  EXPECT_TRUE(first->IsInPool());
  EXPECT_TRUE(first->vehicleModels.empty()) << "its vehicle parts went back with it";
  EXPECT_FLOAT_EQ(second->animator->targetMoveSpeed, 0.7f);
  EXPECT_EQ(second->currentVehicle, &boots);
  // A foot vehicle puts one part on each of the two foot slots, hence 2 from a single SetVehicle
  // call made before the swap.
  EXPECT_EQ(PartsUnder(second->footSlots), 2u);
  EXPECT_FALSE(second->graphics.front()->activeSelf()) << "first-person view kept";

  graphic->ChangeModel(blue);
  EXPECT_EQ(Model(), first) << "the parked model is reused";
  EXPECT_FALSE(first->IsInPool());
  // The speed of 0.7 was set on the graphic and travels with it across swaps, so it is zeroed
  // before a standing state is expected.
  graphic->SetSpeed(0);
  Frames(2);
  EXPECT_EQ(first->animator->animator->CurrentStateName(), "Idle") << "alive again";
}

TEST_F(CharacterGraphicTest, VehiclesSpawnOnTheirSlotsAndGoAgain) {
  graphic->ChangeModel(blue);
  std::vector<VehicleDataZ*> equipped;
  // The equip event belongs to the class, not to this graphic, so the subscription is kept local
  // to the test.
  engine::Subscription sub =
      CharacterGraphicZ::OnEquipVehicle.Subscribe([&](VehicleDataZ* v) { equipped.push_back(v); });
  graphic->SetVehicle(&jetpack);
  EXPECT_TRUE(graphic->HasVehicle());
  EXPECT_EQ(equipped, std::vector<VehicleDataZ*>{&jetpack});
  EXPECT_EQ(PartsUnder(Model()->jetpackSlots), 1u);
  EXPECT_EQ(PartsUnder(Model()->footSlots), 0u);
  EXPECT_EQ(Model()->animator->animator->GetInteger("VehicleType"), 1);

  graphic->SetVehicle(&boots);  // replaces the jetpack on the model
  EXPECT_EQ(PartsUnder(Model()->jetpackSlots), 0u);
  EXPECT_EQ(PartsUnder(Model()->footSlots), 2u);
  graphic->RemoveVehicle();
  EXPECT_FALSE(graphic->HasVehicle());
  EXPECT_EQ(PartsUnder(Model()->footSlots), 0u);
  EXPECT_EQ(Model()->animator->animator->GetInteger("VehicleType"), 0);
  // The jetpack gives true through IsFly. The two entries after it are both false, so the event is
  // also raised when flying is already off, and a listener has to accept repeats.
  EXPECT_EQ(flyEvents, (std::vector<bool>{true, false, false}));
}

// The clock that counts is the jetpack's: 1 s, then 2.5 s makes 3.5 s and the boots are still on,
// then 0.6 s makes 4.1 s and they are gone. The boots' own 10 s would have lasted until 11 s.
TEST_F(CharacterGraphicTest, TheFirstVehiclesTimerRemovesWhateverIsEquippedOnRealTime) {
  graphic->ChangeModel(blue);
  graphic->SetVehicle(&jetpack);  // 4 s
  Run(1);
  graphic->SetVehicle(&boots);  // 10 s, but the jetpack's timer still runs
  // Scaled time stands still from here on, so a timer running on game time would never reach its 4
  // s.
  engine::Time::SetTimeScale(0);
  Run(2.5f);
  EXPECT_EQ(graphic->CurrentVehicle, &boots);
  Run(0.6f);
  EXPECT_EQ(graphic->CurrentVehicle, nullptr) << "removed at 4 s of real time, game paused";
  // The scale is set through a static call rather than on this fixture's engine, so it is put back
  // before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(CharacterGraphicTest, ActiveVehicleHidesPartsUnlessAlwaysOnAndPopsThemBackIn) {
  graphic->ChangeModel(blue);
  graphic->SetVehicle(&jetpack);
  CharacterModelZ* m = Model();
  // The slot itself is scaled and switched on and off, not the part hanging under it.
  engine::Transform* slot = m->jetpackSlots.front().Get();
  m->ActiveVehicle(true);
  Frames(1);
  EXPECT_LT(slot->localScale().x, 1) << "grows in";
  // Together with the frame above this is a little over 0.4 s, by which time the slot must be back
  // at full size.
  Run(0.4f);
  EXPECT_FLOAT_EQ(slot->localScale().x, 1);
  m->ActiveVehicle(true);  // every frame: no restart
  Frames(1);
  EXPECT_FLOAT_EQ(slot->localScale().x, 1);

  m->ActiveVehicle(false);  // a ledge climb
  EXPECT_FALSE(slot->gameObject().activeSelf());
  m->ActiveVehicle(true);
  EXPECT_TRUE(slot->gameObject().activeSelf());

  // Changed on the data that is already equipped, with no second SetVehicle call: the model reads
  // the flag when ActiveVehicle is called.
  jetpack.AlwayTurnOn = true;
  m->ActiveVehicle(false);
  EXPECT_TRUE(slot->gameObject().activeSelf()) << "always on stays visible while climbing";
}

TEST_F(CharacterGraphicTest, ToggleViewHidesTheMeshesAndSkipsMissingOnes) {
  graphic->ChangeModel(blue);
  CharacterModelZ* m = Model();
  // Added at the end, so the loop below can leave it out by stopping one short of the size.
  // Writing the bound as i + 1 < size also avoids unsigned wrap-around on an empty list.
  m->graphics.emplace_back();  // a mesh that is gone
  graphic->ToggleView(false);
  for (size_t i = 0; i + 1 < m->graphics.size(); ++i) EXPECT_FALSE(m->graphics[i]->activeSelf());
  EXPECT_TRUE(engine::Log::Get().Contains("Toggle graphic: skin_blue"));
  graphic->ToggleView(true);
  EXPECT_TRUE(m->graphics.front()->activeSelf());
  // Takes the empty entry off again, so the model is left with the list it came with.
  m->graphics.pop_back();
}

TEST_F(CharacterGraphicTest, RotationFollowsItsTargetSmoothlyOrByTween) {
  graphic->rotationSpeed = 6;
  const engine::Quaternion turned = engine::math::Euler({0, 90, 0});
  graphic->SetTargetRotation(turned);
  Frames(1);
  // The turn comes from this call and not from stepping: 90 degrees x 6 x 1/60 s is 9 degrees. Had
  // the frame above turned it as well, the angle would be near 17 and outside the tolerance.
  graphic->UpdateRotation();
  const float angle = glm::degrees(glm::angle(graphic->transform().rotation()));
  EXPECT_NEAR(angle, 90 * 6 * kFrame, 1.5f) << "a tenth of the way, nlerp";
  graphic->RotateTo(engine::math::Euler({0, -90, 0}));
  Run(0.6f);
  // A yaw of -90 degrees reads back as 270. The tween has to be finished within the 0.6 s.
  EXPECT_NEAR(engine::math::EulerAngles(graphic->transform().rotation()).y, 270, 0.5f);
  // Takes effect at once: the angle is read with no frame stepped in between.
  graphic->SetRotation(turned);
  EXPECT_NEAR(engine::math::EulerAngles(graphic->transform().rotation()).y, 90, 0.5f);
}

TEST_F(CharacterGraphicTest, HatsHangOnTheirSlotAndReturnToThePool) {
  graphic->ChangeModel(blue);
  auto* hats = Model()->GetComponent<HatManagerZ>();
  auto* cap = content.Load<HatDataZ>("Datas/Hats/hat_cap");
  auto* glasses = content.Load<HatDataZ>("Datas/Hats/hat_glasses");
  hats->ChangeHat(cap);
  // The hat is kept by plain pointer across the next change. It can still be asked whether it is
  // parked, because a pooled object is kept and not destroyed.
  KeltoExtension::RecyclableObject* first = hats->currentHat.Get();
  ASSERT_NE(first, nullptr);
  // The hat's slot value is used directly as an index into the manager's slots, so the order of
  // the slots must match the enum.
  EXPECT_EQ(first->transform().parent(), hats->slots[static_cast<size_t>(cap->Slot)].Get());
  hats->ChangeHat(glasses);
  EXPECT_TRUE(first->IsInPool());
  EXPECT_EQ(hats->currentHat->transform().parent(),
            hats->slots[static_cast<size_t>(glasses->Slot)].Get());
}

class ModelRendererTest : public CharacterGraphicTest {
 protected:
  // The base constructor has already loaded the skins, so a model can be put on here and its fader
  // looked up.
  ModelRendererTest() {
    graphic->ChangeModel(blue);
    fader = Model()->GetComponent<ModelRendererZ>();
    // One material stands for the whole model in these tests: the first material of the first
    // renderer.
    material = fader->renderers.front()->materials().front();
  }
  float Alpha() const { return material->GetColor("_Color").a; }
  ModelRendererZ* fader;
  engine::Material* material;
};

TEST_F(ModelRendererTest, FlickerAlternatesWholeFadesThenTurnsOpaque) {
  fader->timeDo = 0.2f;
  fader->startAlpha = 1;
  fader->endAlpha = 0.2f;
  // 0.7 s holds three whole fades of 0.2 s, and the remainder is dropped, which is why the log
  // says 0.6s. Alpha runs 1 to 0.2, back to 1, then to 0.2 again.
  fader->DoFlicker(0.7f);  // three fades
  EXPECT_TRUE(engine::Log::Get().Contains("Do flicker in 0.6s"));
  // The queue changes inside the call, before any frame has run, and goes to 2000 once the fades
  // are over.
  EXPECT_EQ(material->renderQueue(), 3000);
  Run(0.2f);
  EXPECT_NEAR(Alpha(), 0.2f, 0.05f);
  Run(0.2f);
  EXPECT_NEAR(Alpha(), 1, 0.05f);
  Run(0.1f);
  // At 0.5 s the third fade is half done: midway between 1 and 0.2 is 0.6.
  EXPECT_NEAR(Alpha(), 0.6f, 0.07f);
  Run(0.2f);
  EXPECT_EQ(material->renderQueue(), 2000);
  EXPECT_FLOAT_EQ(material->GetFloat("_Mode"), 0);
}

TEST_F(ModelRendererTest, LerpTransparencyReachesItsEndAtItsDuration) {
  fader->LerpTransparencyOverTime(1, 0, 0.5f);
  Run(0.25f);
  EXPECT_NEAR(Alpha(), 0.5f, 0.04f);
  Run(0.5f);
  // 0.75 s have passed on a 0.5 s fade. The value must be exactly the end value, so the fade
  // neither overshoots nor stops a step short.
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace graphic_test

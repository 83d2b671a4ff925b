// Interactable objects within the character's reach: which one is used, and when.
#include "course_fixture.h"
#include "game/items/door_z.h"
#include "game/items/interactable_trigger_z.h"
#include "game/items/item_data_z.h"
#include "game/player/graphic/character_animator_z.h"

namespace player_test {
namespace {

class InteractionTest : public CourseTest {
 protected:
  // Uses an attackable box as the concrete interactable. A null `needs` leaves it usable without
  // any item.
  InteractableObjectZ& Object(const char* name, ItemDataZ* needs = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* o = go->AddComponent<AttackableBoxZ>();
    o->RequireItem = needs;
    return *o;
  }
  InteractableTriggerZ& reach() { return *p().attacker.Get(); }
};

TEST_F(InteractionTest, LastDetectedIsUsedFirstAndTheOtherLater) {
  Place("Flat Start");
  ASSERT_NE(p().attacker.Get(), nullptr);
  InteractableObjectZ& first = Object("lever");
  InteractableObjectZ& second = Object("door");
  // Filled by hand in place of physical detection, so the order of detection is exactly known.
  reach().detectedObjects = {&first, &second};
  Frames(1);
  ASSERT_EQ(reach().detectedObjects.size(), 1u);
  EXPECT_EQ(reach().detectedObjects.front().Get(), &first) << "the later one went first";
  // The busy period is checked only when the character has an animator; the second object must be
  // used in either case.
  if (p().Animator()) {
    EXPECT_FALSE(p().CanAction()) << "busy with the action";
    Run(0.5);
    EXPECT_EQ(reach().detectedObjects.size(), 1u) << "nothing else during the action";
  }
  Run(1.5);
  EXPECT_TRUE(reach().detectedObjects.empty());
}

TEST_F(InteractionTest, ObjectNeedingAnItemOutOfStockIsSkippedAndKept) {
  Place("Flat Start");
  ItemDataZ key;
  key.ID = "test_key";
  key.SetQuantity(0);
  InteractableObjectZ& locked = Object("locked door", &key);
  InteractableObjectZ& open = Object("chest");
  // The locked object is last and would be used first, so this order proves that it is passed over
  // and does not hold up the one before it.
  reach().detectedObjects = {&open, &locked};
  Run(2.5);
  ASSERT_EQ(reach().detectedObjects.size(), 1u);
  EXPECT_EQ(reach().detectedObjects.front().Get(), &locked);
  // The locked object is still in the list, so restocking alone, without detecting it again, must
  // be enough to get it used.
  key.SetQuantity(1);
  Run(1.5);
  EXPECT_TRUE(reach().detectedObjects.empty()) << "usable once the item is in stock";
}

}  // namespace
}  // namespace player_test

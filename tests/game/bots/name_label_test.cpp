// Rivals' names over their heads: they shrink with distance, and of two that would overlap on
// screen the farther fades out until they part.
#include <gtest/gtest.h>

#include "game/bots/bot_name_label.h"
#include "tests/game/bots/parkour_fixture.h"

namespace engine::test {
namespace {

class NameLabelTest : public ParkourTest {
 public:
  NameLabelTest() { manager = Screen(); }

  NPBot::BotNameLabel* Name(const std::string& name, Vector3 head) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(head);
    auto* l = manager->SpawnControlPositionUI<NPBot::BotNameLabel>(
        TemplateRef("Prefabs/Bots/RivalName"), &go->transform());
    l->SetName(name);
    return l;
  }
  float Scale(const NPBot::BotNameLabel* l) const { return l->transform().localScale().x; }
  float Alpha(const NPBot::BotNameLabel* l) const { return l->group->alpha(); }

  KeltoExtension::GUI::TransformFollowerManager* manager = nullptr;
};

TEST_F(NameLabelTest, OfTwoOverlappingNamesTheFartherFadesUntilTheyPart) {
  NPBot::BotNameLabel* near = Name("Milo", {0, 0, 6});
  NPBot::BotNameLabel* far = Name("Juniper", {0.4f, 0.1f, 12});
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha(near), 1);
  EXPECT_FLOAT_EQ(Alpha(far), 0);

  far->target->SetPosition({5, 0, 12});  // well aside on screen
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha(near), 1);
  EXPECT_FLOAT_EQ(Alpha(far), 1);

  // The one in front now wins, whichever it was.
  far->target->SetPosition({0, 0, 4});
  Frames(30);
  EXPECT_FLOAT_EQ(Alpha(near), 0);
  EXPECT_FLOAT_EQ(Alpha(far), 1);

  // A name fades rather than blinks.
  far->target->SetPosition({5, 0, 12});
  Frames(2);
  EXPECT_GT(Alpha(near), 0);
  EXPECT_LT(Alpha(near), 1);
}

TEST_F(NameLabelTest, NamesShrinkWithDistanceAndHideBehindTheCamera) {
  struct Case {
    Vector3 head;
    float scale, alpha;
  };
  const Case cases[] = {
      {{0, 0, 4}, 1, 1},      // within full size distance
      {{0, 0, 8}, 1, 1},      // at it
      {{0, 0, 10}, 0.8f, 1},  // 8 / 10
      {{0, 0, 60}, 0.75f, 1}, // no smaller than the least scale
      {{0, 0, -6}, 1, 0},     // behind the camera
  };
  for (const Case& c : cases) {
    NPBot::BotNameLabel* l = Name("Milo", c.head);
    Frames(30);
    EXPECT_NEAR(Scale(l), c.scale, 1e-4f) << c.head.z;
    EXPECT_FLOAT_EQ(Alpha(l), c.alpha) << c.head.z;
    l->Recycle();
  }
}

}  // namespace
}  // namespace engine::test

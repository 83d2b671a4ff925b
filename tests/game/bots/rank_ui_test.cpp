// The ranking's rows and the connect notices.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/sprite.h"
#include "game/screens/rank_ui.h"
#include "tests/game/bots/parkour_fixture.h"

namespace engine::test {
namespace {

class RankTest : public ParkourTest {
 public:
  // Each text gets a child object of its own, so a row can hide one of them and stay active
  // itself.
  ui::Text* Label(GameObject* parent) {
    return GameObject::Create("Text", &parent->transform())->AddComponent<ui::Text>();
  }
  // These are compared only by address, so they need no picture.
  ui::Sprite gold, silver, bronze, mine, theirs;
};

TEST_F(RankTest, RowsShowPlaceOrTopPictureNameAndRoomFromOne) {
  GameObject* go = GameObject::Create("Row");
  auto* row = go->AddComponent<RankItem>();
  row->orderText = Label(go);
  row->nameText = Label(go);
  row->stageText = Label(go);
  row->topImage = GameObject::Create("Top", &go->transform())->AddComponent<ui::Image>();
  row->bgImage = go->AddComponent<ui::Image>();
  row->topSprites = {&gold, &silver, &bronze};
  row->playerBgSprite = &mine;
  row->botBgSprite = &theirs;
  row->UpperCase = true;
  // The second value is the stage, counted from 0 and shown from 1, so stage 4 reads "5". The
  // third marks the player and selects the background.
  const NPBot::ProfileData rival("Milo", 0, false), player("", 4, true), named("Ana", 0, true);
  struct Case {
    const NPBot::ProfileData* profile;
    int index;
    const ui::Sprite* top;  // null: the number shows
    const char *order, *name, *stage;
    const ui::Sprite* bg;
  };
  // The index also counts from 0: index 2 takes the third sprite, and index 3 is past the list, so
  // the number shows instead.
  const Case cases[] = {
      {&rival, 0, &gold, "1", "MILO", "1", &theirs},
      {&rival, 2, &bronze, "3", "MILO", "1", &theirs},
      {&player, 3, nullptr, "4", "YOU", "5", &mine},
      {&named, 4, nullptr, "5", "ANA", "1", &mine},
  };
  for (const Case& c : cases) {
    // One row serves all cases in turn, so SetData must also undo the previous one: the picture
    // shown for index 2 has to disappear at index 3.
    row->SetData(c.profile, c.index);
    EXPECT_EQ(row->topImage->gameObject().activeSelf(), c.top != nullptr) << c.index;
    if (c.top) {
      EXPECT_EQ(row->topImage->sprite(), c.top);
    }
    EXPECT_EQ(row->orderText->gameObject().activeSelf(), c.top == nullptr);
    // The number is written even while a picture hides it.
    EXPECT_EQ(row->orderText->text(), c.order);
    EXPECT_EQ(row->nameText->text(), c.name);
    EXPECT_EQ(row->stageText->text(), c.stage);
    EXPECT_EQ(row->bgImage->sprite(), c.bg);
  }
}

TEST_F(RankTest, NoticeFadesInStaysAndFadesOutOnRealTimeThenGoesBackToItsPool) {
  GameObject* go = GameObject::Create("Notice");
  auto* notice = go->AddComponent<ConnectText>();
  notice->text = Label(go);
  Frames(1);
  // With the scale at 0 game time stands still, so a notice that ran on it would never fade or
  // return to its pool. For the same reason the test measures with unscaledTime.
  Time::SetTimeScale(0);  // held paused: the notice runs on
  const float start = Time::unscaledTime();
  notice->Show("Milo", false);
  EXPECT_EQ(notice->text->text(), "Milo Disconnected");
  EXPECT_EQ(notice->text->color().r, 1);
  EXPECT_EQ(notice->text->color().g, 0);
  EXPECT_EQ(notice->text->color().a, 0);
  Frames(13);  // 0.26 s
  // About half visible after 0.26 s, which puts the end of the fade-in near 0.5 s. By 0.76 s it
  // must be fully opaque.
  EXPECT_NEAR(notice->text->color().a, 0.5f, 0.1f);
  Frames(25);  // 0.76 s
  EXPECT_EQ(notice->text->color().a, 1);
  ASSERT_TRUE(Until([&] { return notice->IsInPool(); }, 200));
  EXPECT_NEAR(Time::unscaledTime() - start, 2.0f, 0.1f);
  // The scale is global state and would otherwise stay at 0 for whatever runs next.
  Time::SetTimeScale(1);
  notice->showUpperCase = true;
  // Shows the same notice again after it went back to its pool, so text and colour must be set
  // anew. Upper case applies to the whole line, not just the name.
  notice->Show("Ines", true);
  EXPECT_EQ(notice->text->text(), "INES CONNECTED");
  EXPECT_EQ(notice->text->color().g, 1);
}

}  // namespace
}  // namespace engine::test

// List views reuse their item views, keep them in record order, and a recycling list scrolls a
// long list through a screenful of views; tab groups select one tab at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "gui/list/base_data_view.h"
#include "gui/list/group_gui.h"
#include "gui/list/list_item_view.h"
#include "gui/list/recycle_list_view.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

// Views are compared with these records by address, through HoldingData, so a record must stay
// where it is while a view shows it. No test here sets Avatar, so it stays null.
struct RowData {
  std::string Name, Description;
  const engine::ui::Sprite* Avatar = nullptr;
};

class RowView : public BaseDataView<RowData> {
 public:
  static void Reflect(engine::Reflector<RowView>& r) { r.Base<BaseDataView<RowData>>(); }
};
class RowList : public ListItemView<RowView, RowData> {
 public:
  static void Reflect(engine::Reflector<RowList>& r) { r.Base<ListItemView<RowView, RowData>>(); }
};
class RowRecycleList : public RecycleListView<RowView, RowData> {
 public:
  static void Reflect(engine::Reflector<RowRecycleList>& r) {
    r.Base<RecycleListView<RowView, RowData>>();
  }
};
class RowTab : public BaseTab<RowData> {
 public:
  static void Reflect(engine::Reflector<RowTab>& r) { r.Base<BaseTab<RowData>>(); }
};

// The controller makes the RowGroupGUI from its template, so a test has no constructor to pass
// rows to. These two globals carry the rows in and the displayed names out.
std::vector<RowData> gGroupRows;
std::vector<std::string> gShown;

class RowGroupGUI : public GroupGUI<RowData> {
 public:
  static void Reflect(engine::Reflector<RowGroupGUI>& r) { r.Base<GroupGUI<RowData>>(); }

 protected:
  // The pointers lead into gGroupRows itself, so the vector must not grow or be replaced while the
  // screen is open. Titles() walks the same vector in the same order, which makes title i belong
  // to record i.
  std::vector<RowData*> Datas() override {
    std::vector<RowData*> out;
    for (RowData& d : gGroupRows) out.push_back(&d);
    return out;
  }
  std::vector<std::string> Titles() override {
    std::vector<std::string> out;
    for (RowData& d : gGroupRows) out.push_back(d.Name);
    return out;
  }
  void Display(RowData* data) override { gShown.push_back(data->Name); }
};

class ListViewTest : public GuiTest {
 protected:
  ListViewTest() {
    engine::TypeRegistry::RegisterComponent<RowView>("RowView");
    engine::TypeRegistry::RegisterComponent<RowList>("RowList");
    engine::TypeRegistry::RegisterComponent<RowRecycleList>("RowRecycleList");
    engine::TypeRegistry::RegisterComponent<RowTab>("RowTab");
    RegisterScreen<RowGroupGUI>("RowGroupGUI");
    root = content.Instantiate("List/Lists");
    plain = root->transform().Find("Plain")->gameObject().GetComponent<RowList>();
    scroll = root->transform().Find("Scroll")->gameObject().GetComponent<RowRecycleList>();
    // A global outlives the fixture, so names shown in an earlier test would otherwise still be
    // here.
    gShown.clear();
  }

  // Returns pointers to the first n records. The store grows but never shrinks: after Rows(5),
  // Rows(2) returns two of the same five addresses. Growing can move the records and leave older
  // pointers dangling, so a test that asks again hands the new rows to Display() before it looks
  // at any view.
  std::vector<RowData*> Rows(size_t n) {
    records.resize(std::max(records.size(), n));
    for (size_t i = 0; i < records.size(); ++i) records[i].Name = "room " + std::to_string(i);
    std::vector<RowData*> out;
    for (size_t i = 0; i < n; ++i) out.push_back(&records[i]);
    return out;
  }
  static std::string Label(RowView* v) { return v->nameText->text(); }

  // Every record shown once, by a visible view in record order, and every spare hidden.
  void ExpectShows(RowList& list, const std::vector<RowData*>& rows) {
    // The assertion leaves this helper on a mismatch, which keeps the indexing below within both
    // vectors.
    ASSERT_EQ(list.UsingItems().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      RowView* v = list.UsingItems()[i].Get();
      EXPECT_TRUE(v->gameObject().activeSelf());
      EXPECT_EQ(v->HoldingData, rows[i]);
      EXPECT_EQ(v->Index, static_cast<int>(i));
      EXPECT_EQ(Label(v), rows[i]->Name);
      EXPECT_EQ(v->transform().GetSiblingIndex(), static_cast<int>(i)) << "laid out in order";
    }
    for (auto& spare : list.unuseItems) EXPECT_FALSE(spare->gameObject().activeSelf());
  }

  std::vector<RowData> records;
  engine::GameObject* root = nullptr;
  RowList* plain = nullptr;
  RowRecycleList* scroll = nullptr;
};

TEST_F(ListViewTest, DisplaysEachRecordOnceReusingViews) {
  // Sizes in the order a screen meets them; the list starts with two placed views.
  struct Case {
    size_t records;
    int spawnedSoFar;
    size_t spares;
  };
  // Shown views plus spares must equal the two placed views plus those spawned. Five records use
  // both placed views and spawn three, leaving no spare; two records then put three views back,
  // and four take two of them out again, so the spawned count stays at 3.
  const Case cases[] = {{0, 0, 2}, {1, 0, 1}, {5, 3, 0}, {2, 3, 3}, {4, 3, 1}, {0, 3, 5}};
  ASSERT_EQ(plain->unuseItems.size(), 2u) << "placed views start as spares";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    const auto rows = Rows(c.records);
    plain->Display(rows);
    ExpectShows(*plain, rows);
    EXPECT_EQ(plain->SpawnedCount(), c.spawnedSoFar);
    EXPECT_EQ(plain->unuseItems.size(), c.spares);
  }
}

TEST_F(ListViewTest, RestoresRecordOrderWhateverTheViewsOrder) {
  const auto rows = Rows(4);
  plain->Display(rows);
  // The two moves turn the sibling order 0 1 2 3 into 3 0 1 2 and then 3 0 2 1. The list gets no
  // notice of it, so the next Display() has to set every sibling index anew rather than trust the
  // old ones.
  plain->UsingItems()[3]->transform().SetSiblingIndex(0);
  plain->UsingItems()[1]->transform().SetSiblingIndex(3);
  std::vector<RowData*> reversed(rows.rbegin(), rows.rend());
  plain->Display(reversed);
  ExpectShows(*plain, reversed);
}

TEST_F(ListViewTest, ScrollingALongListMakesNoNewViews) {
  const auto rows = Rows(1000);
  scroll->Display(rows);
  Frame();
  const int made = scroll->SpawnedCount();
  EXPECT_EQ(made, 6) << "450 px of 100 px rows: five in sight plus one";
  auto* rect = scroll->scrollRect.Get();
  // The k-th view in use must hold row expectedFirst + k and sit at that row's own place in the
  // content: with a first row of 2, view 3 shows row 5 at y = -500. The lambda returns nothing
  // because ASSERT_EQ needs a void function.
  auto check = [&](int expectedFirst) {
    ASSERT_EQ(scroll->FirstVisible(), expectedFirst);
    for (size_t k = 0; k < scroll->UsingItems().size(); ++k) {
      RowView* v = scroll->UsingItems()[k].Get();
      EXPECT_EQ(Label(v), rows[expectedFirst + k]->Name);
      EXPECT_FLOAT_EQ(v->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y,
                      -100.f * static_cast<float>(expectedFirst + static_cast<int>(k)));
    }
  };
  check(0);
  // The top row in sight; the last window stops at the list's end.
  auto firstInSight = [&] {
    // The offset divided by the row height, rounded down: 250 px gives row 2. At the very bottom
    // the offset is 100000 - 450 = 99550 px, which gives 995, and the cap brings it to 994 so that
    // six rows still follow.
    return std::min(static_cast<int>(rect->content->anchoredPosition().y / 100), 1000 - made);
  };

  // A finger drag up by two and a half rows.
  const engine::Vector2 start{360, 640};
  engine.input().TouchDown(0, start);
  Frame();
  for (int i = 1; i <= 5; ++i) {
    // The finger goes to 70, 100, 150, 200 and 250 px from its start, with a frame after each
    // move, and lifts at 270.
    engine.input().TouchMove(0, start + engine::Vector2(0, 50.f * i + (i == 1 ? 20 : 0)));
    Frame();
  }
  engine.input().TouchUp(0, start + engine::Vector2(0, 270));
  Frame();
  // The bound is loose and the expected row is read from the actual offset, so the test does not
  // depend on how much of the drag becomes scrolling.
  EXPECT_GT(rect->content->anchoredPosition().y, 200.f);
  check(firstInSight());

  // Then through the whole list and back.
  for (float v = 1; v >= 0; v -= 0.0625f) {
    // A sixteenth of the range is about 6222 px, or 62 rows, so each jump replaces the whole
    // window of six. The step is exact in binary, so the loop does reach 0.
    rect->SetVerticalNormalizedPosition(v);
    Frame();
    check(firstInSight());
  }
  rect->SetVerticalNormalizedPosition(0);  // the bottom edge
  Frame();
  check(1000 - 6);
  EXPECT_EQ(scroll->SpawnedCount(), made);
}

TEST_F(ListViewTest, RecyclingListShorterThanItsViewAndRefreshedWithFewer) {
  // The sizes go from empty to longer than the view and then down to two, where four of the six
  // views must go back to the spares.
  for (size_t n : {size_t{0}, size_t{1}, size_t{3}, size_t{40}, size_t{2}}) {
    SCOPED_TRACE(n);
    const auto rows = Rows(n);
    scroll->Display(rows);
    Frame();
    EXPECT_EQ(scroll->UsingItems().size(), std::min<size_t>(n, 6));
    for (size_t k = 0; k < scroll->UsingItems().size(); ++k)
      EXPECT_EQ(Label(scroll->UsingItems()[k].Get()), rows[k]->Name) << "back at the top";
    for (auto& spare : scroll->unuseItems) EXPECT_FALSE(spare->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(scroll->scrollRect->content->sizeDelta().y, 100.f * static_cast<float>(n));
  }
  EXPECT_EQ(scroll->SpawnedCount(), 6);
}

TEST_F(ListViewTest, TabGroupSelectsOneTabAndShowsItsRecord) {
  // The rows must be in place before Open(), because the tabs are built and the first record is
  // displayed before it returns.
  gGroupRows = {{"One", ""}, {"Top_Ten", ""}, {"Three", ""}};
  RowGroupGUI* gui = controller().Open<RowGroupGUI>();
  ASSERT_NE(gui, nullptr);
  ASSERT_EQ(gui->tabs.size(), 3u);
  // An underscore in a title becomes a line break on the tab.
  EXPECT_EQ(gui->tabs[1]->titleText->text(), "Top\nTen");
  EXPECT_EQ(gShown, (std::vector<std::string>{"One"}));
  EXPECT_TRUE(gui->tabs[0]->isSelected);
  Frame();  // tabs take their buttons on their first frame

  gui->tabs[0]->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(gShown.size(), 1u) << "the selected tab ignores its click";

  // Choosing another tab must clear the old one's flag, set the new one's and move selectedTab, so
  // that the three agree.
  gui->tabs[2]->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(gShown, (std::vector<std::string>{"One", "Three"}));
  EXPECT_FALSE(gui->tabs[0]->isSelected);
  EXPECT_TRUE(gui->tabs[2]->isSelected);
  EXPECT_EQ(gui->selectedTab.Get(), gui->tabs[2].Get());
}

}  // namespace
}  // namespace gui_test

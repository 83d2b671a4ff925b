#pragma once
// The ranking on the play screen: the player and the online rivals by stage, refreshed now and
// then, and a short notice whenever a rival connects or disconnects.
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/bots/profile_data.h"
#include "gui/list/item_view.h"
#include "gui/list/list_item_view.h"
#include "kit/caller.h"
#include "kit/recyclable_object.h"

class RankItem : public KeltoExtension::GUI::ItemView<const NPBot::ProfileData> {
 public:
  engine::Ref<engine::ui::Text> orderText, nameText, stageText;
  engine::Ref<engine::ui::Image> topImage, bgImage;
  const engine::ui::Sprite* playerBgSprite = nullptr;
  const engine::ui::Sprite* botBgSprite = nullptr;
  std::vector<const engine::ui::Sprite*> topSprites;
  bool UpperCase = false;
  // The player's own row when the player has no name (the profile is made nameless).
  std::string playerName = "You";

  void ResetView() override;

  static void Reflect(engine::Reflector<RankItem>& r);
};

// Rows stacked down from the top, rowStride apart.
class ListRankItem : public KeltoExtension::GUI::ListItemView<RankItem, const NPBot::ProfileData> {
 public:
  float rowStride = 30;

  static void Reflect(engine::Reflector<ListRankItem>& r) {
    r.Base<KeltoExtension::GUI::ListItemView<RankItem, const NPBot::ProfileData>>().Field(
        "rowStride", &ListRankItem::rowStride);
  }

 protected:
  void OnItemDisplayed(RankItem* item, int index) override;
};

class ConnectText : public KeltoExtension::RecyclableObject {
 public:
  engine::Ref<engine::ui::Text> text;
  float timeFade = 0.5f;
  float timeShow = 1;
  engine::Color connectColor{0, 1, 0, 1};
  engine::Color disconnectColor{1, 0, 0, 1};
  bool showUpperCase = false;

  void Show(const std::string& name, bool isConnect);
  void OnRecycled() override { StopTask(showTask_); }

  static void Reflect(engine::Reflector<ConnectText>& r);

 private:
  engine::Task ShowTask();
  void SetAlpha(float a);
  engine::TaskHandle showTask_;
};

class RankUI : public engine::Component {
 public:
  engine::Ref<ListRankItem> rankItems;
  KeltoExtension::DelayCaller delayUpdate{1};
  engine::TemplateRef connectText;

  void Start() override;
  void Update() override;
  void Display();

  static void Reflect(engine::Reflector<RankUI>& r);

 private:
  std::vector<const NPBot::ProfileData*> profiles_;
};

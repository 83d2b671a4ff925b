#pragma once
// A rival's name on the screen above its head, as an online player's would be.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "gui/widgets/transform_follower.h"

namespace NPBot {

class BotNameLabel : public KeltoExtension::GUI::TransformFollowerUI {
 public:
  engine::Ref<engine::ui::Text> text;

  static void Reflect(engine::Reflector<BotNameLabel>& r) {
    r.Base<KeltoExtension::GUI::TransformFollowerUI>().Field("text", &BotNameLabel::text);
  }
};

class BotNamePoint : public KeltoExtension::GUI::UIFollowPoint<BotNameLabel> {
 public:
  void SetName(const std::string& name) {
    name_ = name;
    Apply();
  }
  // A rival may connect before the play screen holding the followers exists: its label comes
  // as soon as the screen does.
  void LateUpdate() override {
    if (!spawnedFollower && !name_.empty() && KeltoExtension::GUI::TransformFollowerManager::Ins())
      Apply();
  }

  static void Reflect(engine::Reflector<BotNamePoint>& r) {
    r.Base<KeltoExtension::GUI::UIFollowPoint<BotNameLabel>>();
  }

 private:
  void Apply() {
    if (BotNameLabel* label = Follower())
      if (engine::ui::Text* t = label->text.Get()) t->SetText(name_);
  }
  std::string name_;
};

}  // namespace NPBot

#pragma once
// A rival's name on the screen just over its head, as an online player's would be. Names
// shrink with distance down to minScale, and where two would overlap on screen the farther
// one fades out until the nearer moves off it, so a bunch of rivals stays readable.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gui/widgets/transform_follower.h"

namespace NPBot {

class BotNameLabel : public KeltoExtension::GUI::TransformFollowerUI {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Text> shadow;  // optional: the same name, darker, just behind
  engine::Ref<engine::ui::CanvasGroup> group;
  float fullSizeDistance = 8;  // metres from the camera within which the name is full size
  float minScale = 0.75f;
  float fadeSpeed = 6;  // alpha per second

  void SetName(const std::string& name);
  // The labels beside each other are laid out together, by the first of them each frame.
  void LateUpdate() override;
  float alpha() const { return alpha_; }

  static void Reflect(engine::Reflector<BotNameLabel>& r);

 private:
  static void LayOut(engine::Transform& holder);
  float alpha_ = 0;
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
    if (BotNameLabel* label = Follower()) label->SetName(name_);
  }
  std::string name_;
};

}  // namespace NPBot

#pragma once
// Icons bursting out of a point and flying one after another into a counter, which springs as
// each lands: coins into the coin bar, items into the inventory bars. On real time, so the
// coins paid by a pausing popup still fly.
#include <functional>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace KeltoExtension::GUI {

class GetPointBar : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> destination;
  const engine::ui::Sprite* icon = nullptr;
  float jumpPower = 50;
  float jumpRange = 100;
  engine::TemplateRef iconTemplate;
  float timeIncrease = 0.15f;
  float totalTimeRoot = 1;
  engine::Sequence iconSeq;  // the destination's spring

  void Awake() override;
  void OnDestroy() override { iconSeq.Kill(); }

  // `quantities` icons from `worldPosition` (a point of this bar's canvas, in screen pixels).
  void Get(int quantities, const engine::Vector3& worldPosition,
           std::function<void()> stepFinish = {}, std::function<void()> finish = {});
  // The same from a point of the 3D world, seen through the main camera.
  void GetFromWorldPoint(int quantities, const engine::Vector3& worldPoint,
                         std::function<void()> stepFinish = {}, std::function<void()> finish = {});

  static void Reflect(engine::Reflector<GetPointBar>& r);

 private:
  engine::Task Run(int quantities, engine::Vector3 worldPosition, std::function<void()> stepFinish,
                   std::function<void()> finish);
  void Spring();
};

}  // namespace KeltoExtension::GUI

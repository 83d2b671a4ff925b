#pragma once
// A pooled picture that pops up at a point and flies to a counter (coins, collected items).
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"
#include "kit/recyclable_object.h"

namespace engine {
class Transform;
}

namespace KeltoExtension::GUI {

class JumpIcon : public RecyclableObject {
 public:
  engine::Ref<engine::ui::Image> iconImage;
  float timeCollect = 0.5f;

  void SetIcon(const engine::ui::Sprite* sprite, bool setNative);
  // Pops from scale 0 at `collectPosition`, flies to `point`, goes back to the pool, then
  // `finish`. On game time: the inventory's icons stop with the game.
  void Jump(const engine::Vector3& collectPosition, engine::Transform& point, float timeScaleUp,
            float timeCollect, std::function<void()> finish);

  void OnRecycled() override { seq_.Kill(); }
  void OnDestroy() override { seq_.Kill(); }

  static void Reflect(engine::Reflector<JumpIcon>& r);

 private:
  engine::Sequence seq_;
};

}  // namespace KeltoExtension::GUI

#pragma once
// The jump button's counter and reload ring: "x{n}" air jumps left while the double jump is on,
// and a ring that empties after every jump. The ring is only a display; it blocks no jump.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class JumpUIZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> jumpText;
  engine::Ref<engine::ui::Image> reloadImage;
  float reloadTime = 0.5f;
  bool isReloading = false;

  void Start() override;
  void OnDestroy() override;
  // The label for a jump count of `count` with `maxJumpCount` jumps allowed.
  void ShowJumpCount(int count, int maxJumpCount);
  void StartReload();
  static void Reflect(engine::Reflector<JumpUIZ>& r);

 private:
  engine::Tween reloadTween_;
};

#pragma once
// The click tutorial: an overlay over the whole canvas with a hole over one button and a hand
// that points at it. Only the button under the hole takes touches; pressing it ends the
// tutorial and returns the overlay to the pool.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/content/reflector.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "kit/recyclable_object.h"

namespace KeltoExtension {

class ClickTutorial : public RecyclableObject {
 public:
  engine::Ref<engine::ui::RectTransform> root, mask;
  engine::Ref<engine::Animator> handAnim;
  std::function<void()> onFinish;
  engine::Ref<engine::ui::Button> currentButton;

  void Show(engine::ui::Button* button, std::function<void()> finish);
  void FinishTutorial();

  static void Reflect(engine::Reflector<ClickTutorial>& r);

 private:
  engine::Subscription buttonClick_;
};

}  // namespace KeltoExtension

/*
 * Fits an overlay to its parent, lays a mask over one button and ends on that button's click. Show
 * stores the callback and subscribes to the button; the click runs FinishTutorial, which clears
 * that state, returns the overlay to the pool and then calls the callback.
 */
#include "kit/click_tutorial.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "kit/pool_objects.h"

namespace KeltoExtension {

void ClickTutorial::Reflect(engine::Reflector<ClickTutorial>& r) {
  r.Base<RecyclableObject>()
      .Field("root", &ClickTutorial::root)
      .Field("mask", &ClickTutorial::mask)
      .Field("handAnim", &ClickTutorial::handAnim);
}

void ClickTutorial::Show(engine::ui::Button* button, std::function<void()> finish) {
  // Anchors at 0 and 1 with zero offsets make the root fill its parent, whatever the parent's
  // size.
  if (engine::ui::RectTransform* r = root.Get()) {
    r->transform().SetLocalScale({1, 1, 1});
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
    engine::Log::Info(fmt::format("Root: {}, {}", r->offsetMin().x, r->offsetMin().y));
  }
  currentButton = button;
  onFinish = std::move(finish);
  if (!button) return;
  buttonClick_ = button->onClick.Subscribe([this] { FinishTutorial(); });
  if (engine::Animator* hand = handAnim.Get()) hand->SetTrigger("Play");
  const auto* target = button->GetComponent<engine::ui::RectTransform>();
  if (engine::ui::RectTransform* hole = mask.Get(); hole && target) {
    hole->SetSizeDelta(target->rect().size());
    hole->transform().SetPosition(target->transform().position());
    const engine::Vector3 b = target->transform().position();
    const engine::Vector3 m = hole->transform().position();
    engine::Log::Info(fmt::format("Tutorial for {}: ", button->name()) +
                      fmt::format("Button Position: ({}, {}) ", b.x, b.y) +
                      fmt::format("Mask Position: ({}, {})", m.x, m.y));
  }
}

void ClickTutorial::FinishTutorial() {
  // Taken first: the finish may show the next tutorial on this very overlay.
  std::function<void()> finish = std::move(onFinish);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  onFinish = nullptr;
  buttonClick_.Reset();
  currentButton = nullptr;
  // The callback sits in a local by now, so it can run after the overlay is back in the pool; no
  // member is touched past this line.
  PoolObjects::Ins()->Destroy(this);
  if (finish) finish();
}

}  // namespace KeltoExtension

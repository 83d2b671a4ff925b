/*
 * Spawns pooled icons and gives each its own sequence: a jump to a random spot near the start,
 * then a straight move to the destination. The landing callbacks count down a shared number, and
 * the task that launched the icons waits for it to reach zero before it calls finish. Each landing
 * also restarts the destination's spring.
 */
#include "gui/widgets/get_point_bar.h"

#include <memory>

#include "engine/content/reflector.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "gui/widgets/jump_icon.h"
#include "gui/widgets/transform_follower.h"
#include "kit/pool_objects.h"

namespace KeltoExtension::GUI {

void GetPointBar::Reflect(engine::Reflector<GetPointBar>& r) {
  r.Field("destination", &GetPointBar::destination)
      .Field("icon", &GetPointBar::icon)
      .Field("jumpPower", &GetPointBar::jumpPower)
      .Field("jumpRange", &GetPointBar::jumpRange)
      .Field("iconTemplate", &GetPointBar::iconTemplate)
      .Field("timeIncrease", &GetPointBar::timeIncrease)
      .Field("totalTimeRoot", &GetPointBar::totalTimeRoot);
}

void GetPointBar::Awake() {
  // A template set beforehand is kept; the default fills in only for an empty one.
  if (iconTemplate.empty()) iconTemplate = engine::TemplateRef("Prefabs/JumpIcon");
}

void GetPointBar::Get(int quantities, const engine::Vector3& worldPosition,
                      std::function<void()> stepFinish, std::function<void()> finish) {
  StartTask(Run(quantities, worldPosition, std::move(stepFinish), std::move(finish)));
}

void GetPointBar::GetFromWorldPoint(int quantities, const engine::Vector3& worldPoint,
                                    std::function<void()> stepFinish,
                                    std::function<void()> finish) {
  // Without a follower manager or a rect on this bar, the icons start from the bar's own position.
  engine::Vector3 start = transform().position();
  TransformFollowerManager* manager = TransformFollowerManager::Ins();
  const auto* rect = GetComponent<engine::ui::RectTransform>();
  if (manager && rect) start = manager->GetWorldPos(*rect, worldPoint);
  Get(quantities, start, std::move(stepFinish), std::move(finish));
}

engine::Task GetPointBar::Run(int quantities, engine::Vector3 worldPosition,
                              std::function<void()> stepFinish, std::function<void()> finish) {
  // Shared with the icons' callbacks, which may outlive this task.
  auto left = std::make_shared<int>(quantities);
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  engine::Random& random = engine::Random::Shared();
  engine::ui::RectTransform* goal = destination.Get();
  // The ranges are canvas units; the flight is in screen pixels.
  const float scale = transform().lossyScale().x;
  engine::Ref<GetPointBar> self = this;
  for (int i = 0; i < quantities && goal; ++i) {
    auto* jumpIcon = PoolObjects::Ins()->Spawn<JumpIcon>(iconTemplate, &transform());
    if (!jumpIcon) {
      // An icon that could not be spawned is counted off here, as no landing will do it; otherwise
      // the wait below would never end. stepFinish is not called for it.
      --*left;
      continue;
    }
    engine::Transform& t = jumpIcon->transform();
    t.SetPosition(worldPosition);
    t.SetLocalScale({1, 1, 1});
    if (auto* rect = jumpIcon->GetComponent<engine::ui::RectTransform>())
      rect->SetSizeDelta(goal->rect().size());
    jumpIcon->SetIcon(icon, true);

    // The burst takes 40 to 60 percent of the icon's time and the flight the rest. With the
    // defaults, icon 2 has 1 + 0.15 * 2 = 1.3 seconds; at r = 0.5 that is 0.65 out and 0.65 in.
    // Each later icon lands 0.15 seconds after the one before, which makes the stream.
    const float r = random.Range(0.4f, 0.6f);
    const float total = totalTimeRoot + timeIncrease * static_cast<float>(i);
    const engine::Vector3 burst =
        worldPosition + engine::Vector3(random.Range(-jumpRange, jumpRange) * scale,
                                        random.Range(-jumpRange, jumpRange) * scale, 0);
    // Held as handles and looked up again on landing, since the icon or the bar may be gone by
    // then.
    engine::Ref<JumpIcon> iconRef = jumpIcon;
    engine::Sequence s = tweens.CreateSequence();
    // The destination's position is read now, at launch, so an icon does not follow a counter that
    // moves during the flight.
    s.Append(tweens.Jump(t, burst, jumpPower * scale, 1, r * total))
        .Append(tweens.Move(t, goal->transform().position(), total - r * total))
        .AppendCallback([self, iconRef, left, stepFinish] {
          --*left;
          if (stepFinish) stepFinish();
          if (JumpIcon* done = iconRef.Get()) done->Recycle();
          if (GetPointBar* bar = self.Get()) bar->Spring();
        });
    s.SetTimeSource(engine::TimeSource::Real).SetTarget(jumpIcon);
  }
  // The plain pointer stays valid because this task's own `left` keeps the number alive during the
  // wait. With a quantity of zero no icon flies and the condition holds from the start, so finish
  // still runs.
  int* remaining = left.get();
  co_await engine::WaitUntil([remaining] { return *remaining <= 0; });
  if (finish) finish();
}

void GetPointBar::Spring() {
  engine::ui::RectTransform* goal = destination.Get();
  if (!goal) return;
  // A spring lasts 0.3 seconds while icons land 0.15 apart by default, so one is often still
  // running. Stopping it and resetting the scale to 1 makes each spring start from the normal
  // size, and two never pull at the same transform.
  iconSeq.Kill();
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  engine::Transform& t = goal->transform();
  t.SetLocalScale({1, 1, 1});
  iconSeq = tweens.CreateSequence();
  iconSeq.Append(tweens.Scale(t, 1.3f, 0.1f)).Append(tweens.Scale(t, 1.0f, 0.2f));
  iconSeq.SetTimeSource(engine::TimeSource::Real).SetTarget(this);
}

}  // namespace KeltoExtension::GUI

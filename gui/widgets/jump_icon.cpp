/*
 * Runs an icon's flight as one tween sequence held in seq_, so that a new jump, a recycle or a
 * destroy can stop the flight in progress.
 */
#include "gui/widgets/jump_icon.h"

#include "engine/content/reflector.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void JumpIcon::Reflect(engine::Reflector<JumpIcon>& r) {
  r.Base<RecyclableObject>()
      .Field("iconImage", &JumpIcon::iconImage)
      .Field("timeCollect", &JumpIcon::timeCollect);
}

void JumpIcon::SetIcon(const engine::ui::Sprite* sprite, bool setNative) {
  engine::ui::Image* image = iconImage.Get();
  if (!image) return;
  image->SetSprite(sprite);
  if (setNative) image->SetNativeSize();
}

void JumpIcon::Jump(const engine::Vector3& collectPosition, engine::Transform& point,
                    float timeScaleUp, float time, std::function<void()> finish) {
  // A flight still running would write position and scale against the new one.
  seq_.Kill();
  transform().SetPosition(collectPosition);
  transform().SetLocalScale({0, 0, 0});
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  engine::Ref<JumpIcon> self = this;
  seq_ = tweens.CreateSequence();
  // The steps run one after another, so the trip lasts timeScaleUp + time. The destination is read
  // here, while the sequence is built; a point that moves later is not chased.
  seq_.Append(tweens.Scale(transform(), 1.0f, timeScaleUp).SetEase(engine::Ease::OutBack))
      .Append(tweens.Move(transform(), point.position(), time).SetEase(engine::Ease::Linear))
      .AppendCallback([self, finish = std::move(finish)] {
        // The handle turns empty if the icon is gone by now; `finish` is still called.
        if (self) self->Recycle();
        if (finish) finish();
      });
  seq_.SetTarget(this);
}

}  // namespace KeltoExtension::GUI

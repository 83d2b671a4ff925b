/*
 * Listens to two PlayerZ events: a jump count update rewrites the label, and a jump restarts the
 * reload ring. The ring is a tween of the image's fill from 1 to 0, which hides the image at its
 * end.
 */
#include "game/player/input/jump_ui_z.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"

void JumpUIZ::Reflect(engine::Reflector<JumpUIZ>& r) {
  r.Field("jumpText", &JumpUIZ::jumpText)
      .Field("reloadImage", &JumpUIZ::reloadImage)
      .Field("reloadTime", &JumpUIZ::reloadTime);
}

void JumpUIZ::Start() {
  if (engine::ui::Image* ring = reloadImage.Get()) ring->gameObject().SetActive(false);
  Listen(PlayerZ::OnUpdateJumpCount, [this](int count) {
    const GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
    // Without a player the limit falls back to 1, which hides the label.
    const PlayerZ* player = gameplay ? gameplay->player.Get() : nullptr;
    ShowJumpCount(count, player ? player->maxJumpCount() : 1);
  });
  Listen(PlayerZ::OnJump, [this] { StartReload(); });
}

void JumpUIZ::OnDestroy() { reloadTween_.Kill(); }

void JumpUIZ::ShowJumpCount(int count, int maxJumpCount) {
  engine::ui::Text* label = jumpText.Get();
  if (!label) return;
  // Two jumps allowed and one used shows "x1".
  label->SetText(fmt::format("x{0}", maxJumpCount - count));
  // Only the double jump has a count worth showing.
  label->gameObject().SetActive(maxJumpCount > 1);
}

void JumpUIZ::StartReload() {
  engine::ui::Image* ring = reloadImage.Get();
  if (!ring) return;
  // A jump while the ring is still emptying starts it over; without the kill, two tweens would
  // write the same fill.
  reloadTween_.Kill();
  isReloading = true;
  ring->SetFillAmount(1);
  ring->gameObject().SetActive(true);
  // The callbacks hold references they can test, since the image or this component may be gone
  // before the tween ends.
  engine::Ref<engine::ui::Image> ringRef = ring;
  engine::Ref<JumpUIZ> self = this;
  reloadTween_ = engine::TweenSystem::Current()
                     .To<float>([ringRef] { return ringRef ? ringRef->fillAmount() : 0.0f; },
                                [ringRef](float v) {
                                  if (ringRef) ringRef->SetFillAmount(v);
                                },
                                0.0f, reloadTime)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .OnComplete([self, ringRef] {
                       if (self) self->isReloading = false;
                       if (ringRef) ringRef->gameObject().SetActive(false);
                     });
}

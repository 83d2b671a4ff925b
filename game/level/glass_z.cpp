/*
 * Fades the glass out on the first touch, then hides it, spawns the broken pieces and schedules
 * its return. Each stage starts the next when its tween completes, and ResetGlass ends the cycle
 * from whatever stage it has reached, be it at regrowth or on a revive. With the default times of
 * 0.3 s each, the glass is whole again about 0.6 s after the touch.
 */
#include "game/level/glass_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_system.h"
#include "game/level/render_ultilities.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

void GlassZ::Reflect(engine::Reflector<GlassZ>& r) {
  r.Field("_renderer", &GlassZ::_renderer)
      .Field("brokenGlass", &GlassZ::brokenGlass)
      .Field("timeFade", &GlassZ::timeFade)
      .Field("timeRegen", &GlassZ::timeRegen)
      .Field("breakSound", &GlassZ::breakSound)
      .Field("shaderColorName", &GlassZ::shaderColorName);
}

void GlassZ::Start() {
  ResetGlass();
  Listen(PlayerZ::OnRevive, [this] { ResetGlass(); });
}

void GlassZ::OnDestroy() {
  // The tweens call back into this object, so they end with it.
  fadeTween_.Kill();
  regenTween.Kill();
}

void GlassZ::SetAlpha(float alpha) {
  // Stored even without a renderer, since the fade tween reads its starting value from here.
  alpha_ = alpha;
  if (engine::Renderer* r = _renderer.Get()) RenderUltilities::SetAlpha(*r, shaderColorName, alpha);
}

void GlassZ::ResetGlass() {
  // A fade left running would go on to dim and break the restored glass.
  fadeTween_.Kill();
  regenTween.Kill();
  isBroken = false;
  if (engine::Renderer* r = _renderer.Get()) r->gameObject().SetActive(true);
  SetAlpha(1);
}

void GlassZ::OnPlayerLanded(PlayerZ&) {
  if (isBroken) return;
  isBroken = true;
  // Tweens, not tasks: breaking may hide this object, and the regrowth must still come.
  fadeTween_ =
      engine::TweenSystem::Current()
          .To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, timeFade)
          .SetEase(engine::Ease::Linear)
          .SetTarget(this)
          .OnComplete([this] { Break(); });
}

void GlassZ::Break() {
  if (engine::Renderer* r = _renderer.Get()) r->gameObject().SetActive(false);
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(breakSound);
  if (brokenGlass)
    KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
        brokenGlass, transform().position());
  regenTween.Kill();
  regenTween = engine::TweenSystem::Current()
                   .DelayedCall(
                       timeRegen, [this] { ResetGlass(); }, true)
                   .SetTarget(this);
}

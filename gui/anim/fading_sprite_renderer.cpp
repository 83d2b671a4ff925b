/*
 * Loops a sprite's alpha through a two-leg sequence on real time. Awake finds the renderer and
 * builds the id. Play and Stop end earlier tweens by that id, so no sequence handle is kept.
 */
#include "gui/anim/fading_sprite_renderer.h"

#include <string>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void FadingSpriteRenderer::Awake() {
  if (!mainSR) mainSR = GetComponent<engine::SpriteRenderer>();
  tag_ = std::to_string(instanceId());
}

void FadingSpriteRenderer::SetAlpha(float a) {
  if (engine::SpriteRenderer* sr = mainSR.Get()) sr->color.a = a;
}

void FadingSpriteRenderer::Play() {
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  tweens.KillById(tag_);
  if (!mainSR) return;
  SetAlpha(fade);
  // Both lambdas check the renderer again on each call, so one lost in mid-fade is skipped.
  auto get = [this] { return mainSR ? mainSR->color : engine::Color::Clear(); };
  auto set = [this](engine::Color c) {
    if (engine::SpriteRenderer* sr = mainSR.Get()) sr->color = c;
  };
  engine::Sequence s = tweens.CreateSequence();
  s.Append(tweens.ToAlpha(get, set, fadeFull, timeDo).SetEase(engine::Ease::InOutSine))
      .Append(tweens.ToAlpha(get, set, fade, timeDo2).SetEase(engine::Ease::InOutSine));
  // A cycle starts and ends at fade. With loop 3 and the other defaults it runs 3 * (1 + 1) = 6 s
  // and ends at alpha 0.5, not at fadeFull.
  s.SetLoops(loop, engine::LoopType::Restart)
      .SetId(tag_)
      .SetTimeSource(engine::TimeSource::Real)
      .SetTarget(this);
}

void FadingSpriteRenderer::Stop() {
  engine::TweenSystem::Current().KillById(tag_);
  SetAlpha(fadeFull);
}

void FadingSpriteRenderer::Reflect(engine::Reflector<FadingSpriteRenderer>& r) {
  r.Base<LoopingAnim>();
  r.Field("mainSR", &FadingSpriteRenderer::mainSR)
      .Field("timeDo", &FadingSpriteRenderer::timeDo)
      .Field("timeDo2", &FadingSpriteRenderer::timeDo2)
      .Field("fadeFull", &FadingSpriteRenderer::fadeFull)
      .Field("fade", &FadingSpriteRenderer::fade)
      .Field("loop", &FadingSpriteRenderer::loop);
}

}  // namespace KeltoExtension::GUI

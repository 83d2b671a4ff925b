#include "gui/anim/coloring_anim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void ColoringAnim::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!spriteRenderer && !image) image = GetComponent<engine::ui::Image>();
  tag_ = "ColoringAnim" + std::to_string(instanceId());
}

engine::Color ColoringAnim::CurrentColor() const {
  if (engine::SpriteRenderer* sr = spriteRenderer.Get()) return sr->color;
  if (engine::ui::Image* img = image.Get()) return img->color();
  return engine::Color::White();
}

void ColoringAnim::SetColor(engine::Color c) {
  if (engine::SpriteRenderer* sr = spriteRenderer.Get())
    sr->color = c;
  else if (engine::ui::Image* img = image.Get())
    img->SetColor(c);
}

// Step i runs from the colour before it (the colour the cycle began with, for the first) to
// colors[i].
void ColoringAnim::ShowStep(float at) {
  at_ = at;
  const int last = static_cast<int>(colors.size()) - 1;
  const int i = std::clamp(static_cast<int>(std::floor(at)), 0, last);
  const engine::Color& from = i == 0 ? cycleStart_ : colors[static_cast<size_t>(i - 1)];
  SetColor(engine::math::Lerp(from, colors[static_cast<size_t>(i)],
                              std::clamp(at - static_cast<float>(i), 0.f, 1.f)));
}

// The steps are one endless tween over the whole cycle rather than a tween per colour, so a
// running cycle never allocates; each step still runs linear from the colour before it.
void ColoringAnim::Play() {
  Stop();
  if (colors.empty() || (!spriteRenderer && !image)) return;
  cycleStart_ = CurrentColor();
  at_ = 0;
  const float steps = static_cast<float>(colors.size());
  colorTween = engine::TweenSystem::Current()
                   .To<float>([this] { return at_; }, [this](float at) { ShowStep(at); }, steps,
                              steps * timeDo)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Restart)
                   .OnStepComplete([this] { cycleStart_ = colors.back(); })
                   .SetId(tag_)
                   .SetTimeSource(engine::TimeSource::Real)
                   .SetTarget(this);
}

void ColoringAnim::Stop() { engine::TweenSystem::Current().KillById(tag_); }

void ColoringAnim::Reflect(engine::Reflector<ColoringAnim>& r) {
  r.Base<LoopingAnim>();
  r.Field("timeDo", &ColoringAnim::timeDo)
      .Field("ease", &ColoringAnim::ease)
      .Field("colors", &ColoringAnim::colors)
      .Field("spriteRenderer", &ColoringAnim::spriteRenderer)
      .Field("image", &ColoringAnim::image);
}

}  // namespace KeltoExtension::GUI

/*
 * Turns BossZ's events into a bar: a fight's start shows it full, hit point updates move only the
 * target, and the end hides it. Update then brings the fill to the target frame by frame.
 */
#include "game/screens/boss_hp_bar_z.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "game/enemies/boss_z.h"

using KeltoExtension::GUI::GraphicState;

void BossHPBarZ::Reflect(engine::Reflector<BossHPBarZ>& r) {
  r.Field("nameText", &BossHPBarZ::nameText)
      .Field("progressImage", &BossHPBarZ::progressImage)
      .Field("updateSpeed", &BossHPBarZ::updateSpeed)
      .Field("anim", &BossHPBarZ::anim);
}

void BossHPBarZ::Start() {
  Listen(BossZ::OnStartAttack, [this](std::string_view name) { Show(name); });
  Listen(BossZ::OnEndAttack, [this] { Close(); });
  Listen(BossZ::OnUpdateHP, [this](int current, int total) {
    // A total of zero gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    hp = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0;
  });
  if (auto* a = anim.Get()) a->SetState(GraphicState::Hidden);
}

void BossHPBarZ::Show(std::string_view name) {
  shown_ = true;
  if (auto* a = anim.Get()) a->PlayAnimation(GraphicState::Visible, {});
  if (engine::ui::Text* label = nameText.Get()) label->SetText(std::string(name));
  hp = 1;
  if (engine::ui::Image* fill = progressImage.Get()) fill->SetFillAmount(1);
}

void BossHPBarZ::Close() {
  // A hide plays from the shown end: on a bar already hidden (every replay ends every boss's
  // fight) it would flash the bar up.
  if (!shown_) return;
  shown_ = false;
  if (auto* a = anim.Get()) a->PlayAnimation(GraphicState::Hidden, {});
}

void BossHPBarZ::Update() {
  engine::ui::Image* fill = progressImage.Get();
  if (!fill) return;
  const float f = fill->fillAmount();
  // Covers a share of the remaining gap: speed 5 and a 0.02 s frame give 0.1, so a fill of 1
  // heading for 0.5 becomes 0.95. The clamp keeps a long frame from overshooting.
  fill->SetFillAmount(f + (hp - f) * std::clamp(updateSpeed * engine::Time::deltaTime(), 0.0f, 1.0f));
}

/*
 * Keeps a crowd of rival names readable by placing, scaling and fading sibling labels as one
 * group. Each label's late update looks along its siblings, and the first usable one lays out the
 * whole row through a shared scratch list. That pass moves and scales the labels, sorts them by
 * distance from the camera, then settles visibility from near to far and steps each alpha towards
 * it. The order matters, since a name's fate depends on the finished boxes and verdicts of the
 * nearer ones.
 */
#include "game/bots/bot_name_label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace NPBot {

using engine::Vector2;
using engine::Vector3;
using KeltoExtension::GUI::TransformFollowerManager;

namespace {

struct Placed {
  BotNameLabel* label;
  float distance;
  Vector2 center, half;  // of the name's box on screen, in the holder's units
  bool behind;
  bool shown;
};

// Reused frame to frame: once it has grown to the crowd, laying out allocates nothing.
std::vector<Placed>& Scratch() {
  static std::vector<Placed> placed;
  return placed;
}

// Edges that only touch do not count: with half widths 50 and 30, centres 80 apart are clear and
// 79 apart may overlap.
bool Overlap(const Placed& a, const Placed& b) {
  return std::abs(a.center.x - b.center.x) < a.half.x + b.half.x &&
         std::abs(a.center.y - b.center.y) < a.half.y + b.half.y;
}

// The box the name itself covers: the text is not measured, so a bold glyph is taken at 0.6
// of the font size, and never wider than the label.
Vector2 NameHalfSize(const BotNameLabel& l, const engine::ui::RectTransform& rect) {
  const engine::ui::Text* t = l.text.Get();
  // Five characters at size 30 give a box (5 * 0.6 + 0.4) * 30 = 102 wide and 34.5 high, so halves
  // of 51 and 17.25 unless the label is smaller.
  const float size = t ? t->fontSize : 30;
  const float chars = t ? static_cast<float>(t->text().size()) : 0;
  const Vector2 box = rect.rect().size();
  return {std::min(box.x, (chars * 0.6f + 0.4f) * size) / 2, std::min(box.y, size * 1.15f) / 2};
}

}  // namespace

void BotNameLabel::Reflect(engine::Reflector<BotNameLabel>& r) {
  r.Base<KeltoExtension::GUI::TransformFollowerUI>()
      .Field("text", &BotNameLabel::text)
      .Field("shadow", &BotNameLabel::shadow)
      .Field("group", &BotNameLabel::group)
      .Field("fullSizeDistance", &BotNameLabel::fullSizeDistance)
      .Field("minScale", &BotNameLabel::minScale)
      .Field("fadeSpeed", &BotNameLabel::fadeSpeed);
}

void BotNameLabel::SetName(const std::string& name) {
  if (engine::ui::Text* t = text.Get()) t->SetText(name);
  if (engine::ui::Text* s = shadow.Get()) s->SetText(name);
}

// Every label runs this, but only the first active and enabled one among the siblings lays out;
// the others return, so the group is handled once a frame. A label without a parent just follows.
void BotNameLabel::LateUpdate() {
  engine::Transform* holder = transform().parent();
  if (!holder) {
    Follow();
    return;
  }
  for (engine::Transform* c : holder->children()) {
    if (!c->gameObject().activeInHierarchy()) continue;
    BotNameLabel* first = c->gameObject().GetComponent<BotNameLabel>();
    if (!first || !first->isActiveAndEnabled()) continue;
    if (first == this) LayOut(*holder);
    return;
  }
}

void BotNameLabel::LayOut(engine::Transform& holder) {
  TransformFollowerManager* manager = TransformFollowerManager::Ins();
  const engine::Camera* camera = manager ? manager->TryGetCamera() : nullptr;
  const Vector3 eye = camera ? camera->transform().position() : Vector3(0, 0, 0);
  std::vector<Placed>& placed = Scratch();
  placed.clear();
  for (engine::Transform* c : holder.children()) {
    if (!c->gameObject().activeInHierarchy()) continue;
    BotNameLabel* l = c->gameObject().GetComponent<BotNameLabel>();
    if (!l || !l->isActiveAndEnabled()) continue;
    l->Follow();
    engine::ui::RectTransform* rect = l->rect.Get();
    const engine::Transform* target = l->target.Get();
    if (!rect || (!target && !l->notFollowByTransform)) continue;
    const Vector3 world = l->notFollowByTransform ? l->targetPosition : target->position();
    const float distance = glm::length(world - eye);
    // With the default fields, 10 metres gives 8 / 10 = 0.8, while 16 metres gives 0.5 and is held
    // at 0.75. The zero check avoids a division by zero.
    const float scale = distance > 0 ? std::clamp(l->fullSizeDistance / distance, l->minScale, 1.0f)
                                     : 1.0f;
    l->transform().SetLocalScale({scale, scale, 1});
    const Vector2 size = rect->rect().size();
    // The anchored position is where the pivot sits, so the centre is shifted by the scaled size:
    // a pivot of (0.5, 0) and a height of 40 at scale 0.8 move it up by 16.
    const Vector2 center =
        rect->anchoredPosition() + (Vector2(0.5f) - rect->pivot()) * size * scale;
    const bool behind = camera && TransformFollowerManager::IsBehind(*camera, world);
    placed.push_back({l, distance, center, NameHalfSize(*l, *rect) * scale, behind, false});
  }
  // Nearest first: a name gives way to every nearer one it would cover.
  std::sort(placed.begin(), placed.end(),
            [](const Placed& a, const Placed& b) { return a.distance < b.distance; });
  const float dt = engine::Time::unscaledDeltaTime();
  for (size_t i = 0; i < placed.size(); ++i) {
    Placed& p = placed[i];
    p.shown = !p.behind;
    // Only names that are shown block others. If B is hidden by A, a farther C that overlaps B
    // alone stays visible.
    for (size_t j = 0; p.shown && j < i; ++j)
      if (placed[j].shown && Overlap(p, placed[j])) p.shown = false;
    BotNameLabel& l = *p.label;
    const float step = l.fadeSpeed * dt;
    // Unscaled time keeps fades running while the game's time is slowed or stopped. At 6 per
    // second a frame of 1/60 s changes alpha by 0.1, so a full fade takes ten frames.
    l.alpha_ = std::clamp(l.alpha_ + (p.shown ? step : -step), 0.0f, 1.0f);
    if (engine::ui::CanvasGroup* g = l.group.Get()) g->SetAlpha(l.alpha_);
  }
}

}  // namespace NPBot

/*
 * Keeps enabled canvases registered with the UI system and fits root canvases to the screen. The
 * queries climb through ParentCanvas, which skips disabled canvases, so disabling one can make
 * those below it roots. FitScreen stores the factor on the canvas it runs on, and scaleFactor()
 * reads the root's copy.
 */
#include "engine/ui/canvas.h"

#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {
Canvas* ParentCanvas(const Canvas& c) {
  for (Transform* t = c.transform().parent(); t; t = t->parent())
    if (Canvas* p = t->gameObject().GetComponent<Canvas>(); p && p->isActiveAndEnabled()) return p;
  return nullptr;
}
}  // namespace

void Canvas::Reflect(Reflector<Canvas>& r) {
  r.Field("sortingOrder", &Canvas::sortingOrder).Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
  UiSystem& ui = gameObject().world().engine().Get<UiSystem>();
  ui.AddCanvas(*this);
  // Placed at once, so positions read before the first layout are already screen pixels.
  if (isRootCanvas()) FitScreen(ui.screenSize());
}

void Canvas::OnDisable() {
  // Find may return null, and then there is nothing to unregister from.
  if (UiSystem* ui = gameObject().world().engine().Find<UiSystem>()) ui->RemoveCanvas(*this);
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(*c)) c = p;
  return c;
}

float Canvas::scaleFactor() const {
  const Canvas* c = this;
  while (const Canvas* p = ParentCanvas(*c)) c = p;
  return c->scaleFactor_;
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas* c = this;
  while (const Canvas* p = ParentCanvas(*c)) c = p;
  const CanvasScaler* s = c->GetComponent<CanvasScaler>();
  return s ? s->referencePixelsPerUnit : 100.0f;
}

int Canvas::renderOrder() const {
  const Canvas* c = this;
  // Stops at the first canvas that overrides sorting or has no parent: a nested canvas with order
  // 9 and no override, under a root with order 5, yields 5.
  while (!c->overrideSorting)
    if (const Canvas* p = ParentCanvas(*c))
      c = p;
    else
      break;
  return c->sortingOrder;
}

void Canvas::FitScreen(Vector2 screen) {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  float s = scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFor(screen) : 1.0f;
  // Negated so NaN falls back to 1 as zero and negatives do, keeping the division below valid.
  if (!(s > 0)) s = 1;
  scaleFactor_ = s;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  if (rt->anchorMin() != Vector2(0)) rt->SetAnchorMin(Vector2(0));
  if (rt->anchorMax() != Vector2(0)) rt->SetAnchorMax(Vector2(0));
  rt->SetSizeDelta(screen / s);
  // In screen pixels, unlike the size: for 1920x1080 with s = 1.5 and pivot (0.5, 0.5), the size
  // is 1280x720 but the position is (960, 540).
  const Vector2 at = rt->pivot() * screen;
  if (rt->anchoredPosition() != at) rt->SetAnchoredPosition(at);
  Transform& t = transform();
  if (t.localScale() != Vector3(s)) t.SetLocalScale(Vector3(s));
  if (t.localRotation() != Quaternion(1, 0, 0, 0)) t.SetLocalRotation(Quaternion(1, 0, 0, 0));
}

}  // namespace engine::ui

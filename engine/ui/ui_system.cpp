/*
 * Lays out the canvases, finds what lies under a point, turns touches and the mouse into handler
 * calls and produces the draw list. Flatten copies the hierarchy into arrays and runs again when
 * the structure goes stale; Rebuild walks those arrays in sorting order and fills batches_ and
 * entries_. Raycasts read entries_ from the back, where the topmost graphic is, and drawing reads
 * them from the front. InputDispatch rebuilds once, then handles touches and the mouse. Code that
 * has called handlers sets entriesDirty_, so the next raycast lays out again and sees what they
 * changed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

namespace {

// Seconds of unscaled time between two presses on one object; a shorter gap raises clickCount.
constexpr float kDoubleClickTime = 0.3f;

// Screen bounds of a rect whose layout is current: x0, y0, x1, y1.
Vector4 ScreenBounds(const RectTransform& rt) {
  // A rotated rect yields the box around its four corners, which is larger than the rect itself.
  Vector3 c[4];
  rt.GetLocalCorners(c);
  const Matrix4& m = rt.transform().localToWorldMatrix();
  Vector2 lo(INFINITY), hi(-INFINITY);
  for (const Vector3& p : c) {
    const Vector2 w(m * Vector4(p, 1));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return {lo.x, lo.y, hi.x, hi.y};
}

// {0, 0, 10, 10} with {20, 0, 30, 10} first gives a right edge of 10, left of x = 20; raising it
// to 20 leaves zero width.
Vector4 Intersect(const Vector4& a, const Vector4& b) {
  Vector4 r(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
  // An empty clip keeps its position but no area.
  r.z = std::max(r.z, r.x);
  r.w = std::max(r.w, r.y);
  return r;
}

bool IsClip(const UiBehaviour* u) { return u->isActiveAndEnabled() && (u->uiRole() & kRoleClip); }

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Current() { return Engine::Current().Get<UiSystem>(); }

Vector2 UiSystem::screenSize() const {
  if (screenSet_) return screen_;
  const Application& app = engine_.application();
  return {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
}

// The root canvases have to be fitted to the new size, so the entries go stale while the flattened
// structure stays valid.
void UiSystem::SetScreenSize(Vector2 size) {
  screen_ = size;
  screenSet_ = true;
  entriesDirty_ = true;
}

// Erasing first keeps one entry per canvas and moves a re-added one to the end. That order
// matters: among equal sorting orders the later canvas is drawn on top.
void UiSystem::AddCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
  canvases_.emplace_back(&canvas);
  entriesDirty_ = structureDirty_ = true;
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
  entriesDirty_ = structureDirty_ = true;
}

void UiSystem::AddEventSystem(EventSystem& es) {
  std::erase_if(eventSystems_, [&](const Ref<EventSystem>& e) { return !e || e.Get() == &es; });
  eventSystems_.emplace_back(&es);
}

void UiSystem::RemoveEventSystem(EventSystem& es) {
  std::erase_if(eventSystems_, [&](const Ref<EventSystem>& e) { return !e || e.Get() == &es; });
}

// The most recently added event system that is active wins; an earlier one takes over while it is
// disabled.
EventSystem* UiSystem::currentEventSystem() const {
  for (size_t i = eventSystems_.size(); i-- > 0;)
    if (EventSystem* e = eventSystems_[i].Get(); e && e->isActiveAndEnabled()) return e;
  return nullptr;
}

// In screen pixels, 10 when no event system is active.
float UiSystem::dragThreshold() const {
  const EventSystem* es = currentEventSystem();
  return static_cast<float>(es ? es->pixelDragThreshold : 10);
}

// ---- layout and the flattened canvases ----

void UiSystem::Layout() { Rebuild(0); }

// The stored canvases are looked at last, while the hierarchy they were taken from still stands.
// An overrideSorting flip is compared here because it moves a nested canvas into or out of a batch
// of its own.
bool UiSystem::StructureStale() const {
  if (structureDirty_ || engine_.world().hierarchyVersion() != flattenedAt_) return true;
  for (const Flat& f : flat_)
    if (f.canvas->overrideSorting != f.overrideSorting) return true;
  return false;
}

// Builds four arrays that refer to each other by index ranges: each Flat owns a slice of nodes_
// and one of above_, and each node a slice of selectables_. What is skipped as inactive here stays
// out until the next Flatten, while flags read in Rebuild take effect at its next run.
void UiSystem::Flatten() {
  flat_.clear();
  nodes_.clear();
  selectables_.clear();
  above_.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Flat f{c, c->GetComponent<GraphicRaycaster>(), c->overrideSorting, c->isRootCanvas(),
           0, 0, 0, 0, nullptr};
    if (f.root) f.scaler = c->GetComponent<CanvasScaler>();
    f.above = static_cast<uint32_t>(above_.size());
    if (!f.root) {
      // Gathers enclosing groups and clips from the nearest outwards, the order InheritedState
      // relies on. Disabled ones are kept, since that method tests them on each use.
      for (Transform* t = c->transform().parent(); t; t = t->parent())
        for (auto& comp : t->gameObject().components())
          if (auto* u = dynamic_cast<UiBehaviour*>(comp.get());
              u && (u->uiRole() & (kRoleGroup | kRoleClip)))
            above_.push_back({u, u->GetComponent<RectTransform>()});
      // Sorted with its root canvas's scaler.
      f.scaler = c->rootCanvas()->GetComponent<CanvasScaler>();
    }
    f.aboveEnd = static_cast<uint32_t>(above_.size());
    f.nodes = static_cast<uint32_t>(nodes_.size());
    // A nested canvas without its own sorting gets no nodes here, as the walk of its enclosing
    // canvas covers them. It keeps its Flat so that StructureStale can notice a later change of
    // overrideSorting.
    if (f.root || f.overrideSorting) FlattenObject(c->gameObject(), -1, *c);
    f.nodeEnd = static_cast<uint32_t>(nodes_.size());
    flat_.push_back(f);
  }
  // One slot per node, where Rebuild leaves the state for the node's children.
  passed_.resize(nodes_.size());
  flattenedAt_ = engine_.world().hierarchyVersion();
  structureDirty_ = false;
}

// Walks depth first and stores a parent before its children, so a parent's index is smaller than
// its child's and Rebuild manages with one forward pass. The top object has parent -1.
void UiSystem::FlattenObject(GameObject& go, int32_t parent, const Canvas& batchCanvas) {
  if (!go.activeInHierarchy()) return;
  Node n{nullptr, nullptr, nullptr, nullptr, false, parent, 0, 0};
  bool selectables = false;
  for (auto& comp : go.components()) {
    auto* u = dynamic_cast<UiBehaviour*>(comp.get());
    if (!u) continue;
    const uint8_t role = u->uiRole();
    // The rect is taken before the enabled test: a disabled RectTransform still places its object.
    if (role & kRoleRect) {
      if (!n.rect) n.rect = static_cast<RectTransform*>(u);
      continue;
    }
    if (!u->isActiveAndEnabled()) continue;
    if (role & kRoleGraphic) {
      if (!n.graphic) n.graphic = static_cast<Graphic*>(u);
    } else if (role & kRoleGroup) {
      if (!n.group) n.group = static_cast<const CanvasGroup*>(u);
    } else if (role & kRoleClip) {
      n.clips = true;
      if (const auto* m = dynamic_cast<const Mask*>(u)) n.mask = m;
    } else if (role & kRoleCanvas) {
      // A nested canvas with its own sorting is a batch of its own.
      if (u != &batchCanvas && static_cast<const Canvas*>(u)->overrideSorting) return;
    } else if (role & kRoleSelectable) {
      selectables = true;
    }
  }
  // An object without a RectTransform drops out together with everything below it.
  if (!n.rect) return;
  n.selectables = n.selectableEnd = static_cast<uint32_t>(selectables_.size());
  // Collected in a second pass, once the object is known to stay; the returns above would
  // otherwise leave stray selectables behind.
  if (selectables)
    for (auto& comp : go.components())
      if (auto* sel = dynamic_cast<Selectable*>(comp.get())) selectables_.push_back(sel);
  n.selectableEnd = static_cast<uint32_t>(selectables_.size());
  // Children refer to their parent by index because nodes_ may reallocate as it grows.
  const auto self = static_cast<int32_t>(nodes_.size());
  nodes_.push_back(n);
  for (Transform* child : go.transform().children())
    FlattenObject(child->gameObject(), self, batchCanvas);
}

// `tintDelta` is the real time by which colour fades advance. InputDispatch passes the frame's
// time and the other callers here pass 0, so further rebuilds within a frame do not speed up a
// fade.
void UiSystem::Rebuild(float tintDelta) {
  if (StructureStale()) Flatten();
  batches_.clear();
  entries_.clear();
  const Vector2 screen = screenSize();
  for (uint32_t i = 0; i < flat_.size(); ++i) {
    const Flat& f = flat_[i];
    // Root canvases are fitted before any node is synced, since the anchors below depend on their
    // size.
    if (f.root) f.canvas->FitScreen(screen);
    if (!f.root && !f.overrideSorting) continue;
    // A canvas without a raycaster still takes pointers; a raycaster that is present but disabled
    // turns them off.
    batches_.push_back({f.canvas, f.canvas->sortingOrder,
                        !f.raycaster || f.raycaster->isActiveAndEnabled(),
                        f.scaler ? f.scaler->referencePixelsPerUnit : 100.0f, i});
  }
  // Stable insertion sort: few canvases, and std::stable_sort would allocate.
  for (size_t i = 1; i < batches_.size(); ++i)
    for (size_t j = i; j > 0 && batches_[j - 1].order > batches_[j].order; --j)
      std::swap(batches_[j - 1], batches_[j]);
  for (size_t b = 0; b < batches_.size(); ++b) {
    const Flat& f = flat_[batches_[b].flat];
    // A nested canvas has no parent node in its own slice, so the groups and clips around it are
    // gathered separately.
    const WalkState top = f.root ? WalkState{} : InheritedState(f);
    for (uint32_t i = f.nodes; i < f.nodeEnd; ++i) {
      const Node& n = nodes_[i];
      WalkState s = n.parent < 0 ? top : passed_[static_cast<size_t>(n.parent)];
      // Parents come earlier in nodes_, so they are already placed when a child syncs and its
      // world matrix is read.
      n.rect->Sync();
      if (const CanvasGroup* group = n.group) {
        // Drops the inherited alpha and flags but not the clip. Otherwise alphas multiply, so 0.5
        // inside 0.5 gives 0.25, and a single false from any level holds.
        if (group->ignoreParentGroups) {
          s.alpha = group->alpha();
          s.interactable = group->interactable;
          s.blocks = group->blocksRaycasts;
        } else {
          s.alpha *= group->alpha();
          s.interactable = s.interactable && group->interactable;
          s.blocks = s.blocks && group->blocksRaycasts;
        }
      }
      for (uint32_t k = n.selectables; k < n.selectableEnd; ++k)
        if (Selectable* sel = selectables_[k]; sel->isActiveAndEnabled())
          sel->UpdateTransition(tintDelta, s.interactable);
      // Stored before this object's own clip is applied, so a mask's graphic is cut by the clips
      // above it and not by its own rect.
      if (n.graphic) {
        const bool draw = !n.mask || n.mask->showMaskGraphic;
        entries_.push_back({n.graphic, n.rect, s.alpha, s.clip, s.clipped, s.blocks, draw,
                            static_cast<uint16_t>(b)});
      }
      // Narrows the clip for the children; a clip inside another leaves the overlap of both.
      if (n.clips) {
        const Vector4 r = ScreenBounds(*n.rect);
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
      }
      passed_[i] = s;
    }
  }
  entriesDirty_ = false;
}

// Does for the ancestors of a separately sorted canvas what the node walk does for ordinary
// children.
UiSystem::WalkState UiSystem::InheritedState(const Flat& f) const {
  WalkState s;
  bool groupsDone = false;
  for (uint32_t i = f.above; i < f.aboveEnd; ++i) {
    const UiBehaviour* u = above_[i].behaviour;
    if (!u->isActiveAndEnabled()) continue;
    if ((u->uiRole() & kRoleGroup) && !groupsDone) {
      const auto* g = static_cast<const CanvasGroup*>(u);
      s.alpha *= g->alpha();
      s.interactable = s.interactable && g->interactable;
      s.blocks = s.blocks && g->blocksRaycasts;
      // Going outwards, a group that ignores its parents ends the group part here; clips further
      // out still count.
      groupsDone = g->ignoreParentGroups;
    } else if (IsClip(u)) {
      if (const RectTransform* rt = above_[i].rect) {
        // These ancestors belong to another batch, which may come later in sorting order and not
        // be synced yet.
        rt->SyncFromRoot();
        const Vector4 r = ScreenBounds(*rt);
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
      }
    }
  }
  return s;
}

// ---- raycasts ----

bool UiSystem::Hits(const Entry& e, Vector2 p) const {
  // raycastTarget and the enabled state are read from the graphic now, while `blocks` and the clip
  // date from the last Rebuild. That Rebuild synced the rect, so the test can do without a sync.
  const Graphic& g = *e.graphic;
  if (!g.raycastTarget || !e.blocks || !g.isActiveAndEnabled()) return false;
  if (e.clipped && (p.x < e.clip.x || p.x > e.clip.z || p.y < e.clip.y || p.y > e.clip.w))
    return false;
  return RectTransformUtility::ContainsScreenPointNoSync(*e.rect, p);
}

// Asks the enabled filters from the hit object up to and including the batch's canvas; a single
// refusal rejects the hit.
bool UiSystem::FiltersAccept(GameObject& go, const Canvas& batchCanvas, Vector2 point) const {
  for (Transform* t = &go.transform(); t; t = t->parent()) {
    for (size_t i = 0; i < t->gameObject().components().size(); ++i) {
      Component* c = t->gameObject().components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      if (auto* f = dynamic_cast<IRaycastFilter*>(c); f && !f->IsRaycastLocationValid(point))
        return false;
    }
    if (&t->gameObject() == &batchCanvas.gameObject()) break;
  }
  return true;
}

// Uses the present entries unless something marked them stale, so several pointers in a frame can
// share one layout. A graphic refused by a filter lets the search go on to the one beneath it.
RaycastResult UiSystem::RaycastCurrent(Vector2 point) {
  if (entriesDirty_) Rebuild(0);
  for (size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    const Batch& b = batches_[e.batch];
    if (!b.raycast || !Hits(e, point)) continue;
    GameObject& go = e.graphic->gameObject();
    if (!FiltersAccept(go, *b.canvas, point)) continue;
    return {&go, e.graphic, point, b.order};
  }
  return {};
}

RaycastResult UiSystem::Raycast(Vector2 point) {
  // Game code may have changed anything since the last layout.
  entriesDirty_ = true;
  return RaycastCurrent(point);
}

// Lists hits from the topmost down and lays out afresh on each call. `out` is emptied first.
void UiSystem::RaycastAll(Vector2 point, std::vector<RaycastResult>& out) {
  out.clear();
  Rebuild(0);
  for (size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    const Batch& b = batches_[e.batch];
    if (!b.raycast || !Hits(e, point)) continue;
    GameObject& go = e.graphic->gameObject();
    if (FiltersAccept(go, *b.canvas, point)) out.push_back({&go, e.graphic, point, b.order});
  }
}

// ---- pointers ----

const PointerEventData* UiSystem::FindPointer(int pointerId) const {
  for (const Pointer& p : pointers_)
    if (p.inUse && p.data.pointerId == pointerId) return &p.data;
  return nullptr;
}

bool UiSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = FindPointer(pointerId);
  return d && d->pointerCurrentRaycast.gameObject;
}

// A pointer in use is returned with its press, drag and hover state intact. A new one takes a free
// slot and starts from defaults, down to lastPress and clickTime, with `down` false so that a
// finger's first frame counts as a press.
UiSystem::Pointer& UiSystem::Acquire(int pointerId, bool touch) {
  for (Pointer& p : pointers_)
    if (p.inUse && p.data.pointerId == pointerId) return p;
  Pointer* slot = nullptr;
  for (Pointer& p : pointers_)
    if (!p.inUse) {
      slot = &p;
      break;
    }
  if (!slot) {
    slot = &pointers_.emplace_back();
    // Deep enough for any UI tree, so fingers coming and going never grow it.
    slot->data.hovered.reserve(32);
  }
  // Keeps the hovered list's storage for the next finger.
  std::vector<Ref<GameObject>> hovered = std::move(slot->data.hovered);
  hovered.clear();
  slot->data = PointerEventData{};
  slot->data.hovered = std::move(hovered);
  slot->data.pointerId = pointerId;
  slot->inUse = true;
  slot->touch = touch;
  slot->down = false;
  slot->seenFrame = 0;
  return *slot;
}

void UiSystem::Locate(Pointer& p, Vector2 position, bool pressed) {
  // A first sighting or a new press has no earlier position to measure from. seenFrame is 0 until
  // the caller stamps it after this call.
  p.data.delta = pressed || p.seenFrame == 0 ? Vector2(0) : position - p.data.position;
  p.data.position = position;
  p.data.pointerCurrentRaycast = RaycastCurrent(position);
}

// The frame number rises first, because ProcessTouches recognises a lost finger by an older
// seenFrame.
void UiSystem::InputDispatch() {
  ++frame_;
  Rebuild(static_cast<float>(engine_.clocks().unscaledDeltaTime));
  ProcessTouches();
  ProcessMouse();
}

void UiSystem::ProcessTouches() {
  const std::vector<Touch>& touches = engine_.input().touches();
  for (size_t i = 0; i < touches.size(); ++i) {
    // The touch is copied and the list indexed afresh on each turn, so no reference into it is
    // held while handlers run.
    const Touch t = touches[i];
    Pointer& p = Acquire(t.fingerId, true);
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Taken from the slot and not from the phase: a finger first seen as Ended still gets its
    // press, and ProcessPress handles both ends of the tap in one call.
    const bool pressed = !p.down;
    Locate(p, t.position, pressed);
    p.seenFrame = frame_;
    ProcessPress(p, pressed, released);
    // The release has already sent the exits, and ProcessMove would enter the objects again.
    if (released) {
      p.inUse = false;
    } else {
      ProcessMove(p);
      ProcessDrag(p);
    }
  }
  // A finger the input lost without lifting it (input reset) still lifts.
  for (Pointer& p : pointers_)
    if (p.inUse && p.touch && p.seenFrame != frame_) {
      // Lifts at its last known position and hit, so up, click, drop and end of drag are decided
      // as for an ordinary release.
      ProcessPress(p, false, true);
      p.inUse = false;
    }
}

void UiSystem::ProcessMouse() {
  const Input& in = engine_.input();
  const Vector2 pos = in.mousePosition();
  if (!mouseSeen_) {
    // Until the host reports a mouse, the origin would hover whatever sits there.
    bool activity = pos != Vector2(0);
    for (int b = 0; b < 3; ++b)
      activity =
          activity || in.GetMouseButton(b) || in.GetMouseButtonDown(b) || in.GetMouseButtonUp(b);
    if (!activity) return;
    mouseSeen_ = true;
  }
  // The first round creates missing slots, which may grow pointers_; the second can then take
  // addresses that stay put. The ids run -1, -2, -3 for left, right and middle.
  for (int b = 0; b < 3; ++b) Acquire(kMouseLeftPointerId - b, false);
  Pointer* ps[3];
  for (int b = 0; b < 3; ++b) ps[b] = &Acquire(kMouseLeftPointerId - b, false);
  // The three buttons share one position, so one raycast serves them, and this hit stands even if
  // an earlier button's handlers change the layout.
  const RaycastResult hit = RaycastCurrent(pos);
  for (int b = 0; b < 3; ++b) {
    Pointer& p = *ps[b];
    p.data.button = static_cast<PointerButton>(b);
    p.data.delta = p.seenFrame == 0 ? Vector2(0) : pos - p.data.position;
    p.data.position = pos;
    p.data.pointerCurrentRaycast = hit;
    p.seenFrame = frame_;
  }
  // Hover first, so a control is entered before the press that lands on it.
  ProcessMove(*ps[0]);
  for (int b = 0; b < 3; ++b) {
    ProcessPress(*ps[b], in.GetMouseButtonDown(b), in.GetMouseButtonUp(b));
    ProcessDrag(*ps[b]);
  }
}

// Press and release can both arrive in one call, for a tap shorter than a frame; the press part
// then runs first. Both parts use the hit found before any handler ran.
void UiSystem::ProcessPress(Pointer& p, bool pressed, bool released) {
  PointerEventData& d = p.data;
  GameObject* current = d.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    d.eligibleForClick = true;
    d.delta = {0, 0};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // A finger has no hover before it lands, so it enters here, ahead of the down event, and exits
    // again on release.
    if (p.touch) HandleEnterExit(d, current);
    GameObject* pressedGo = events::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nothing takes the down event, the press goes to the object that would take the click,
    // so one that handles clicks alone can still be clicked.
    if (!pressedGo) pressedGo = events::GetEventHandler<IPointerClickHandler>(current);
    const float now = static_cast<float>(engine_.clocks().unscaledTime);
    // Presses at 10.0, 10.2 and 10.4 on one object count 1, 2, 3, as each gap is measured from the
    // press before it.
    if (pressedGo && pressedGo == d.lastPress.Get() && now - d.clickTime < kDoubleClickTime)
      ++d.clickCount;
    else
      d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressedGo;
    d.lastPress = pressedGo;
    d.rawPointerPress = current;
    // The drag target is settled at the press and stays the same wherever the pointer goes. The
    // handler may clear useDragThreshold, which is why that flag was set back to true above.
    d.pointerDrag = events::GetEventHandler<IDragHandler>(current);
    if (GameObject* drag = d.pointerDrag.Get())
      events::Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    p.down = true;
    entriesDirty_ = true;
  }
  // A release whose press this pointer did not see does nothing.
  if (released && p.down) {
    GameObject* press = d.pointerPress.Get();
    if (press)
      events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    const float threshold = dragThreshold();
    const Vector2 moved = d.position - d.pressPosition;
    // Checked here as well as in ProcessDrag, because a lifted finger skips that call. With
    // threshold 10, a move of (6, 8) gives 100 against 100 and already rules out the click.
    if (glm::dot(moved, moved) >= threshold * threshold) d.eligibleForClick = false;
    // A click needs the pressed object to be the click handler under the pointer at release, so
    // sliding off a button before letting go cancels it.
    GameObject* clickHandler = events::GetEventHandler<IPointerClickHandler>(current);
    GameObject* drag = d.pointerDrag.Get();
    if (press && press == clickHandler && d.eligibleForClick)
      events::Execute<IPointerClickHandler>(press,
                                            [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    else if (drag && d.dragging)
      events::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(d); });
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    // Comes after the drop, so the drop handler still finds pointerDrag and `dragging` set; they
    // are cleared once the end event has been sent.
    if (drag && d.dragging)
      events::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag.Reset();
    if (p.touch) HandleEnterExit(d, nullptr);
    p.down = false;
    entriesDirty_ = true;
  }
}

void UiSystem::ProcessMove(Pointer& p) {
  HandleEnterExit(p.data, p.data.pointerCurrentRaycast.gameObject.Get());
}

// Begins the drag when it is due and sends one drag event per frame in which the pointer moved. An
// object that takes both press and drag, as a Slider does, keeps its press until release.
void UiSystem::ProcessDrag(Pointer& p) {
  if (!p.down) return;
  PointerEventData& d = p.data;
  const float threshold = dragThreshold();
  const Vector2 moved = d.position - d.pressPosition;
  const bool past = glm::dot(moved, moved) >= threshold * threshold;
  // Holds until the next press: coming back to the starting point does not bring the click back.
  if (past) d.eligibleForClick = false;
  GameObject* drag = d.pointerDrag.Get();
  if (!drag || !d.IsPointerMoving()) return;
  if (!d.dragging && (past || !d.useDragThreshold)) {
    // The handler still sees `dragging` false, and the first drag event follows in the same call.
    events::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    entriesDirty_ = true;
  }
  if (!d.dragging) return;
  // The press ends when a drag takes over: a button inside a scroll view does not click.
  if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
    events::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
  }
  events::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
  entriesDirty_ = true;
}

// Moves the hover from the object in pointerEnter to `target`, sending exits and enters for the
// part of the hierarchy that differs. A null target leaves everything.
void UiSystem::HandleEnterExit(PointerEventData& d, GameObject* target) {
  GameObject* enter = d.pointerEnter.Get();
  // `hovered` runs from the outermost object in: exits go innermost first.
  if (!target || !enter) {
    // Also runs when the entered object no longer exists: the rest of the old list is exited and
    // the target's chain is entered from scratch.
    for (size_t i = d.hovered.size(); i-- > 0;)
      events::Execute<IPointerExitHandler>(d.hovered[i].Get(),
                                           [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    d.hovered.clear();
    d.pointerEnter.Reset();
    if (!target) return;
    enter = nullptr;
  }
  if (enter == target) return;
  // Objects above both stay entered.
  GameObject* common = nullptr;
  // Finds the nearest shared ancestor. Going from Panel/A/Icon to Panel/B it is Panel, so Icon and
  // A are exited, B is entered and Panel hears nothing. With no shared ancestor both chains run up
  // to their roots.
  for (Transform* a = enter ? &enter->transform() : nullptr; a && !common; a = a->parent())
    for (Transform* b = &target->transform(); b; b = b->parent())
      if (a == b) {
        common = &a->gameObject();
        break;
      }
  for (Transform* t = enter ? &enter->transform() : nullptr; t && &t->gameObject() != common;
       t = t->parent()) {
    GameObject* go = &t->gameObject();
    events::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    // Clears references to destroyed objects along the way.
    std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return !h || h.Get() == go; });
  }
  d.pointerEnter = target;
  // Enters are sent from the target outwards and appended in that order; reversing just the new
  // tail restores the outermost-first order behind the objects that stayed.
  const size_t outer = d.hovered.size();
  for (Transform* t = &target->transform(); t && &t->gameObject() != common; t = t->parent()) {
    GameObject* go = &t->gameObject();
    events::Execute<IPointerEnterHandler>(go,
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    d.hovered.emplace_back(go);
  }
  std::reverse(d.hovered.begin() + static_cast<std::ptrdiff_t>(outer), d.hovered.end());
  entriesDirty_ = true;
}

// ---- drawing ----

void UiSystem::BuildDrawList(Vector2 screenSize, DrawList& out) {
  // Canvases are fitted to the size being drawn, and later raycasts use that size too.
  SetScreenSize(screenSize);
  Rebuild(0);
  out.screenSize = screenSize;
  out.commands.clear();
  for (const Entry& e : entries_) {
    if (!e.draw) continue;
    const Graphic& g = *e.graphic;
    const Color c = g.color(), t = g.tint();
    // Own colour, tint, renderer alpha and group alpha multiply. A fully transparent graphic is
    // not drawn, but its entry still catches pointers.
    const Color color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * g.rendererAlpha() * e.alpha};
    if (color.a <= 0) continue;
    const Rect r = g.DrawRect(e.rect->rect());
    const Matrix4& m = e.rect->transform().localToWorldMatrix();
    DrawCommand& cmd = out.commands.emplace_back();
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) cmd.corners[i] = Vector2(m * Vector4(local[i], 0, 1));
    cmd.color = color;
    // The length of the matrix's first column is the world length of one local x unit. At scale 2
    // a Text of font size 32 is drawn at 64.
    const DrawContext context{glm::length(Vector3(m[0])), batches_[e.batch].referencePixelsPerUnit};
    g.FillCommand(cmd, context);
    cmd.clip = e.clipped;
    cmd.clipRect = e.clip;
  }
}

void BuildDrawList(Engine& engine, glm::vec2 screenSize, DrawList& out) {
  engine.Get<UiSystem>().BuildDrawList(screenSize, out);
}

}  // namespace engine::ui

/*
 * Gives the UI tests an engine of their own and the helpers to fill it. Test bodies create
 * canvases and elements with the Make functions, feed input through input() and advance with
 * Frame, where the queued input is handled. Recorders attached with Record write into the one
 * `log` of the fixture, so the order of events across several objects can be compared as one list.
 */
#pragma once
// A headless engine with an 800 x 600 screen, helpers to build canvases in code and to feed
// input as the host does before each Step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui::test {

// Without a scaler a canvas unit is one pixel, so an element at (x, y) on a canvas is centred at
// (400 + x, 300 + y).
inline constexpr Vector2 kScreen{800, 600};

// Defaults describe a centred 100 x 100 element. Tests set fields by name, and designated
// initializers must follow the order of declaration, so reordering the fields breaks them.
struct Layout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};
};

// Logs every pointer event it receives as "kind name", and the drag deltas.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Not owned. While it is null no text is logged, but the deltas and the pointer id are still
  // recorded.
  std::vector<std::string>* log = nullptr;
  std::vector<Vector2> dragDeltas;
  // Overwritten by each event, whatever its kind.
  int lastPointerId = 0;

  void OnPointerDown(PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(PointerEventData& d) override { Note("click", d); }
  void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
  void OnDrag(PointerEventData& d) override {
    dragDeltas.push_back(d.delta);
    Note("drag", d);
  }
  void OnEndDrag(PointerEventData& d) override { Note("end", d); }

 private:
  void Note(const char* kind, const PointerEventData& d) {
    lastPointerId = d.pointerId;
    if (log) log->push_back(std::string(kind) + " " + name());
  }
};

// `ui` is a reference obtained from `engine`, so `engine` has to stay declared before it.
class UiTest : public ::testing::Test {
 protected:
  // Runs after the members are built and before any canvas exists, so the first layout already
  // uses the right size.
  UiTest() { ui.SetScreenSize(kScreen); }

  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }

  // Writes each field of the Layout, defaults included, so the result does not depend on what a
  // new RectTransform starts with.
  RectTransform* MakeRect(Component& parent, const std::string& name, const Layout& l) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(l.anchorMin);
    rt->SetAnchorMax(l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.size);
    rt->SetAnchoredPosition(l.position);
    return rt;
  }

  // A centred element of `size` at `position` from the parent's centre.
  template <class T>
  T* Make(Component& parent, const std::string& name, Vector2 position, Vector2 size = {100, 100}) {
    RectTransform* rt = MakeRect(parent, name, {.position = position, .size = size});
    // The RectTransform is already placed when T is added. T may also be a Canvas, which gives a
    // nested one.
    return rt->gameObject().AddComponent<T>();
  }

  Button* MakeButton(Component& parent, const std::string& name, Vector2 position,
                     Vector2 size = {100, 100}) {
    // The Image comes first because it is the graphic a raycast hits; the Button on the same
    // object then reacts to it.
    return Make<Image>(parent, name, position, size)->gameObject().AddComponent<Button>();
  }

  // The log entries carry the name of the component's object, so recorded objects need distinct
  // names.
  Recorder* Record(Component& c) {
    auto* r = c.gameObject().AddComponent<Recorder>();
    r->log = &log;
    return r;
  }

  // A fixed step, independent of real time: 40 frames are always 2/3 of a second.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  Input& input() { return engine.input(); }
  // Press and release fall into separate frames, and the click has been delivered by the time this
  // returns.
  void Tap(Vector2 p, int finger = 0) {
    input().TouchDown(finger, p);
    Frame();
    input().TouchUp(finger, p);
    Frame();
  }
  // Screen centre of an element.
  static Vector2 Center(const Component& c) {
    Vector3 w[4];
    c.GetComponent<RectTransform>()->GetWorldCorners(w);
    // The middle of two opposite corners, which holds for any pivot, unlike the element's
    // position.
    return Vector2((w[0] + w[2]) * 0.5f);
  }

  Engine engine;
  UiSystem& ui = engine.Get<UiSystem>();
  std::vector<std::string> log;
};

}  // namespace engine::ui::test

#pragma once
// The UI canvas as an engine system: lays out every canvas and dispatches pointers from the
// engine's Input in the frame's input phase. Get it with engine.Get<ui::UiSystem>().
//
// Pointers: each finger is one pointer with its finger id; the mouse buttons are pointers -1
// (left), -2 (right) and -3 (middle), with hover (enter/exit) following the mouse. A press
// and release fed in the same frame is a tap. Fingers dispatch independently of each other.
//
// Layout is on demand: before dispatch, before drawing, and when a raycast follows changes
// made by event handlers. The screen is the engine's Application::screenWidth x screenHeight
// unless set.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectTransform;
class Selectable;
class UiBehaviour;

class UiSystem final : public System {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The current engine's UI system, created on first use.
  static UiSystem& Current();

  Vector2 screenSize() const;
  void SetScreenSize(Vector2 size);

  // Fits root canvases to the screen and brings every rect transform up to date.
  void Layout();
  // The topmost graphic catching pointers at a screen point.
  RaycastResult Raycast(Vector2 screenPoint);
  // Every graphic catching pointers there, topmost first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);

  // Tracked state of a pointer: a finger while it is down, the mouse once it was seen.
  const PointerEventData* FindPointer(int pointerId) const;
  bool IsPointerOverGameObject(int pointerId) const;
  float dragThreshold() const;

  void BuildDrawList(Vector2 screenSize, DrawList& out);

  // Components register themselves.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void AddEventSystem(EventSystem& es);
  void RemoveEventSystem(EventSystem& es);
  EventSystem* currentEventSystem() const;

  void InputDispatch() override;

 private:
  struct Batch {
    Canvas* canvas;
    int order;
    bool raycast;
    float referencePixelsPerUnit;
    uint32_t flat;  // in flat_
  };
  struct Entry {
    Graphic* graphic;
    RectTransform* rect;
    float alpha;
    Vector4 clip;  // x0, y0, x1, y1
    bool clipped;
    bool blocks;
    bool draw;
    uint16_t batch;
  };
  struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;
    Vector4 clip{0, 0, 0, 0};
  };
  struct Pointer {
    PointerEventData data;
    bool inUse = false;
    bool touch = false;
    bool down = false;
    uint64_t seenFrame = 0;
  };

  // The canvases as flat lists of what counts on each object, found with casts only when the
  // world's hierarchy moved on or a canvas changed how it sorts. Layout, colours, alpha and
  // clipping are read afresh on every pass over them.
  struct Node {
    RectTransform* rect;
    Graphic* graphic;           // the first live one
    const CanvasGroup* group;   // the first live one
    const Mask* mask;           // the last live one, whose showMaskGraphic counts
    bool clips;
    int32_t parent;             // index in nodes_, -1 below the canvas's own object
    uint32_t selectables, selectableEnd;  // in selectables_
  };
  // A group or clip on an object above a nested canvas that sorts on its own.
  struct Above {
    const UiBehaviour* behaviour;
    const RectTransform* rect;  // of its object, for a clip
  };
  struct Flat {
    Canvas* canvas;
    const GraphicRaycaster* raycaster;
    bool overrideSorting;  // as flattened: a change redoes the structure
    bool root;
    uint32_t nodes, nodeEnd;
    uint32_t above, aboveEnd;
    const CanvasScaler* scaler;  // of its root canvas
  };

  void Rebuild(float tintDelta);
  bool StructureStale() const;
  void Flatten();
  void FlattenObject(GameObject& go, int32_t parent, const Canvas& batchCanvas);
  WalkState InheritedState(const Flat& f) const;
  bool FiltersAccept(GameObject& go, const Canvas& batchCanvas, Vector2 point) const;
  bool Hits(const Entry& e, Vector2 point) const;
  RaycastResult RaycastCurrent(Vector2 point);

  Pointer& Acquire(int pointerId, bool touch);
  void Locate(Pointer& p, Vector2 position, bool pressed);
  void ProcessPress(Pointer& p, bool pressed, bool released);
  void ProcessMove(Pointer& p);
  void ProcessDrag(Pointer& p);
  void HandleEnterExit(PointerEventData& data, GameObject* target);
  void ProcessTouches();
  void ProcessMouse();

  Engine& engine_;
  Vector2 screen_{0, 0};
  bool screenSet_ = false;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<EventSystem>> eventSystems_;
  std::vector<Batch> batches_;
  std::vector<Entry> entries_;
  bool entriesDirty_ = true;
  std::vector<Flat> flat_;  // of the live canvases, in canvases_ order
  std::vector<Node> nodes_;
  std::vector<Selectable*> selectables_;
  std::vector<Above> above_;
  std::vector<WalkState> passed_;  // of nodes_: what each hands its children
  uint64_t flattenedAt_ = 0;
  bool structureDirty_ = true;
  std::vector<Pointer> pointers_;
  uint64_t frame_ = 0;
  bool mouseSeen_ = false;
};

}  // namespace engine::ui

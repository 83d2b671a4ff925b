#pragma once
// Base of the controls: the interactable flag (combined with enclosing canvas groups), the
// pointer state and the colour tint of the target graphic.
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
template <class T>
class Reflector;
}

namespace engine::ui {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // real seconds
  static void Reflect(Reflector<ColorBlock>& r);
};

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition : uint8_t { None, ColorTint };
  enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object

  // Its own flag and every enclosing canvas group's.
  bool IsInteractable() const;
  bool IsPressed() const { return pointersDown_ > 0 && pointersInside_ > 0; }
  bool IsHighlighted() const { return pointersInside_ > 0; }
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

  void Awake() override;
  void OnDisable() override;

  // The UI system's layout, each frame: `groupsAllow` is the enclosing groups' interactable.
  void UpdateTransition(float realDelta, bool groupsAllow);

  static void Reflect(Reflector<Selectable>& r);

 protected:
  Selectable() : UiBehaviour(kRoleSelectable) {}

 private:
  Color TargetTint(SelectionState s) const;

  int pointersDown_ = 0;  // several fingers may hold one control
  int pointersInside_ = 0;
  bool groupsAllow_ = true;
  bool tintStarted_ = false;
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  float tintTime_ = 0;
};

}  // namespace engine::ui

/*
 * Links the names used in content to the C++ types of the canvas, in one function that makes only
 * registry calls. Enums come first, then the Sprite data type and the components, and last the
 * importer for pictures. It keeps no state of its own, so a new component or enum value needs its
 * line here to be known by name.
 */
#include "engine/ui/ui_types.h"

#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void RegisterUiTypes() {
  using engine::TypeRegistry;
  // The numbers are written by hand, so "Sliced" stands for 1 whatever the enum says. When an
  // enum's values change in its header, its list here has to follow.
  TypeRegistry::RegisterEnum<ImageType>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}});
  TypeRegistry::RegisterEnum<FillMethod>(
      "FillMethod",
      {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
  // The values run row by row, three to a row: row times 3 plus column, so MiddleRight is 1 * 3 +
  // 2 = 5.
  TypeRegistry::RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                                        {"UpperCenter", 1},
                                                        {"UpperRight", 2},
                                                        {"MiddleLeft", 3},
                                                        {"MiddleCenter", 4},
                                                        {"MiddleRight", 5},
                                                        {"LowerLeft", 6},
                                                        {"LowerCenter", 7},
                                                        {"LowerRight", 8}});
  TypeRegistry::RegisterEnum<CanvasScaler::ScaleMode>(
      "ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
  TypeRegistry::RegisterEnum<CanvasScaler::ScreenMatchMode>(
      "ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
  TypeRegistry::RegisterEnum<Selectable::Transition>("Transition", {{"None", 0}, {"ColorTint", 1}});
  // The registered name differs from the type's own, Direction, which alone would not say whose
  // direction it is.
  TypeRegistry::RegisterEnum<Slider::Direction>(
      "SliderDirection",
      {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  TypeRegistry::RegisterEnum<ScrollRect::MovementType>(
      "MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});

  // Registered as data, not as a component, because a sprite is an asset and does not sit on an
  // object.
  TypeRegistry::RegisterData<Sprite>("Sprite");
  // The strings are separate from the class names: renaming a class does not change them, while
  // changing a string breaks content that uses the old one.
  TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
  TypeRegistry::RegisterComponent<Canvas>("Canvas");
  TypeRegistry::RegisterComponent<CanvasScaler>("CanvasScaler");
  TypeRegistry::RegisterComponent<CanvasGroup>("CanvasGroup");
  TypeRegistry::RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
  TypeRegistry::RegisterComponent<Image>("Image");
  TypeRegistry::RegisterComponent<RawImage>("RawImage");
  TypeRegistry::RegisterComponent<Text>("Text");
  TypeRegistry::RegisterComponent<Mask>("Mask");
  TypeRegistry::RegisterComponent<RectMask2D>("RectMask2D");
  TypeRegistry::RegisterComponent<Button>("Button");
  TypeRegistry::RegisterComponent<Toggle>("Toggle");
  TypeRegistry::RegisterComponent<ToggleGroup>("ToggleGroup");
  TypeRegistry::RegisterComponent<Slider>("Slider");
  TypeRegistry::RegisterComponent<ScrollRect>("ScrollRect");
  TypeRegistry::RegisterComponent<EventSystem>("EventSystem");
  Content::RegisterImporter(".png", &ImportPngSprite);
}

}  // namespace engine::ui

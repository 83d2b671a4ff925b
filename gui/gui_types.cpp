/*
 * Gives the content registry the names by which content refers to the kit's enums, components,
 * records and screens. RegisterGuiTypes is the entry point: it registers the easing curves through
 * a local helper, then the other types, and finishes with the widgets. Plain components go
 * straight to the registry, while LoadingGUI and RateGUI go through RegisterScreen so that
 * BaseGUIExtension learns their names too.
 */
#include "gui/gui_types.h"

#include "engine/tween/ease.h"
#include "gui/anim/glow_scale_fade.h"
#include "gui/anim/graphic_fade.h"
#include "gui/anim/graphic_move.h"
#include "gui/anim/graphic_scale.h"
#include "gui/anim/anim_enums.h"
#include "gui/anim/bg_loop.h"
#include "gui/anim/clock_wise_animation.h"
#include "gui/anim/coloring_anim.h"
#include "gui/anim/complex_yoyo_animation.h"
#include "gui/anim/fading_sprite_renderer.h"
#include "gui/anim/gui_anim.h"
#include "gui/anim/material_offset_anim.h"
#include "gui/anim/scale_anim.h"
#include "gui/anim/shaking_anim.h"
#include "gui/anim/spinning_anim.h"
#include "gui/anim/spring_animation.h"
#include "gui/anim/yoyo_animation.h"
#include "gui/auto_match_canvas.h"
#include "gui/gui_controller.h"
#include "gui/list/select_level_item.h"
#include "gui/loading_gui.h"
#include "gui/loading_text_anim.h"
#include "gui/no_internet_gui.h"
#include "gui/rate_gui.h"
#include "gui/rate_star.h"
#include "gui/speech.h"
#include "gui/toggle_alpha_group.h"
#include "gui/transition_gui.h"
#include "gui/widgets/widget_types.h"

namespace KeltoExtension::GUI {

namespace {

// Each name is paired with the enumerator itself rather than a written number, so reordering Ease
// cannot shift the mapping. The compiler does not check that the table is complete: a curve added
// to Ease needs its own row here before it can be found by name.
void RegisterEase() {
  using engine::Ease;
  // Spells the cast to int64_t once for the whole table; a scoped enum would not convert by
  // itself.
  auto v = [](Ease e) { return static_cast<int64_t>(e); };
  // Unset is listed beside the real curves, so a field that holds it has a name as well.
  engine::TypeRegistry::RegisterEnum<Ease>("Ease", {{"Unset", v(Ease::Unset)},
                                                    {"Linear", v(Ease::Linear)},
                                                    {"InSine", v(Ease::InSine)},
                                                    {"OutSine", v(Ease::OutSine)},
                                                    {"InOutSine", v(Ease::InOutSine)},
                                                    {"InQuad", v(Ease::InQuad)},
                                                    {"OutQuad", v(Ease::OutQuad)},
                                                    {"InOutQuad", v(Ease::InOutQuad)},
                                                    {"InCubic", v(Ease::InCubic)},
                                                    {"OutCubic", v(Ease::OutCubic)},
                                                    {"InOutCubic", v(Ease::InOutCubic)},
                                                    {"InQuart", v(Ease::InQuart)},
                                                    {"OutQuart", v(Ease::OutQuart)},
                                                    {"InOutQuart", v(Ease::InOutQuart)},
                                                    {"InQuint", v(Ease::InQuint)},
                                                    {"OutQuint", v(Ease::OutQuint)},
                                                    {"InOutQuint", v(Ease::InOutQuint)},
                                                    {"InExpo", v(Ease::InExpo)},
                                                    {"OutExpo", v(Ease::OutExpo)},
                                                    {"InOutExpo", v(Ease::InOutExpo)},
                                                    {"InCirc", v(Ease::InCirc)},
                                                    {"OutCirc", v(Ease::OutCirc)},
                                                    {"InOutCirc", v(Ease::InOutCirc)},
                                                    {"InBack", v(Ease::InBack)},
                                                    {"OutBack", v(Ease::OutBack)},
                                                    {"InOutBack", v(Ease::InOutBack)},
                                                    {"InElastic", v(Ease::InElastic)},
                                                    {"OutElastic", v(Ease::OutElastic)},
                                                    {"InOutElastic", v(Ease::InOutElastic)},
                                                    {"InBounce", v(Ease::InBounce)},
                                                    {"OutBounce", v(Ease::OutBounce)},
                                                    {"InOutBounce", v(Ease::InOutBounce)}});
}

}  // namespace

// A new component needs its header included above and a line here. A new screen needs
// RegisterScreen instead of the plain call; otherwise AllImplements does not list it and
// TemplateName cannot add its sub path.
void RegisterGuiTypes() {
  using engine::TypeRegistry;
  RegisterEase();
  // These numbers repeat the values in graphic_state.h by hand. If only one side changed, a name
  // would stand for the wrong state.
  TypeRegistry::RegisterEnum<GraphicState>("GraphicState", {{"Visible", 0}, {"Hidden", 1}});
  // The strings are the class names without their namespace. They are separate from the C++ names:
  // renaming a class leaves its string as it was, while changing a string cuts off content that
  // still uses the old one.
  TypeRegistry::RegisterComponent<GUIAnim>("GUIAnim");
  TypeRegistry::RegisterComponent<GraphicFade>("GraphicFade");
  TypeRegistry::RegisterComponent<GraphicMove>("GraphicMove");
  TypeRegistry::RegisterComponent<GraphicScale>("GraphicScale");
  // The numbers matter beyond naming, since YoYoAnimation::GetMovePath uses them as vector
  // indices. X, Y and Z must stay 0, 1 and 2 to match the components of a Vector3.
  TypeRegistry::RegisterEnum<AnimAxis>("AnimAxis", {{"X", 0}, {"Y", 1}, {"Z", 2}});
  // GetMovePath tests for Center and Negative and treats any other value as Positive.
  TypeRegistry::RegisterEnum<AnimPivot>("AnimPivot",
                                        {{"Positive", 0}, {"Center", 1}, {"Negative", 2}});
  // The enum belongs to the engine, so these numbers have to follow the engine's own definition.
  // YoYoAnimation reflects a field of this type.
  TypeRegistry::RegisterEnum<engine::LoopType>("LoopType",
                                               {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
  TypeRegistry::RegisterComponent<YoYoAnimation>("YoYoAnimation");
  TypeRegistry::RegisterComponent<ComplexYoyoAnimation>("ComplexYoyoAnimation");
  TypeRegistry::RegisterComponent<ScaleAnim>("ScaleAnim");
  TypeRegistry::RegisterComponent<SpinningAnim>("SpinningAnim");
  TypeRegistry::RegisterComponent<GlowScaleFade>("GlowScaleFade");
  TypeRegistry::RegisterComponent<ClockWiseAnimation>("ClockWiseAnimation");
  TypeRegistry::RegisterComponent<FadingSpriteRenderer>("FadingSpriteRenderer");
  TypeRegistry::RegisterComponent<ColoringAnim>("ColoringAnim");
  TypeRegistry::RegisterComponent<MaterialOffsetAnim>("MaterialOffsetAnim");
  TypeRegistry::RegisterComponent<ShakingAnim>("ShakingAnim");
  TypeRegistry::RegisterComponent<SpringAnimation>("SpringAnimation");
  TypeRegistry::RegisterComponent<BGLoop>("BGLoop");
  TypeRegistry::RegisterComponent<LoadingTextAnim>("LoadingTextAnim");
  // The controller is a component too, with showLog and resourcePath as its reflected fields.
  TypeRegistry::RegisterComponent<GUIController>("GUIController");
  TypeRegistry::RegisterComponent<TransitionGUI>("TransitionGUI");
  TypeRegistry::RegisterComponent<NoInternetGUI>("NoInternetGUI");
  TypeRegistry::RegisterComponent<RateStar>("RateStar");
  TypeRegistry::RegisterComponent<AutoMatchCanvas>("AutoMatchCanvas");
  TypeRegistry::RegisterComponent<ToggleAlphaGroup>("ToggleAlphaGroup");
  // The record and the list are not registered as components; they go through the registry's
  // struct and data calls.
  TypeRegistry::RegisterStruct<SelectLevelItemData>("SelectLevelItemData");
  TypeRegistry::RegisterData<ListSelectLevelItemData>("ListSelectLevelItemData");
  TypeRegistry::RegisterComponent<SelectLevelItem>("SelectLevelItem");
  TypeRegistry::RegisterComponent<Speech>("Speech");
  // Besides the component entry, this stores the name with the class's kGuiSubPath. A class FooGUI
  // that declares "Popup" there becomes "PopupFooGUI" in TemplateName, and one that declares
  // nothing keeps its bare name.
  RegisterScreen<LoadingGUI>("LoadingGUI");
  RegisterScreen<RateGUI>("RateGUI");
  // Called from here so that a caller of RegisterGuiTypes gets the widgets as well.
  RegisterWidgetTypes();
}

}  // namespace KeltoExtension::GUI

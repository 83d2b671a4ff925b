#include "gui/gui_types.h"

#include "engine/tween/ease.h"
#include "gui/anim/graphic_fade.h"
#include "gui/anim/graphic_move.h"
#include "gui/anim/graphic_scale.h"
#include "gui/anim/gui_anim.h"
#include "gui/auto_match_canvas.h"
#include "gui/gui_controller.h"
#include "gui/loading_gui.h"
#include "gui/loading_text_anim.h"
#include "gui/no_internet_gui.h"
#include "gui/rate_gui.h"
#include "gui/rate_star.h"
#include "gui/toggle_alpha_group.h"
#include "gui/transition_gui.h"

namespace KeltoExtension::GUI {

namespace {

void RegisterEase() {
  using engine::Ease;
  auto v = [](Ease e) { return static_cast<int64_t>(e); };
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

void RegisterGuiTypes() {
  using engine::TypeRegistry;
  RegisterEase();
  TypeRegistry::RegisterEnum<GraphicState>("GraphicState", {{"Visible", 0}, {"Hidden", 1}});
  TypeRegistry::RegisterComponent<GUIAnim>("GUIAnim");
  TypeRegistry::RegisterComponent<GraphicFade>("GraphicFade");
  TypeRegistry::RegisterComponent<GraphicMove>("GraphicMove");
  TypeRegistry::RegisterComponent<GraphicScale>("GraphicScale");
  TypeRegistry::RegisterComponent<LoadingTextAnim>("LoadingTextAnim");
  TypeRegistry::RegisterComponent<GUIController>("GUIController");
  TypeRegistry::RegisterComponent<TransitionGUI>("TransitionGUI");
  TypeRegistry::RegisterComponent<NoInternetGUI>("NoInternetGUI");
  TypeRegistry::RegisterComponent<RateStar>("RateStar");
  TypeRegistry::RegisterComponent<AutoMatchCanvas>("AutoMatchCanvas");
  TypeRegistry::RegisterComponent<ToggleAlphaGroup>("ToggleAlphaGroup");
  RegisterScreen<LoadingGUI>("LoadingGUI");
  RegisterScreen<RateGUI>("RateGUI");
}

}  // namespace KeltoExtension::GUI

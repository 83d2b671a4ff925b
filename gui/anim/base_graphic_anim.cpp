/*
 * Registers the two group flags under the names that the content uses for them.
 */
#include "gui/anim/base_graphic_anim.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void BaseGraphicAnim::Reflect(engine::Reflector<BaseGraphicAnim>& r) {
  r.Field("ControlByGUIAnim", &BaseGraphicAnim::ControlByGUIAnim)
      .Field("mustWait", &BaseGraphicAnim::mustWait);
}

}  // namespace KeltoExtension::GUI

#include "gui/anim/graphic_anim_configs.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void GraphicAnimConfigs::Reflect(engine::Reflector<GraphicAnimConfigs>& r) {
  r.Field("ease", &GraphicAnimConfigs::ease).Field("timeDo", &GraphicAnimConfigs::timeDo);
}
void GraphicFadeConfig::Reflect(engine::Reflector<GraphicFadeConfig>& r) {
  r.Base<GraphicAnimConfigs>();
  r.Field("alpha", &GraphicFadeConfig::alpha);
}
void MoveConfigs::Reflect(engine::Reflector<MoveConfigs>& r) {
  r.Base<GraphicAnimConfigs>();
  r.Field("anchorPosition", &MoveConfigs::anchorPosition);
}
void ScaleConfigs::Reflect(engine::Reflector<ScaleConfigs>& r) {
  r.Base<GraphicAnimConfigs>();
  r.Field("scale", &ScaleConfigs::scale);
}

}  // namespace KeltoExtension::GUI

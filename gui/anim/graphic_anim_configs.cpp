/*
 * Registers the configurations' fields for loading. Each derived type registers the shared base
 * first, then the one value it adds.
 */
#include "gui/anim/graphic_anim_configs.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void GraphicAnimConfigs::Reflect(engine::Reflector<GraphicAnimConfigs>& r) {
  // The strings are the keys that content is matched by, so renaming one breaks existing content.
  r.Field("Ease", &GraphicAnimConfigs::Ease).Field("TimeDo", &GraphicAnimConfigs::TimeDo);
}
void GraphicFadeConfig::Reflect(engine::Reflector<GraphicFadeConfig>& r) {
  r.Base<GraphicAnimConfigs>();
  r.Field("Alpha", &GraphicFadeConfig::Alpha);
}
void MoveConfigs::Reflect(engine::Reflector<MoveConfigs>& r) {
  r.Base<GraphicAnimConfigs>();
  r.Field("AnchorPosition", &MoveConfigs::AnchorPosition);
}
void ScaleConfigs::Reflect(engine::Reflector<ScaleConfigs>& r) {
  r.Base<GraphicAnimConfigs>();
  r.Field("Scale", &ScaleConfigs::Scale);
}

}  // namespace KeltoExtension::GUI

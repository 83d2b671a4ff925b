#include "gui/anim/material_offset_anim.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace KeltoExtension::GUI {

void MaterialOffsetAnim::Awake() {
  if (!render) render = GetComponent<engine::Renderer>();
}

void MaterialOffsetAnim::Play() {
  isPlaying = true;
  // The renderer's own copy is made here, not in a frame: other users of the asset stay still.
  if (engine::Renderer* r = render.Get()) r->material();
}

void MaterialOffsetAnim::Stop() { isPlaying = false; }

void MaterialOffsetAnim::Update() {
  if (!isPlaying) return;
  engine::Renderer* r = render.Get();
  engine::Material* m = r ? r->material() : nullptr;
  if (!m) return;
  m->SetMainTextureOffset(m->mainTextureOffset() + deltaSpeed * engine::Time::deltaTime());
}

void MaterialOffsetAnim::Reflect(engine::Reflector<MaterialOffsetAnim>& r) {
  r.Base<LoopingAnim>();
  r.Field("deltaSpeed", &MaterialOffsetAnim::deltaSpeed)
      .Field("render", &MaterialOffsetAnim::render);
}

}  // namespace KeltoExtension::GUI

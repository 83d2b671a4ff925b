#pragma once
// What one engine draws: its renderers, lights, cameras and virtual cameras register here while
// they are enabled on an active object (as sound sources register with Audio), and its render
// settings. It holds no GL and has no frame hook: the window host's GlRenderer reads it, and a
// headless run, which creates no renderer, spends nothing on it per frame.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/render_settings.h"

namespace engine {

class Camera;
class Component;
class Engine;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class PostEffects;
class SpriteRenderer;
class VirtualCamera;
class WaterScreenEffect;

// A component's place in its render scene: where it sits in its list, -1 while absent, and when
// it was enabled (later is larger).
struct RenderSlot {
  int32_t index = -1;
  uint64_t stamp = 0;
};

// Removal moves the last item into the hole, so the list keeps no order of its own; readers
// that need the enabling order sort by the stamps (see EnableOrdered).
template <class T>
class RenderList {
 public:
  const std::vector<T*>& items() const { return items_; }

  void Add(T* item, RenderSlot& slot, uint64_t stamp) {
    if (slot.index >= 0) return;
    slot = {static_cast<int32_t>(items_.size()), stamp};
    items_.push_back(item);
    slots_.push_back(&slot);
    sorted_ = sorted_ && (items_.size() < 2 || slots_[items_.size() - 2]->stamp < stamp);
  }
  void Remove(RenderSlot& slot) {
    if (slot.index < 0) return;
    const auto i = static_cast<size_t>(slot.index);
    if (i + 1 != items_.size()) {
      items_[i] = items_.back();
      slots_[i] = slots_.back();
      slots_[i]->index = static_cast<int32_t>(i);
      sorted_ = false;
    }
    items_.pop_back();
    slots_.pop_back();
    slot.index = -1;
  }

  // In the order the items were enabled. The lists this serves are a handful of cameras or
  // lights, so an insertion sort after a change costs less than keeping the order on removal.
  const std::vector<T*>& EnableOrdered() {
    if (sorted_) return items_;
    for (size_t i = 1; i < items_.size(); ++i)
      for (size_t j = i; j > 0 && slots_[j - 1]->stamp > slots_[j]->stamp; --j) {
        std::swap(items_[j - 1], items_[j]);
        std::swap(slots_[j - 1], slots_[j]);
        slots_[j - 1]->index = static_cast<int32_t>(j - 1);
        slots_[j]->index = static_cast<int32_t>(j);
      }
    sorted_ = true;
    return items_;
  }

 private:
  std::vector<T*> items_;
  std::vector<RenderSlot*> slots_;  // of items_, in step
  bool sorted_ = true;
};

class RenderScene : public System {
 public:
  RenderScene() = default;
  RenderScene(const RenderScene&) = delete;
  RenderScene& operator=(const RenderScene&) = delete;

  static RenderScene& Get();  // the current engine's
  // The scene of the engine `c` lives in; Find gives null where that engine made none.
  static RenderScene& Of(const Component& c);
  static RenderScene* Find(const Component& c);

  RenderSettings settings;

  // In no particular order.
  const std::vector<MeshRenderer*>& meshRenderers() const { return meshes_.items(); }
  const std::vector<SpriteRenderer*>& spriteRenderers() const { return sprites_.items(); }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_.items(); }
  const std::vector<LineRenderer*>& lineRenderers() const { return lines_.items(); }
  const std::vector<PostEffects*>& postEffects() const { return postEffects_.items(); }
  const std::vector<WaterScreenEffect*>& waterEffects() const { return waterEffects_.items(); }
  const std::vector<VirtualCamera*>& virtualCameras() const { return virtualCameras_.items(); }
  // In the order they were enabled: "the first camera" is the first one enabled.
  const std::vector<Camera*>& cameras() { return cameras_.EnableOrdered(); }
  const std::vector<Light*>& lights() { return lights_.EnableOrdered(); }

  void Add(MeshRenderer* r, RenderSlot& s) { meshes_.Add(r, s, ++stamp_); }
  void Add(SpriteRenderer* r, RenderSlot& s) { sprites_.Add(r, s, ++stamp_); }
  void Add(ParticleSystem* r, RenderSlot& s) { particles_.Add(r, s, ++stamp_); }
  void Add(LineRenderer* r, RenderSlot& s) { lines_.Add(r, s, ++stamp_); }
  void Add(PostEffects* p, RenderSlot& s) { postEffects_.Add(p, s, ++stamp_); }
  void Add(WaterScreenEffect* w, RenderSlot& s) { waterEffects_.Add(w, s, ++stamp_); }
  void Add(Camera* c, RenderSlot& s) { cameras_.Add(c, s, ++stamp_); }
  void Add(Light* l, RenderSlot& s) { lights_.Add(l, s, ++stamp_); }
  void Add(VirtualCamera* c, RenderSlot& s) { virtualCameras_.Add(c, s, ++stamp_); }
  void Remove(MeshRenderer*, RenderSlot& s) { meshes_.Remove(s); }
  void Remove(SpriteRenderer*, RenderSlot& s) { sprites_.Remove(s); }
  void Remove(ParticleSystem*, RenderSlot& s) { particles_.Remove(s); }
  void Remove(LineRenderer*, RenderSlot& s) { lines_.Remove(s); }
  void Remove(PostEffects*, RenderSlot& s) { postEffects_.Remove(s); }
  void Remove(WaterScreenEffect*, RenderSlot& s) { waterEffects_.Remove(s); }
  void Remove(Camera*, RenderSlot& s) { cameras_.Remove(s); }
  void Remove(Light*, RenderSlot& s) { lights_.Remove(s); }
  void Remove(VirtualCamera*, RenderSlot& s) { virtualCameras_.Remove(s); }

  // For the components' OnEnable / OnDisable.
  template <class T>
  static void Register(T* item, RenderSlot& slot) {
    Of(*item).Add(item, slot);
  }
  template <class T>
  static void Unregister(T* item, RenderSlot& slot) {
    if (slot.index < 0) return;
    if (RenderScene* scene = Find(*item)) scene->Remove(item, slot);
    slot.index = -1;
  }

 private:
  RenderList<MeshRenderer> meshes_;
  RenderList<SpriteRenderer> sprites_;
  RenderList<ParticleSystem> particles_;
  RenderList<LineRenderer> lines_;
  RenderList<PostEffects> postEffects_;
  RenderList<WaterScreenEffect> waterEffects_;
  RenderList<Camera> cameras_;
  RenderList<Light> lights_;
  RenderList<VirtualCamera> virtualCameras_;
  uint64_t stamp_ = 0;
};

}  // namespace engine

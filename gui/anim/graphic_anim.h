/*
 * Holds the pair of configurations and picks between them by state, so a subclass supplies just
 * how one is applied and how it is animated.
 */
#pragma once
// A show/hide animation between two configurations of type C, one per state.
#include "engine/content/reflector.h"
#include "gui/anim/base_graphic_anim.h"

namespace KeltoExtension::GUI {

template <class C>
class GraphicAnim : public BaseGraphicAnim {
 public:
  float delayPlay = 0;
  C visibleConfigs;
  C hiddenConfigs;

  const C& GetConfigs(GraphicState state) const {
    return state == GraphicState::Visible ? visibleConfigs : hiddenConfigs;
  }
  // The starting point of an animation: going to Visible, it returns hiddenConfigs.
  const C& GetOpositeConfigs(GraphicState state) const {
    return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
  }
  // Needs no tween; the subclass's ApplyConfigs writes the end values directly.
  void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }
  virtual void ApplyConfigs(const C& config) = 0;

  static void Reflect(engine::Reflector<GraphicAnim>& r) {
    r.template Base<BaseGraphicAnim>();
    r.Field("delayPlay", &GraphicAnim::delayPlay)
        .Field("visibleConfigs", &GraphicAnim::visibleConfigs)
        .Field("hiddenConfigs", &GraphicAnim::hiddenConfigs);
  }
};

}  // namespace KeltoExtension::GUI

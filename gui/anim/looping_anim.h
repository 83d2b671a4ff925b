#pragma once
// An animation that plays by itself until stopped: from its first frame, or from every showing
// for those that must start when shown.
#include "engine/core/component.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class LoopingAnim : public engine::Component {
 public:
  bool autoPlay = true;
  bool startInEnable = false;

  virtual bool MustStartInEnable() const { return false; }
  virtual void Play() = 0;
  virtual void Stop() = 0;
  bool StartInEnable() const { return MustStartInEnable() || startInEnable; }

  void OnEnable() override;
  void Start() override;

  static void Reflect(engine::Reflector<LoopingAnim>& r);
};

}  // namespace KeltoExtension::GUI

#pragma once
// An animation that plays by itself until stopped: from its first frame, or from every showing
// for those that must start when shown.
#include "engine/core/component.h"
#include "engine/core/math.h"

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

 protected:
  // The local position once a UI object's rect has placed it, so a root taken at creation is
  // where the object is shown.
  engine::Vector3 PlacedLocalPosition() const;
};

}  // namespace KeltoExtension::GUI

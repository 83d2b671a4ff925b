#pragma once
// An animation played on request, once, with an optional finish callback.
#include <functional>

#include "engine/core/component.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class SingleAnimation : public engine::Component {
 public:
  virtual void Play(std::function<void()> finish = {}) = 0;
  virtual void Stop() = 0;

  static void Reflect(engine::Reflector<SingleAnimation>&) {}
};

}  // namespace KeltoExtension::GUI

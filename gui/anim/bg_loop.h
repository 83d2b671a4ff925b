#pragma once
// A screen background that scrolls down by its own height and starts over, for ever. Its
// picture repeats every height, so the restart does not show.
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class BGLoop : public engine::Component {
 public:
  float timeMove = 10;

  void Start() override;

  static void Reflect(engine::Reflector<BGLoop>& r);

 private:
  engine::Tween tween_;
};

}  // namespace KeltoExtension::GUI

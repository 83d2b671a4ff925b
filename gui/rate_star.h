#pragma once
// One star of the rating prompt; a tap raises OnSelect with its 1-based position.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class RateStar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> starImage;
  engine::Ref<engine::ui::Button> getButton;
  int star = 0;
  engine::Event<int> OnSelect;

  void Start() override;
  void SetStar(int position) { star = position; }
  // Shows the picture at its native size.
  void SetSprite(const engine::ui::Sprite* sprite);
  void Click() { OnSelect.Invoke(star); }

  static void Reflect(engine::Reflector<RateStar>& r);
};

}  // namespace KeltoExtension::GUI

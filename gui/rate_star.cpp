/*
 * Turns clicks on the button of its own object into OnSelect and swaps the star's picture.
 */
#include "gui/rate_star.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void RateStar::Start() {
  getButton = GetComponent<engine::ui::Button>();
  if (getButton) Listen(getButton->onClick, [this] { Click(); });
}

void RateStar::SetSprite(const engine::ui::Sprite* sprite) {
  // Looked up on demand, so this does not depend on Start having run.
  if (!starImage) starImage = GetComponent<engine::ui::Image>();
  if (!starImage) return;
  starImage->SetSprite(sprite);
  starImage->SetNativeSize();
}

void RateStar::Reflect(engine::Reflector<RateStar>& r) {
  r.Field("starImage", &RateStar::starImage).Field("star", &RateStar::star);
}

}  // namespace KeltoExtension::GUI
